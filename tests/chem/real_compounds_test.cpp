// Real compounds only: what the notes object to is left out of every draw,
// the misnamed names are neither shown nor taken while the compound stays
// where a right name remains, IUPAC's names and the notes' right names are
// taken; every compound of the tables is decided, by a note or by the list of
// real pairings, so that an ion added to the tables asks for its notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "chem/chemistry_notes.h"
#include "chem/drill_data.h"
#include "chem/names.h"
#include "chem/question_generation.h"
#include "chem/real_compounds.h"
#include "chem_fixture.h"
#include "data/data_stream.h"
#include "judge/accepted_answers.h"
#include "support/small_data.h"
#include "support/source_files.h"

namespace iondril {
namespace {

using testing::BuiltInCatalogue;
using testing::BuiltInIons;
using testing::FindCompound;
using testing::SeededDraw;

const std::shared_ptr<const RealCompounds>& RealOnly() {
  static const std::shared_ptr<const RealCompounds> real = [] {
    std::shared_ptr<const RealCompounds> loaded;
    const LoadStatus status = LoadRealCompoundsOnly(BuiltInIons(), loaded);
    EXPECT_TRUE(status.IsOk()) << status.Text();
    return loaded;
  }();
  return real;
}

const ChemistryNotes& Notes() {
  static const ChemistryNotes notes = [] {
    ChemistryNotes loaded;
    EXPECT_TRUE(LoadBuiltInNotes(BuiltInIons(), loaded).IsOk());
    return loaded;
  }();
  return notes;
}

const AskableCompound& Compound(const testing::Compound& c) {
  const AskableCompound* found = FindCompound(c.positive, c.state, c.negative);
  if (found) return *found;
  ADD_FAILURE() << c.positive << " " << c.negative << " is not askable";
  return BuiltInCatalogue().front();
}

TEST(RealCompoundsOnly, LeavesOutWhatTheNotesObjectToInTheTypesWithNoRightName) {
  struct Case {
    testing::Compound compound;
    const char* types;  // the TYPEs, 1 to 5, that ask it
  };
  const Case cases[] = {
      {{"sodium", kSingleState, "chloride"}, "12345"},
      {{"sodium", kSingleState, "percarbonate"}, ""},    // an invented ion
      {{"sodium", kSingleState, "hypoiodite"}, ""},      // no hypoiodite is isolated
      {{"calcium", kSingleState, "carbide"}, ""},        // no such compound
      {{"hydrogen", kSingleState, "carbide"}, ""},       // methane, misnamed
      {{"mercury", kLowerState, "chloride"}, ""},        // Hg2Cl2, not HgCl
      {{"mercury", kLowerState, "sulfate"}, "12345"},    // Hg2SO4 as the drill writes it
      {{"aluminum", kSingleState, "carbide"}, "12345"},  // a convention: kept
      {{"aluminum", kSingleState, "nitrite"}, ""},       // water breaks it up
      {{"iron", kUpperState, "nitrite"}, ""},            // and this one
      {{"tin", kUpperState, "nitrite"}, ""},             // tin(IV) forms few salts
      {{"tin", kUpperState, "chloride"}, "12345"},       // and this is one
      {{"iron", kLowerState, "bromite"}, ""},            // bromite oxidises iron(II)
      {{"lead", kLowerState, "hypochlorite"}, ""},       // and hypochlorite lead(II)
      {{"copper", kUpperState, "sulfite"}, ""},          // copper(II) oxidises sulfite
      {{"silver", kSingleState, "monohydrogen phosphite"}, ""},
      {{"antimony", kLowerState, "arsenide"}, ""},          // stibarsen, an alloy
      {{"antimony", kUpperState, "sulfide"}, ""},           // no name of it is right
      {{"hydrogen", kSingleState, "sulfate"}, "12345"},     // sulfuric acid
      {{"hydrogen", kSingleState, "persulfate"}, "12345"},  // persulfuric acid
      {{"manganese", kUpperState, "oxide"}, "1234"},        // not as "manganic"
      {{"carbon", kUpperState, "oxide"}, "1234"},           // carbon(IV) oxide, carbon dioxide
      {{"nitrogen", kLowerState, "oxide"}, "1234"},         // nitrogen(III) oxide is right
      {{"nitrogen", kLowerState, "bromide"}, "234"},        // nitrogen tribromide only
  };
  for (const Case& c : cases) {
    const AskableCompound& compound = Compound(c.compound);
    std::string types;
    for (int type = 1; type <= 5; ++type) {
      if (!RealOnly()->LeavesOut(testing::Type(type), compound.positiveIndex, compound.state,
                                 compound.negativeIndex))
        types += std::to_string(type);
    }
    EXPECT_EQ(types, c.types) << c.compound.positive << " " << c.compound.negative;
  }
}

// The question on a compound as a --real run puts it, a NAME asked.
QuestionRecord RealQuestion(const IonTables& ions, const testing::Compound& c, QuestionType type,
                            bool real) {
  QuestionRecord q = testing::Question(ions, c);
  if (real) q.real = RealOnly()->NamingOf(q.positiveIndex, q.stateSelector, q.negativeIndex);
  SetLedger ledger;
  ledger.asked = 1;
  PrepareNameQuestion(q, ledger, SelectionSettings{.questionType = type}, ions);
  return q;
}

TEST(RealCompoundsOnly, TakesTheRightNamesAndRefusesTheMisnamedOnes) {
  struct Case {
    testing::Compound compound;
    int type;
    const char* answer;
    bool byDefault, underReal;  // whether the judge takes it
  };
  const Case cases[] = {
      {{"carbon", kUpperState, "oxide"}, 1, "carbon(IV) oxide", true, true},
      {{"carbon", kUpperState, "oxide"}, 1, "carbon dioxide", false, true},
      {{"carbon", kUpperState, "oxide"}, 3, "carbonic oxide", true, false},
      {{"sulfur", kLowerState, "oxide"}, 1, "sulphur dioxide", false, true},  // either spelling
      {{"nitrogen", kLowerState, "fluoride"}, 5, "nitrogen trifluoride", false, true},
      {{"nitrogen", kUpperState, "oxide"}, 1, "dinitrogen pentaoxide", false, true},
      {{"nitrogen", kUpperState, "oxide"}, 3, "dinitrogen pentoxide", false, true},
      {{"nitrogen", kUpperState, "oxide"}, 3, "nitrogen pentoxide", true, true},  // a convention
      {{"nitrogen", kUpperState, "oxide"}, 1, "nitrogen pentoxide", false, false},
      {{"nitrogen", kLowerState, "oxide"}, 3, "nitrogen trioxide", true, false},  // NO3
      {{"nitrogen", kLowerState, "oxide"}, 3, "dinitrogen trioxide", false, true},
      {{"carbon", kLowerState, "oxide"}, 2, "carbon monoxide", true, true},
      {{"phosphorus", kUpperState, "chloride"}, 1, "phosphorus pentachloride", false, true},
      {{"antimony", kLowerState, "chloride"}, 1, "antimony trichloride", false, true},
      {{"antimony", kLowerState, "oxide"}, 1, "diantimony trioxide", false, true},
      {{"boron", kSingleState, "fluoride"}, 3, "boron trifluoride", false, true},
      {{"boron", kSingleState, "oxide"}, 3, "diboron trioxide", false, true},
      {{"silicon", kSingleState, "oxide"}, 3, "silicon dioxide", false, true},
      {{"hydrogen", kSingleState, "phosphate"}, 1, "phosphoric acid", true, true},
      {{"hydrogen", kSingleState, "phosphate"}, 1, "hydrogen phosphate", true, false},
      {{"hydrogen", kSingleState, "persulfate"}, 3, "persulfuric acid", true, true},
      {{"hydrogen", kSingleState, "persulfate"}, 3, "hydrogen persulfate", true, false},
      {{"aluminum", kSingleState, "sulfate"}, 3, "aluminum sulfate", true, true},
      {{"aluminum", kSingleState, "sulfate"}, 3, "aluminium sulphate", false, true},
      {{"sodium", kSingleState, "monohydrogen phosphite"},
       3,
       "sodium hydrogen phosphite",
       false,
       true},
      {{"iron", kLowerState, "monohydrogen phosphite"},
       5,
       "ferrous hydrogen phosphite",
       false,
       true},
      // TYPE 5 takes no Stock name, nor one of the notes' made from it.
      {{"iron", kLowerState, "monohydrogen phosphite"},
       5,
       "iron(II) hydrogen phosphite",
       false,
       false},
      {{"sodium", kSingleState, "chloride"}, 3, "sodium dichloride", false, false},
  };
  const IonTables& ions = BuiltInIons();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + ", TYPE " + std::to_string(c.type));
    for (const bool real : {false, true}) {
      IonTables t = ions;
      QuestionRecord q = RealQuestion(t, c.compound, testing::Type(c.type), real);
      SetLedger ledger;
      ledger.asked = 1;
      EXPECT_EQ(NameAnswerIsRight(t, q, ledger, testing::Type(c.type), c.answer),
                real ? c.underReal : c.byDefault)
          << (real ? "under --real" : "by default");
    }
  }
}

