#include "chem/names.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "chem_fixture.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::Question;
using Names = std::array<std::string, 4>;

TEST(MakeRomanNumeral, EveryDigit) {
  const char* numerals[] = {"(I)",  "(II)",  "(III)",  "(IV)", "(V)",
                            "(VI)", "(VII)", "(VIII)", "(IX)"};
  for (int d = 1; d <= 9; ++d) {
    std::string text = std::to_string(d);
    MakeRomanNumeral(text);
    EXPECT_EQ(text, numerals[d - 1]) << d;
  }
}

TEST(MakePrefixName, FullAndElidedPrefixes) {
  struct Case {
    const char* element;
    const char* negative;
    int count;
    const char* name;
  };
  const Case cases[] = {
      {"carbon", "oxide", 1, "carbon monoxide"},
      {"carbon", "oxide", 2, "carbon dioxide"},
      {"nitrogen", "oxide", 3, "nitrogen trioxide"},
      {"carbon", "oxide", 4, "carbon tetroxide"},
      {"phosphorus", "oxide", 5, "phosphorus pentoxide"},
      {"sulfur", "oxide", 6, "sulfur hexoxide"},
      {"sulfur", "oxide", 7, "sulfur heptoxide"},
      {"carbon", "sulfide", 1, "carbon monosulfide"},
      {"carbon", "sulfide", 2, "carbon disulfide"},
      {"nitrogen", "chloride", 3, "nitrogen trichloride"},
      {"carbon", "chloride", 4, "carbon tetrachloride"},
      {"phosphorus", "chloride", 5, "phosphorus pentachloride"},
      {"sulfur", "fluoride", 6, "sulfur hexafluoride"},
      {"sulfur", "fluoride", 7, "sulfur heptafluoride"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakePrefixName(c.element, c.negative, c.count), c.name) << c.name;
}

TEST(MakeAcidName, EveryNegativeIonOfTheFirstThreeClasses) {
  struct Case {
    const char* negative;
    const char* acid;  // "" when there is none
  };
  const Case cases[] = {
      {"hydride", ""},
      {"fluoride", "hydrofluoric acid"},
      {"chloride", "hydrochloric acid"},
      {"bromide", "hydrobromic acid"},
      {"iodide", "hydroiodic acid"},
      {"oxide", "water"},
      {"sulfide", "hydrosulfuric acid"},
      {"nitride", ""},
      {"phosphide", ""},
      {"antimonide", ""},
      {"arsenide", ""},
      {"carbide", ""},
      {"chlorate", "chloric acid"},
      {"bromate", "bromic acid"},
      {"iodate", "iodic acid"},
      {"nitrate", "nitric acid"},
      {"carbonate", "carbonic acid"},
      {"sulfate", "sulfuric acid"},
      {"phosphate", "phosphoric acid"},
      {"perchlorate", "perchloric acid"},
      {"chlorite", "chlorous acid"},
      {"hypochlorite", "hypochlorous acid"},
      {"perbromate", "perbromic acid"},
      {"bromite", "bromous acid"},
      {"hypobromite", "hypobromous acid"},
      {"periodate", "periodic acid"},
      {"iodite", "iodous acid"},
      {"hypoiodite", "hypoiodous acid"},
      {"pernitrate", "pernitric acid"},
      {"nitrite", "nitrous acid"},
      {"hyponitrite", "hyponitrous acid"},
      {"percarbonate", "percarbonic acid"},
      {"carbonite", "carbonous acid"},
      {"hypocarbonite", "hypocarbonous acid"},
      {"persulfate", "persulfuric acid"},
      {"sulfite", "sulfurous acid"},
      {"hyposulfite", "hyposulfurous acid"},
      {"perphosphate", "perphosphoric acid"},
      {"phosphite", "phosphorous acid"},
      {"hypophosphite", "hypophosphorous acid"},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    const NegativeIon& neg = t.negative[testing::NegativeEntry(t, c.negative)];
    std::string result;
    MakeAcidName(t, neg.name, neg.formula, result);
    EXPECT_EQ(result, c.acid) << c.negative;
  }
  std::string kept = "kept";
  MakeAcidName(t, "hydride", "H", kept);  // no acid name: the result is left alone
  EXPECT_EQ(kept, "kept");
}

// Every simple ion of the tables either makes a hydro-...-ic acid or is one
// of those known to make none, so that a simple ion added to the tables is
// placed on one side or the other; and every hydro-acid ion is in the tables.
// The acid names follow the oxy-acid ions the tables hold: an ion put in their
// place has its acid, and a simple ion whose formula it contains still has none.
TEST(MakeAcidName, FollowsTheTablesOxyAcidIons) {
  IonTables t = BuiltInIons();
  // Silicate is no ion of this copy, whether the tables hold it or not.
  if (const int silicate = testing::NegativeEntry(t, "silicate")) t.negative[silicate] = {};
  NegativeIon& phosphate = t.negative[testing::NegativeEntry(t, "phosphate")];
  phosphate.name = "arsenate";
  phosphate.formula = "AsO4";
  struct Case {
    const char* name;
    const char* formula;
    const char* acid;
  };
  const Case cases[] = {
      {"arsenate", "AsO4", "arsenic acid"},
      {"arsenide", "As", ""},
      {"phosphate", "PO4", ""},  // no longer an ion of the tables
      {"phosphite", "PO3", "phosphorous acid"},
      {"silicate", "SiO3", ""},
  };
  for (const Case& c : cases) {
    std::string result;
    MakeAcidName(t, c.name, c.formula, result);
    EXPECT_EQ(result, c.acid) << c.name;
  }
  phosphate.name = "silicate";
  phosphate.formula = "SiO3";
  std::string silicic;
  MakeAcidName(t, "silicate", "SiO3", silicic);
  EXPECT_EQ(silicic, "silicic acid");  // Si is no sulfur: no "ur"
}

TEST(MakeAcidName, EverySimpleIonIsAHydroAcidIonOrKnownToMakeNone) {
  const std::set<std::string> withoutAcid = {"H", "O", "C", "N", "P", "As", "Sb"};
  const IonTables& t = BuiltInIons();
  std::set<std::string> simple;
  for (int i = 1; i <= t.classCount[1]; ++i) simple.insert(t.negative[i].formula);
  const std::set<std::string> hydro(std::begin(kHydroAcidIons), std::end(kHydroAcidIons));
  for (const std::string& formula : simple)
    EXPECT_TRUE(hydro.count(formula) || withoutAcid.count(formula))
        << formula << " is a simple ion of the tables: does it make a hydro-acid?";
  for (const std::string& formula : hydro) EXPECT_TRUE(simple.count(formula)) << formula;
}

TEST(BuildNames, StockOusIcAndAlternateNames) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    const char* roman;
    const char* stock;
    const char* ousIc;  // names[selector] for a multi-state ion
    const char* alternate;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", "(III)", "iron(III) sulfate", "ferric sulfate", ""},
      {"copper", kLowerState, "oxide", "(I)", "copper(I) oxide", "cuprous oxide", ""},
      {"mercury", kLowerState, "chloride", "(I)", "mercury(I) chloride", "mercurous chloride", ""},
      {"manganese", kUpperState, "chloride", "(IV)", "manganese(IV) chloride", "manganic chloride",
       ""},
      {"sulfur", kUpperState, "oxide", "(VI)", "sulfur(VI) oxide", "sulfuric oxide",
       "sulfur trioxide"},
      {"sulfur", kUpperState, "fluoride", "(VI)", "sulfur(VI) fluoride", "sulfuric fluoride",
       "sulfur hexafluoride"},
      {"carbon", kLowerState, "oxide", "(II)", "carbon(II) oxide", "carbonous oxide",
       "carbon monoxide"},
      {"carbon", kUpperState, "sulfide", "(IV)", "carbon(IV) sulfide", "carbonic sulfide",
       "carbon disulfide"},
      {"nitrogen", kLowerState, "oxide", "(III)", "nitrogen(III) oxide", "nitrous oxide",
       "nitrogen trioxide"},
      {"phosphorus", kUpperState, "oxide", "(V)", "phosphorus(V) oxide", "phosphoric oxide",
       "phosphorus pentoxide"},
      {"phosphorus", kUpperState, "chloride", "(V)", "phosphorus(V) chloride",
       "phosphoric chloride", "phosphorus pentachloride"},
      {"arsenic", kLowerState, "sulfide", "(III)", "arsenic(III) sulfide", "arsenious sulfide",
       "arsenic trisulfide"},
      {"arsenic", kUpperState, "sulfate", "(V)", "arsenic(V) sulfate", "arsenic sulfate", ""},
      {"nitrogen", kUpperState, "hydride", "(V)", "nitrogen(V) hydride", "nitric hydride", ""},
      {"sodium", kSingleState, "chloride", "", "sodium chloride", nullptr, ""},
      {"ammonium", kSingleState, "nitrate", "", "ammonium nitrate", nullptr, ""},
      {"hydrogen", kSingleState, "chloride", "", "hydrogen chloride", nullptr, "hydrochloric acid"},
      {"hydrogen", kSingleState, "oxide", "", "hydrogen oxide", nullptr, "water"},
      {"hydrogen", kSingleState, "nitride", "", "hydrogen nitride", nullptr, ""},
      {"hydrogen", kSingleState, "sulfite", "", "hydrogen sulfite", nullptr, "sulfurous acid"},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    const QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    SCOPED_TRACE(c.stock);
    EXPECT_EQ(q.romanNumeral, c.roman);
    EXPECT_EQ(q.names[0], c.stock);
    if (c.ousIc) {
      EXPECT_EQ(q.names[c.selector], c.ousIc);
    }
    EXPECT_EQ(q.names[3], c.alternate);
  }
}

TEST(BuildNames, OnlyTheEntryOfTheStateIsBuilt) {
  const IonTables& t = BuiltInIons();
  QuestionRecord q = Question(t, {"iron", kUpperState, "sulfate"});
  q.positiveIndex = testing::PositiveEntry(t, "copper");
  q.stateSelector = kLowerState;
  BuildNames(q, t);
  EXPECT_EQ(q.names, (Names{"copper(I) sulfate", "cuprous sulfate", "ferric sulfate", ""}));
}

TEST(FillAcceptedNames, TheAnswersEachTypeAccepts) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    int type;
    Names accepted;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", 1, {"iron(III) sulfate", "", "", ""}},
      {"iron", kUpperState, "sulfate", 2, {"iron(III) sulfate", "", "ferric sulfate", ""}},
      {"iron", kUpperState, "sulfate", 3, {"iron(III) sulfate", "", "ferric sulfate", ""}},
      {"iron", kUpperState, "sulfate", 4, {"iron(III) sulfate", "", "ferric sulfate", ""}},
      {"iron", kUpperState, "sulfate", 5, {"", "", "ferric sulfate", ""}},
      {"carbon", kLowerState, "oxide", 1, {"carbon(II) oxide", "", "", ""}},
      {"carbon",
       kLowerState,
       "oxide",
       3,
       {"carbon(II) oxide", "carbonous oxide", "", "carbon monoxide"}},
      {"carbon",
       kLowerState,
       "oxide",
       2,
       {"carbon(II) oxide", "carbonous oxide", "", "carbon monoxide"}},
      {"carbon",
       kLowerState,
       "oxide",
       4,
       {"carbon(II) oxide", "carbonous oxide", "", "carbon monoxide"}},
      {"carbon", kLowerState, "oxide", 5, {"", "carbonous oxide", "", ""}},
      {"sodium", kSingleState, "chloride", 1, {"sodium chloride", "", "", ""}},
      {"sodium", kSingleState, "chloride", 5, {"sodium chloride", "", "", ""}},
      {"hydrogen", kSingleState, "chloride", 1, {"hydrogen chloride", "", "", "hydrochloric acid"}},
      {"hydrogen", kSingleState, "chloride", 3, {"hydrogen chloride", "", "", "hydrochloric acid"}},
      {"hydrogen", kSingleState, "oxide", 5, {"hydrogen oxide", "", "", "water"}},
      {"hydrogen", kSingleState, "nitride", 2, {"hydrogen nitride", "", "", ""}},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    q.accepted = {"old", "old", "old", "old"};
    FillAcceptedNames(q, t, testing::Type(c.type));
    EXPECT_EQ(q.accepted, c.accepted) << c.positive << " " << c.negative << " TYPE " << c.type;
  }
}