// A note's right name is taken as the part of the names its subject is, for
// the names it is about, in the spelling the tables have come to.
TEST(RealCompoundsOnly, TakesTheNamesANoteGivesInTheSpellingInForce) {
  const IonTables& ions = BuiltInIons();
  const NotesOrError read = LoadChemistryNotesFrom(
      "refused | compound sulfur upper oxide | stock | x | sulfuric anhydride\n"
      "refused | positive tin any | ous-ic | x | stannum\n"
      "refused | compound any upper sulfate | stock | x | vitriol\n",
      ions);
  ASSERT_FALSE(read.error) << read.error->message;
  const RealCompounds real = RealCompoundsOnly(read.notes, BuiltInCatalogue());
  const auto taken = [&](const testing::Compound& c, int type, bool respelled) {
    IonTables t = ions;
    QuestionRecord q = testing::Question(t, c);
    q.real = real.NamingOf(q.positiveIndex, q.stateSelector, q.negativeIndex);
    SetLedger ledger;
    if (respelled) RespellSulfur(t, q, ledger, testing::Type(type));
    FillAcceptedNames(q, t, testing::Type(type));
    return q.alsoAccepted;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(taken({"sulfur", kUpperState, "oxide"}, 1, false),
            (Names{"sulfur trioxide", "sulfuric anhydride"}));
  EXPECT_EQ(taken({"sulfur", kUpperState, "oxide"}, 1, true),
            (Names{"sulphur trioxide", "sulphuric anhydride"}));
  EXPECT_EQ(taken({"tin", kLowerState, "chloride"}, 5, false), (Names{"stannum chloride"}));
  EXPECT_EQ(taken({"tin", kLowerState, "chloride"}, 1, false), Names{});  // no OUS/IC name taken
  EXPECT_EQ(taken({"iron", kUpperState, "sulfate"}, 3, true), (Names{"iron(III) vitriol"}));
  EXPECT_EQ(taken({"iron", kLowerState, "sulfate"}, 3, false), Names{});
}

TEST(RealCompoundsOnly, ReviewsAndShowsARightName) {
  struct Case {
    testing::Compound compound;
    int type;
    const char* first;  // the review's first answer to a NAME question
    const char* shown;  // the name a FORMULA question shows, whatever the draw
  };
  const Case cases[] = {
      {{"hydrogen", kSingleState, "phosphate"}, 1, "phosphoric acid", "phosphoric acid"},
      {{"nitrogen", kLowerState, "bromide"}, 2, "nitrogen tribromide", "nitrogen tribromide"},
      {{"nitrogen", kLowerState, "bromide"}, 4, "nitrogen tribromide", "nitrogen tribromide"},
      {{"carbon", kUpperState, "oxide"}, 4, "carbon(IV) oxide", "carbon(IV) oxide"},
  };
  const IonTables& ions = BuiltInIons();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + ", TYPE " + std::to_string(c.type));
    const QuestionType type = testing::Type(c.type);
    QuestionRecord q = testing::Question(ions, c.compound);
    q.real = RealOnly()->NamingOf(q.positiveIndex, q.stateSelector, q.negativeIndex);
    SetLedger ledger;
    ledger.asked = 1;
    PrepareNameQuestion(q, ledger, SelectionSettings{.questionType = type}, ions);
    EXPECT_EQ(ledger.firstAnswer[1], c.first);
    for (const double r : {0.1, 0.9}) {
      PrepareFormulaQuestion(q, ledger, SelectionSettings{.questionType = type}, ions,
                             [r] { return r; });
      EXPECT_EQ(ledger.questionText[1], c.shown) << "drawn " << r;
    }
  }
}

// The slots of the compound's names that the text is.
std::vector<NameSlot> SlotsOf(const AskableCompound& c, const std::string& text) {
  std::vector<NameSlot> slots;
  for (const CatalogueName& name : c.names)
    if (name.text == text) slots.push_back(name.slot);
  return slots;
}

// Checked against the question as it was put: no note of a kind that real
// compounds only leaves out concerns the compound as a whole, nor the name a
// FORMULA question shows or a name a NAME question accepts; and it has a
// right answer for the review.
void ExpectNoNoteConcerns(const QuestionRecord& q, const SetLedger& ledger,
                          const AskableCompound& c) {
  std::vector<std::string> names = {q.names[q.shownName]};
  if (q.direction == Direction::kNameAsked) {
    names.assign(q.accepted.begin(), q.accepted.end());
    names.insert(names.end(), q.alsoAccepted.begin(), q.alsoAccepted.end());
  }
  EXPECT_FALSE(ledger.firstAnswer[ledger.asked].empty()) << q.formula;
  for (const Note& note : Notes().notes) {
    if (!LeftOutByReal(note.kind) || !NoteConcerns(note, c)) continue;
    ASSERT_FALSE(note.names.empty()) << q.formula << " asked against line " << note.line;
    for (const std::string& name : names)
      for (const NameSlot slot : SlotsOf(c, name))
        EXPECT_FALSE(NoteConcerns(note, c, slot)) << q.formula << " as " << name;
  }
}