TEST(RecordNameAnswers, ReviewEntriesOfANameQuestion) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    int type;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", 1, "iron(III) sulfate", ""},
      {"iron", kUpperState, "sulfate", 3, "iron(III) sulfate", "ferric sulfate"},
      {"iron", kUpperState, "sulfate", 5, "ferric sulfate", ""},
      {"sodium", kSingleState, "chloride", 3, "sodium chloride", ""},
      {"hydrogen", kSingleState, "chloride", 1, "hydrogen chloride", "hydrochloric acid"},
      {"hydrogen", kSingleState, "oxide", 4, "hydrogen oxide", "water"},
      {"hydrogen", kSingleState, "nitride", 4, "hydrogen nitride", ""},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    FillAcceptedNames(q, t, testing::Type(c.type));
    SetLedger ledger;
    ledger.asked = 4;
    RecordNameAnswers(q, ledger, t);
    EXPECT_EQ(ledger.firstAnswer[4], c.first) << c.negative << " TYPE " << c.type;
    EXPECT_EQ(ledger.secondAnswer[4], c.second) << c.negative << " TYPE " << c.type;
  }
}

TEST(RespellSulfur, SwitchesEveryTableSpellingAndTheCurrentQuestion) {
  const IonTables before = BuiltInIons();
  IonTables t = before;
  const int sulfur = testing::PositiveEntry(t, "sulfur");
  QuestionRecord q = Question(t, sulfur, kUpperState, testing::NegativeEntry(t, "oxide"));
  FillAcceptedNames(q, t, QuestionType::kBoth);
  SetLedger ledger;
  ledger.asked = 2;
  RecordNameAnswers(q, ledger, t);

  RespellSulfur(t, q, ledger, QuestionType::kBoth);
  EXPECT_EQ(t.positive[sulfur].name, "sulphur");
  EXPECT_EQ(t.positive[sulfur].ousName, "sulphurous");
  EXPECT_EQ(t.positive[sulfur].icName, "sulphuric");
  EXPECT_EQ(t.positiveSulphur[1].text, "sulfur");
  // Each negative ion with a sulphur slot takes the slot's spelling, and the
  // slot keeps the other.
  int slots = 0;
  for (std::size_t j = 1; j < t.negativeSulphur.size(); ++j) {
    const SulphurSlot& was = before.negativeSulphur[j];
    if (was.entry == 0) continue;
    ++slots;
    EXPECT_EQ(t.negative[was.entry].name, was.text) << j;
    EXPECT_EQ(t.negativeSulphur[j].text, before.negative[was.entry].name) << j;
  }
  EXPECT_GT(slots, 0);
  EXPECT_EQ(t.negative[0].name, "");  // the empty slots change nothing visible
  // The numeral stays; the names, the answers and the review entry follow.
  EXPECT_EQ(q.names, (Names{"sulphur(VI) oxide", "", "sulphuric oxide", "sulphur trioxide"}));
  EXPECT_EQ(q.accepted, q.names);
  EXPECT_EQ(ledger.firstAnswer[2], "sulphur(VI) oxide");
  EXPECT_EQ(ledger.secondAnswer[2], "sulphuric oxide");

  // Later questions use the spelling in force.
  EXPECT_EQ(Question(t, {"hydrogen", kSingleState, "sulphide"}).names[3], "hydrosulphuric acid");
  EXPECT_EQ(Question(t, {"hydrogen", kSingleState, "sulphate"}).names[3], "sulphuric acid");
  EXPECT_EQ(Question(t, {"carbon", kUpperState, "sulphide"}).names[3], "carbon disulphide");
  EXPECT_EQ(Question(t, {"sodium", kSingleState, "thiosulphate"}).formula, "Na2S2O3");

  RespellSulfur(t, q, ledger, QuestionType::kBoth);
  const IonTables& original = BuiltInIons();
  for (std::size_t i = 1; i < t.positive.size(); ++i) {
    EXPECT_EQ(t.positive[i].name, original.positive[i].name) << i;
    EXPECT_EQ(t.positive[i].ousName, original.positive[i].ousName) << i;
    EXPECT_EQ(t.positive[i].icName, original.positive[i].icName) << i;
  }
  for (std::size_t i = 1; i < t.negative.size(); ++i)
    EXPECT_EQ(t.negative[i].name, original.negative[i].name) << i;
  for (int j = 1; j <= 20; ++j)
    EXPECT_EQ(t.negativeSulphur[j].text, original.negativeSulphur[j].text) << j;
  EXPECT_EQ(q.names, (Names{"sulfur(VI) oxide", "", "sulfuric oxide", "sulfur trioxide"}));
  EXPECT_EQ(ledger.firstAnswer[2], "sulfur(VI) oxide");
  EXPECT_EQ(ledger.secondAnswer[2], "sulfuric oxide");
}