TEST(RealCompoundsOnly, NoSetAsksANotedCompoundOrNameAndEverySetHoldsWhatItCan) {
  std::map<std::tuple<int, int, int>, const AskableCompound*> byKey;
  for (const AskableCompound& c : BuiltInCatalogue())
    byKey[{c.positiveIndex, c.state, c.negativeIndex}] = &c;
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = pk == 1 ? 3 : 1; type <= (pk == 1 ? 3 : 5); ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        SelectionSettings s;
        s.positiveKind = OnMenuLine<PositiveKind>(pk);
        s.questionType = OnMenuLine<QuestionType>(type);
        s.negativeKind = OnMenuLine<NegativeKind>(nk);
        s.realCompounds = RealOnly();
        const int most = std::min(kMostQuestions, MostQuestionsInASet(BuiltInIons(), s));
        SCOPED_TRACE("KIND " + std::to_string(pk) + ", TYPE " + std::to_string(type) + ", KIND " +
                     std::to_string(nk) + ": at most " + std::to_string(most));
        ASSERT_GE(most, 1);
        for (unsigned seed = 1; seed <= 40; ++seed) {
          SeededDraw draw(seed * 97 + pk * 13 + type * 5 + nk);
          const RandomDraw random = std::ref(draw);
          QuestionRecord q;
          SetLedger ledger;
          StartSetRecord(ledger, q);
          for (int k = 1; k <= most; ++k) {
            NumberNextQuestion(ledger, q);
            ASSERT_TRUE(GenerateQuestion(q, ledger, s, BuiltInIons(), random)) << "question " << k;
            PrepareQuestion(q, ledger, s, BuiltInIons(), random);
            const auto found = byKey.find({q.positiveIndex, q.stateSelector, q.negativeIndex});
            ASSERT_NE(found, byKey.end()) << q.formula;
            ExpectNoNoteConcerns(q, ledger, *found->second);
          }
        }
      }
    }
  }
}

TEST(RealCompoundsOnly, ThinsSomeSelectionsBelowASetAndLeavesTheRestWhole) {
  SelectionSettings s;
  s.positiveKind = PositiveKind::kTwoState;
  s.questionType = QuestionType::kBoth;
  s.negativeKind = NegativeKind::kAcidOxyAcid;
  const int whole = MostQuestionsInASet(BuiltInIons(), s);
  EXPECT_EQ(whole, MostQuestionsInASet(BuiltInIons(), s.positiveKind, s.negativeKind));
  s.realCompounds = RealOnly();
  const int thinned = MostQuestionsInASet(BuiltInIons(), s);
  EXPECT_LT(thinned, kMostQuestions);
  EXPECT_LT(thinned, whole);
  s.positiveKind = PositiveKind::kSingleState;
  s.negativeKind = NegativeKind::kSimple;
  EXPECT_GE(MostQuestionsInASet(BuiltInIons(), s), kMostQuestions);
}

// The built-in note whose subject is `subject`, as the notes write it.
const Note* NoteOn(const std::string& subject) {
  const NotesOrError read =
      LoadChemistryNotesFrom("nonexistent | " + subject + " | all | x", BuiltInIons());
  EXPECT_FALSE(read.error) << subject << ": " << read.error->message;
  if (read.error) return nullptr;
  const auto same = [](const CompoundPattern& a, const CompoundPattern& b) {
    return a.positiveIndex == b.positiveIndex && a.state == b.state &&
           a.negativeIndex == b.negativeIndex && a.negativeClass == b.negativeClass;
  };
  const NoteSubject& wanted = read.notes.notes.front().subject;
  for (const Note& note : Notes().notes) {
    const NoteSubject& s = note.subject;
    if (same(s.pattern, wanted.pattern) && s.exceptions.size() == wanted.exceptions.size() &&
        std::equal(s.exceptions.begin(), s.exceptions.end(), wanted.exceptions.begin(), same))
      return &note;
  }
  ADD_FAILURE() << "no note on " << subject;
  return nullptr;
}

// The classes of compounds a chemist objects to, as general notes that an ion
// added later falls under, and what each leaves out of the tables now.
TEST(RealCompoundsOnly, EachClassLeavesOutWhatWasDecided) {
  struct Class {
    const char* subject;
    const char* formulas;
  };
  const Class classes[] = {
      // An oxidising negative ion with the positive ions of lower states.
      {"compound any lower hypochlorite",
       "CuClO HgClO Fe(ClO)2 Mn(ClO)2 Sn(ClO)2 Pb(ClO)2 As(ClO)3 Sb(ClO)3"},
      {"compound any lower chlorite except lead lower",
       "CuClO2 HgClO2 Fe(ClO2)2 Mn(ClO2)2 Sn(ClO2)2 As(ClO2)3 Sb(ClO2)3"},
      {"compound any lower hypobromite",
       "CuBrO HgBrO Fe(BrO)2 Mn(BrO)2 Sn(BrO)2 Pb(BrO)2 As(BrO)3 Sb(BrO)3"},
      {"compound any lower bromite except lead lower",
       "CuBrO2 HgBrO2 Fe(BrO2)2 Mn(BrO2)2 Sn(BrO2)2 As(BrO2)3 Sb(BrO2)3"},
      {"compound any lower periodate except lead lower",
       "CuIO4 HgIO4 Fe(IO4)2 Mn(IO4)2 Sn(IO4)2 As(IO4)3 Sb(IO4)3"},
      {"compound any lower permanganate except lead lower",
       "HgMnO4 Fe(MnO4)2 Sn(MnO4)2 As(MnO4)3 Sb(MnO4)3"},
      {"compound any lower chromate except manganese lower, mercury lower, lead lower",
       "FeCrO4 SnCrO4 As2(CrO4)3 Sb2(CrO4)3"},
      {"compound any lower dichromate except manganese lower, lead lower",
       "Hg2Cr2O7 FeCr2O7 SnCr2O7 As2(Cr2O7)3 Sb2(Cr2O7)3"},
      // Salts that water breaks up: the weak acids' ions with the ions of upper states.
      {"compound any upper carbonate except copper upper, mercury upper",
       "Fe2(CO3)3 Mn(CO3)2 Sn(CO3)2 Pb(CO3)2 As2(CO3)5 Sb2(CO3)5"},
      {"compound any upper hydrogen carbonate except mercury upper",
       "Fe(HCO3)3 Mn(HCO3)4 Sn(HCO3)4 Pb(HCO3)4 As(HCO3)5 Sb(HCO3)5"},
      {"compound any upper nitrite except copper upper, mercury upper",
       "Fe(NO2)3 Mn(NO2)4 Sn(NO2)4 Pb(NO2)4 As(NO2)5 Sb(NO2)5"},
      {"compound any upper hypochlorite except copper upper, mercury upper",
       "Fe(ClO)3 Mn(ClO)4 Sn(ClO)4 Pb(ClO)4 As(ClO)5 Sb(ClO)5"},
      {"compound any upper hypobromite except copper upper, mercury upper",
       "Fe(BrO)3 Mn(BrO)4 Sn(BrO)4 Pb(BrO)4 As(BrO)5 Sb(BrO)5"},
      // Tin(IV) with all but its known salts.
      {"positive tin upper except hydride, fluoride, chloride, bromide, iodide, oxide, sulfide, "
       "nitride, sulfate, nitrate, acetate",
       "Sn3P4 Sn3Sb4 Sn3As4 SnC Sn(ClO3)4 Sn(BrO3)4 Sn(IO3)4 Sn(CO3)2 Sn3(PO4)4 Sn(ClO4)4 "
       "Sn(ClO2)4 Sn(ClO)4 Sn(BrO4)4 Sn(BrO2)4 Sn(BrO)4 Sn(IO4)4 Sn(IO2)4 Sn(IO)4 Sn(NO4)4 "
       "Sn(NO2)4 Sn(NO)4 Sn(CO4)2 Sn(CO2)2 Sn(CO)2 Sn(SO5)2 Sn(SO3)2 Sn(SO2)2 Sn3(PO5)4 Sn3(PO3)4 "
       "Sn3(PO2)4 Sn(HCO3)4 Sn(HCO4)4 Sn(HSO4)4 Sn(HSO3)4 Sn(H2PO4)4 Sn(H2PO3)4 Sn(HPO3)2 "
       "Sn(HPO5)2 Sn(OH)4 Sn(CN)4 Sn(OCN)4 Sn(MnO4)4 Sn(C2O4)2 Sn(HC2O4)4 Sn(CrO4)2 "
       "Sn(Cr2O7)2 Sn(S2O3)2 Sn(HS)4 Sn(SCN)4"},
      // Hypoiodites.
      {"ion hypoiodite",
       "HIO LiIO NaIO KIO AgIO Be(IO)2 Mg(IO)2 Ca(IO)2 Ba(IO)2 Zn(IO)2 B(IO)3 Al(IO)3 Si(IO)4 "
       "NH4IO CuIO Cu(IO)2 HgIO Hg(IO)2 Fe(IO)2 Fe(IO)3 Mn(IO)2 Mn(IO)4 Sn(IO)2 Sn(IO)4 Pb(IO)2 "
       "Pb(IO)4 As(IO)3 As(IO)5 Sb(IO)3 Sb(IO)5"},
  };
  for (const Class& c : classes) {
    const Note* note = NoteOn(c.subject);
    if (note == nullptr) continue;
    std::string formulas;
    for (const AskableCompound& compound : BuiltInCatalogue())
      if (NoteConcerns(*note, compound))
        formulas += (formulas.empty() ? "" : " ") + compound.formulas.front();
    EXPECT_EQ(formulas, c.formulas) << c.subject;
  }
  // Mercury(I)'s formula note leaves its pairings with a doubly charged ion
  // whose formula comes out as the compound's, and no others.
  const Note* mercury =
      NoteOn("positive mercury lower except carbonate, sulfate, oxalate, chromate");
  ASSERT_NE(mercury, nullptr);
  EXPECT_EQ(mercury->kind, NoteKind::kWrongFormula);
}