TEST(RespellSulfur, RebuildsTheReviewEntryByTheQuestionsType) {
  IonTables t = BuiltInIons();
  // TYPE 5 on a multi-state ion: the OUS/IC name stands first.
  QuestionRecord q = Question(t, {"iron", kUpperState, "sulfate"});
  FillAcceptedNames(q, t, QuestionType::kOusIcOnly);
  SetLedger ledger;
  ledger.asked = 7;
  RespellSulfur(t, q, ledger, QuestionType::kOusIcOnly);
  EXPECT_EQ(ledger.firstAnswer[7], "ferric sulphate");
  EXPECT_EQ(ledger.secondAnswer[7], "");
  // Hydrogen: the acid name is the second answer.
  q = Question(t, {"hydrogen", kSingleState, "sulphate"});
  ledger.asked = 8;
  RespellSulfur(t, q, ledger, QuestionType::kStockOnly);
  EXPECT_EQ(ledger.firstAnswer[8], "hydrogen sulfate");
  EXPECT_EQ(ledger.secondAnswer[8], "sulfuric acid");
}

// A slot whose text reads "end" stops the exchange of its table there.
TEST(RespellSulfur, StopsAtASlotThatReadsEnd) {
  IonTables t = BuiltInIons();
  // The respelling stops at the slot of persulfate among the negative ions,
  // and at the second of sulfur's three names.
  const int persulfate = testing::NegativeEntry(t, "persulfate");
  int stop = 1;
  while (t.negativeSulphur[stop].entry != persulfate) ++stop;
  ASSERT_GT(stop, 1);
  t.positiveSulphur[2].text = "end";
  t.negativeSulphur[stop].text = "end";
  const IonTables before = t;
  QuestionRecord q = Question(t, {"sulfur", kUpperState, "sulfite"});
  SetLedger ledger;
  RespellSulfur(t, q, ledger, QuestionType::kBoth);
  const int sulfur = testing::PositiveEntry(t, "sulphur");
  ASSERT_NE(sulfur, 0);
  EXPECT_EQ(t.positive[sulfur].ousName, "sulfurous");
  EXPECT_EQ(t.positive[sulfur].icName, "sulfuric");
  for (int j = 1; j < static_cast<int>(t.negativeSulphur.size()); ++j) {
    const int entry = before.negativeSulphur[j].entry;
    const std::string expected =
        j < stop ? before.negativeSulphur[j].text : before.negative[entry].name;
    EXPECT_EQ(t.negative[entry].name, expected) << "slot " << j;
  }
  EXPECT_EQ(q.names[0], "sulphur(VI) sulfite");
}

}  // namespace
}  // namespace iondril