// The pairings the list of real pairings decides: positive ion and state by
// the notes' words, then the negative ions.
using Decided = std::map<std::string, std::vector<std::string>>;

Decided ReadDecided(const std::string& text) {
  Decided decided;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t colon = line.find(':');
    std::vector<std::string>& negatives = decided[line.substr(0, colon)];
    std::istringstream items(line.substr(colon + 1));
    for (std::string item; std::getline(items, item, ',');) {
      item.erase(0, item.find_first_not_of(' '));
      negatives.push_back(item);
    }
  }
  return decided;
}

const Decided& BuiltInDecided() {
  static const Decided decided = [] {
    std::string text;
    EXPECT_TRUE(testing::ReadText(testing::SourcePath("tests/chem/real_pairings.txt"), text));
    return ReadDecided(text);
  }();
  return decided;
}

// The faults of the decisions on the compounds of the tables: each compound
// that neither a note on it as a whole nor the list decides, and each that
// both do, by its name and formula.
std::vector<std::string> DecisionFaults(const IonTables& ions, const ChemistryNotes& notes,
                                        const Decided& decided) {
  static const char* kStates[] = {"single", "lower", "upper"};
  std::vector<std::string> faults;
  for (const AskableCompound& c : AllAskableCompounds(ions)) {
    const PositiveIon& positive = ions.positive[c.positiveIndex];
    const std::string& negative = ions.negative[c.negativeIndex].name;
    const auto found = decided.find(positive.name + " " + kStates[c.state]);
    const bool real = found != decided.end() &&
                      std::count(found->second.begin(), found->second.end(), negative) != 0;
    const std::vector<const Note*> onCompound = [&] {
      std::vector<const Note*> whole;
      for (const Note* note : NotesFor(notes, c))
        if (note->names.empty()) whole.push_back(note);
      return whole;
    }();
    std::string numeral = c.state == kSingleState ? "" : positive.charge[c.state];
    MakeRomanNumeral(numeral);
    const std::string name = positive.name + numeral + " " + negative + " " + c.formulas.front();
    if (!real && onCompound.empty()) faults.push_back("undecided: " + name);
    if (real && !onCompound.empty())
      faults.push_back("decided real, and at line " + std::to_string(onCompound.front()->line) +
                       " of the notes: " + name);
  }
  return faults;
}

std::string Listed(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += "\n  " + item;
  return out;
}

TEST(RealCompoundsOnly, EveryCompoundIsDecided) {
  const std::vector<std::string> faults = DecisionFaults(BuiltInIons(), Notes(), BuiltInDecided());
  EXPECT_TRUE(faults.empty()) << "decide these in src/data/chemistry_notes.txt or "
                                 "tests/chem/real_pairings.txt:"
                              << Listed(faults);
  // Every entry of the list is a compound the tables ask.
  int entries = 0;
  for (const auto& [positive, negatives] : BuiltInDecided()) entries += negatives.size();
  int decidedReal = 0;
  for (const AskableCompound& c : BuiltInCatalogue()) {
    bool wholeNote = false;
    for (const Note* note : NotesFor(Notes(), c)) wholeNote = wholeNote || note->names.empty();
    decidedReal += wholeNote ? 0 : 1;
  }
  EXPECT_EQ(entries, decidedReal) << "the list names a pairing the tables do not ask";
}

// Cobalt added to the tables: the classes take in what they are about
// (cobalt(III) hydrogen carbonate, cobalt(II) hypochlorite), and the test
// names every other pairing as one to decide.
TEST(RealCompoundsOnly, AnAddedIonAsksForItsNotes) {
  LoadedData data;
  const std::string stream = testing::WithLineAfter(
      std::string(BuiltInDataStream()), "lead,       plumbous,    plumbic,    Pb, 2, 4",
      "cobalt,     cobaltous,   cobaltic,   Co, 2, 3");
  ASSERT_TRUE(LoadDrillDataFrom(stream, false, data).IsOk());
  const IonTables& ions = data.ions;
  ChemistryNotes notes;
  ASSERT_TRUE(LoadBuiltInNotes(ions, notes).IsOk());
  const std::vector<std::string> faults = DecisionFaults(ions, notes, BuiltInDecided());
  const auto named = [&faults](const std::string& text) {
    return std::count(faults.begin(), faults.end(), "undecided: " + text) == 1;
  };
  EXPECT_TRUE(named("cobalt(III) chloride CoCl3")) << Listed(faults);
  EXPECT_TRUE(named("cobalt(II) sulfate CoSO4"));
  EXPECT_FALSE(named("cobalt(III) hydrogen carbonate Co(HCO3)3"));
  EXPECT_FALSE(named("cobalt(II) hypochlorite Co(ClO)2"));
  EXPECT_FALSE(named("cobalt(II) hypoiodite Co(IO)2"));
  for (const std::string& fault : faults)
    EXPECT_NE(fault.find("cobalt"), std::string::npos) << fault;

  const RealCompounds real = RealCompoundsOnly(notes, AllAskableCompounds(ions));
  const int cobalt = testing::PositiveEntry(ions, "cobalt");
  const int hydrogenCarbonate = testing::NegativeEntry(ions, "hydrogen carbonate");
  for (int type = 1; type <= 5; ++type)
    EXPECT_TRUE(real.LeavesOut(testing::Type(type), cobalt, kUpperState, hydrogenCarbonate));
}

}  // namespace
}  // namespace iondril
