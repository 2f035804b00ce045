#include "chem/question_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chem_fixture.h"
#include "support/small_data.h"
#include "text/text.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::Question;
using testing::SeededDraw;

// Thrown by a draw source that has been asked too often: a set that does not end.
struct TooManyDraws {};

// A seeded source that gives up after `limit` calls.
struct CappedDraw {
  CappedDraw(unsigned seed, long limit) : draw(seed), left(limit) {}
  double operator()() {
    if (--left < 0) throw TooManyDraws{};
    return draw();
  }
  SeededDraw draw;
  long left;
};

// A source that hands out the given values in order.
struct ScriptedDraw {
  explicit ScriptedDraw(std::vector<double> v) : values(std::move(v)) {}
  double operator()() {
    if (next >= values.size()) throw TooManyDraws{};
    return values[next++];
  }
  std::vector<double> values;
  std::size_t next = 0;
};

// The selections by their menu lines.
SelectionSettings Settings(int positiveKind, int negativeKind, int type = 1, int mix = 1) {
  SelectionSettings s;
  s.positiveKind = OnMenuLine<PositiveKind>(positiveKind);
  s.negativeKind = OnMenuLine<NegativeKind>(negativeKind);
  s.questionType = OnMenuLine<QuestionType>(type);
  s.mix = OnMenuLine<Mix>(mix);
  return s;
}

// The first and last negative ion that each class is drawn from: the class's
// own entries, and for the derivative class the oxy-acid ions' too.
std::pair<int, int> DrawnEntries(const IonTables& t, NegativeClass negativeClass) {
  const int k = static_cast<int>(negativeClass) + 1;
  int last = 0;
  for (int c = 1; c <= k; ++c) last += t.classCount[c];
  const int own = last - t.classCount[k] + 1;
  return {negativeClass == NegativeClass::kDerivative ? own - t.classCount[k - 1] : own, last};
}

// The last negative entry of the tables.
int LastNegative(const IonTables& t) {
  int last = 0;
  for (int c = 1; c <= 5; ++c) last += t.classCount[c];
  return last;
}

// The draw r that makes INT(count * r + first) pick `entry`: the middle of its share.
double DrawOf(int entry, int first, int count) {
  return (entry - first + 0.5) / count;
}

// Every formula the tables can make, for the formulas a question may have
// rejected on its way (those found in the set's earlier formulas).
const std::vector<std::string>& EveryFormula() {
  static const std::vector<std::string> all = [] {
    const IonTables& t = BuiltInIons();
    std::vector<std::string> formulas;
    for (int p = 1; p <= t.monoCount + t.multiCount; ++p)
      for (StateSelector s : {kSingleState, kLowerState, kUpperState})
        if (!t.positive[p].charge[s].empty())
          for (int n = 1; n <= LastNegative(t); ++n)
            formulas.push_back(Question(t, p, s, n).formula);
    return formulas;
  }();
  return all;
}

// One question of a set, checked against the rules of the selection.
void CheckQuestion(const QuestionRecord& q, const SetLedger& before, const std::string& previous,
                   const SelectionSettings& settings, const IonTables& t) {
  const int m = t.monoCount;
  const int n = t.multiCount;
  const PositiveIon& pos = t.positive[q.positiveIndex];
  const std::string& anion = t.negative[q.negativeIndex].formula;
  const bool ammonium = q.positiveIndex == m;

  ASSERT_GE(q.positiveIndex, 1);
  ASSERT_LE(q.positiveIndex, m + n);
  EXPECT_EQ(q.stateSelector == kSingleState, q.positiveIndex <= m);
  if (settings.positiveKind == PositiveKind::kSingleState) {
    EXPECT_EQ(q.stateSelector, kSingleState);
  }
  if (settings.positiveKind == PositiveKind::kTwoState) {
    EXPECT_TRUE(HasTwoStates(q) || ammonium);
  }
  if (ammonium) {
    EXPECT_TRUE(settings.negativeKind == NegativeKind::kSpecial ||
                settings.negativeKind == NegativeKind::kAll);
    EXPECT_NE(q.negativeClass, NegativeClass::kSpecial);  // never with a special ion
  } else if (settings.negativeKind != NegativeKind::kAll) {
    EXPECT_EQ(q.negativeClass, static_cast<NegativeClass>(MenuLine(settings.negativeKind) - 1));
  }
  if (q.negativeClass >= NegativeClass::kAcidOxyAcid) {
    EXPECT_NE(pos.symbol, "H");
    EXPECT_NE(pos.symbol, "Cu");
  }
  if (q.negativeClass != NegativeClass::kSimple) {
    EXPECT_LE(q.positiveIndex, m + n - t.nonmetalTail);
  }
  const auto [first, last] = DrawnEntries(t, q.negativeClass);
  EXPECT_GE(q.negativeIndex, first);
  EXPECT_LE(q.negativeIndex, last);

  EXPECT_FALSE(Contains(anion, pos.symbol));
  EXPECT_EQ(q.cationKey, pos.symbol + pos.charge[q.stateSelector]);
  EXPECT_FALSE(Contains(before.cationsUsed, q.cationKey));
  EXPECT_FALSE(Contains(before.formulasUsed, q.formula));
  EXPECT_EQ(q.formula, Question(t, q.positiveIndex, q.stateSelector, q.negativeIndex).formula);

  // The ions do not occur in the previous formula, or in a formula rejected
  // on the way as one found in the set's earlier formulas.
  const auto passes = [&](const std::string& f) {
    return !Contains(f, anion) && !Contains(f, pos.symbol);
  };
  bool ok = passes(previous);
  if (!ok) {
    for (const std::string& f : EveryFormula())
      if (Contains(before.formulasUsed, f) && passes(f)) ok = true;
  }
  EXPECT_TRUE(ok) << "after " << previous;
}

// Runs a set of `count` questions, checking every one; the ledger at the end.
SetLedger RunCheckedSet(const SelectionSettings& settings, unsigned seed, int count) {
  const IonTables& t = BuiltInIons();
  SeededDraw draw(seed);
  const RandomDraw random = std::ref(draw);
  QuestionRecord q;
  SetLedger ledger;
  for (int k = 1; k <= count; ++k) {
    const SetLedger before = ledger;
    const std::string previous = q.formula;
    ledger.asked = k;
    EXPECT_TRUE(GenerateQuestion(q, ledger, settings, t, random));
    SCOPED_TRACE("seed " + std::to_string(seed) + " question " + std::to_string(k) + " " +
                 q.formula);
    CheckQuestion(q, before, previous, settings, t);
    EXPECT_EQ(ledger.formulasUsed, before.formulasUsed + q.formula);
    EXPECT_EQ(ledger.cationsUsed, before.cationsUsed + q.cationKey);
    EXPECT_EQ(ledger.anionsUsed, before.anionsUsed + t.negative[q.negativeIndex].formula);
    EXPECT_FALSE(q.names[0].empty());
    PrepareQuestion(q, ledger, settings, t, random);
    EXPECT_FALSE(ledger.questionText[k].empty());
    EXPECT_FALSE(ledger.firstAnswer[k].empty());
    if (::testing::Test::HasFailure()) return ledger;
  }
  return ledger;
}

TEST(GenerateQuestion, EverySelectionKeepsTheRulesOverManySets) {
  const IonTables& t = BuiltInIons();
  for (int pk = 1; pk <= 3; ++pk) {
    for (int nk = 1; nk <= 6; ++nk) {
      std::set<int> positives;
      for (int type = 1; type <= 5; ++type) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
          SCOPED_TRACE("KIND " + std::to_string(pk) + "/" + std::to_string(nk) + " TYPE " +
                       std::to_string(type));
          RunCheckedSet(Settings(pk, nk, type), seed * 7919 + type, 10);
          if (HasFailure()) return;
        }
      }
      // Every positive ion the rules allow turns up.
      for (unsigned seed = 1; seed <= 60; ++seed) {
        SeededDraw draw(seed);
        const RandomDraw random = std::ref(draw);
        QuestionRecord q;
        SetLedger ledger;
        for (int k = 1; k <= 10; ++k) {
          ASSERT_TRUE(GenerateQuestion(q, ledger, Settings(pk, nk), t, random));
          positives.insert(q.positiveIndex);
        }
      }
      std::set<int> allowed;
      const int m = t.monoCount;
      const int n = t.multiCount;
      const int first = nk >= 4 && nk <= 5 ? 2 : 1;  // no hydrogen with acid or special ions
      if (pk != 2)
        for (int i = first; i <= m; ++i) allowed.insert(i);
      if (pk != 1)
        for (int i = m + first; i <= m + n - (nk == 1 || nk == 6 ? 0 : t.nonmetalTail); ++i)
          allowed.insert(i);
      if (nk <= 4)
        allowed.erase(m);  // ammonium only with special or all ions
      else
        allowed.insert(m);
      EXPECT_EQ(positives, allowed) << "KIND " << pk << "/" << nk;
    }
  }
}

TEST(GenerateQuestion, NonmetalsWithSimpleIonsAndAmmoniumWithSpecialIons) {
  const IonTables& t = BuiltInIons();
  std::set<std::string> multiSimple;
  std::set<NegativeClass> ammoniumClasses;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    for (const int nk : {1, 5}) {
      SeededDraw draw(seed);
      const RandomDraw random = std::ref(draw);
      QuestionRecord q;
      SetLedger ledger;
      for (int k = 1; k <= 10; ++k) {
        ASSERT_TRUE(GenerateQuestion(q, ledger, Settings(2, nk), t, random));
        if (nk == 1) multiSimple.insert(q.formula);
        if (q.positiveIndex == t.monoCount) ammoniumClasses.insert(q.negativeClass);
      }
    }
  }
  for (const char* formula : {"N2O3", "SO3", "CS2", "P2O5"})
    EXPECT_TRUE(multiSimple.count(formula)) << formula;
  EXPECT_EQ(ammoniumClasses,
            (std::set<NegativeClass>{NegativeClass::kSimple, NegativeClass::kOxyAcid,
                                     NegativeClass::kDerivative, NegativeClass::kAcidOxyAcid}));
}

// Every selection ends its sets: a 10-question set never needs more than a
// bounded number of draws.
TEST(GenerateQuestion, EverySelectionCompletesItsSets) {
  const IonTables& t = BuiltInIons();
  long most = 0;
  for (int pk = 1; pk <= 3; ++pk) {
    for (int nk = 1; nk <= 6; ++nk) {
      for (unsigned seed = 1; seed <= 300; ++seed) {
        CappedDraw draw(seed, 100000);
        const RandomDraw random = std::ref(draw);
        QuestionRecord q;
        SetLedger ledger;
        try {
          for (int k = 1; k <= 10; ++k) {
            ledger.asked = k;
            ASSERT_TRUE(GenerateQuestion(q, ledger, Settings(pk, nk), t, random));
          }
        } catch (const TooManyDraws&) {
          ADD_FAILURE() << "KIND " << pk << "/" << nk << " seed " << seed << " stuck at question "
                        << ledger.asked << " after " << ledger.draws << " draws";
          continue;
        }
        EXPECT_GE(ledger.draws, 20);  // at least one draw A and one draw B a question
        most = std::max(most, ledger.draws);
      }
    }
  }
  RecordProperty("most_draws_in_a_set", std::to_string(most));
  EXPECT_LT(most, 1000);
}

// The checks in their order, with a formula rejected as found in an earlier
// one becoming the formula that the next candidates are compared with.
TEST(GenerateQuestion, ARejectedFormulaIsWhatTheNextDrawsAreComparedWith) {
  const IonTables& t = BuiltInIons();
  // MULTI with simple ions: state INT(2r + 1), ion INT(N r + M + 1), anion INT(S r + 1).
  const auto positive = [&](const char* name) {
    return DrawOf(testing::PositiveEntry(t, name), t.monoCount + 1, t.multiCount);
  };
  const auto negative = [&](const char* name) {
    return DrawOf(testing::NegativeEntry(t, name), 1, t.classCount[1]);
  };
  const double lower = 0.1, upper = 0.9, copper = positive("copper"), iron = positive("iron");
  const double chloride = negative("chloride"), oxide = negative("oxide");
  ScriptedDraw draw({upper, copper, chloride,  // CuCl2
                     upper, iron, oxide,       // Fe2O3
                     lower, copper, chloride,  // chloride already used: drawn again once
                     chloride,                 // CuCl, found in CuCl2: back to draw A
                     lower, iron, oxide});     // FeO: "Fe" is not in CuCl
  const RandomDraw random = std::ref(draw);
  const SelectionSettings settings = Settings(2, 1);
  QuestionRecord q;
  SetLedger ledger;
  std::vector<std::string> formulas;
  for (int k = 1; k <= 3; ++k) {
    ledger.asked = k;
    ASSERT_TRUE(GenerateQuestion(q, ledger, settings, t, random));
    formulas.push_back(q.formula);
  }
  EXPECT_EQ(formulas, (std::vector<std::string>{"CuCl2", "Fe2O3", "FeO"}));
  EXPECT_EQ(ledger.formulasUsed, "CuCl2Fe2O3FeO");
  EXPECT_EQ(ledger.cationsUsed, "Cu2Fe3Fe2");
  EXPECT_EQ(ledger.anionsUsed, "ClOO");
  EXPECT_EQ(ledger.draws, 2 + 2 + 5);
  EXPECT_EQ(q.names[0], "iron(II) oxide");
  EXPECT_EQ(q.names[1], "ferrous oxide");
  EXPECT_EQ(draw.next, draw.values.size());
}

TEST(GenerateQuestion, RefusedPairsGoBackToTheRightDraw) {
  const IonTables& t = BuiltInIons();
  // MONO with simple ions: ion INT((M - 1) r + 1), ammonium left out; anion INT(S r + 1).
  const auto positive = [&](const char* name) {
    return DrawOf(testing::PositiveEntry(t, name), 1, t.monoCount - 1);
  };
  const auto negative = [&](const char* name) {
    return DrawOf(testing::NegativeEntry(t, name), 1, t.classCount[1]);
  };
  const double hydrogen = positive("hydrogen"), sodium = positive("sodium"),
               boron = positive("boron");
  const double hydride = negative("hydride"), fluoride = negative("fluoride"),
               chloride = negative("chloride"), bromide = negative("bromide"),
               oxide = negative("oxide");
  ScriptedDraw draw({
      hydrogen, hydride,   // H is in hydride: draw B again
      chloride,            // HCl
      hydrogen, oxide,     // H is in HCl: draw A again
      boron, bromide,      // B is in Br: draw B again
      chloride,            // Cl is in HCl: draw B again
      oxide,               // B2O3
      hydrogen, fluoride,  // H1 was used: draw A again
      sodium, chloride,    // chloride was used: drawn again once
      chloride,            // NaCl
  });
  const RandomDraw random = std::ref(draw);
  QuestionRecord q;
  SetLedger ledger;
  std::vector<std::string> formulas;
  for (int k = 1; k <= 3; ++k) {
    ledger.asked = k;
    ASSERT_TRUE(GenerateQuestion(q, ledger, Settings(1, 1), t, random));
    formulas.push_back(q.formula);
  }
  EXPECT_EQ(formulas, (std::vector<std::string>{"HCl", "B2O3", "NaCl"}));
  EXPECT_EQ(ledger.draws, 3 + 6 + 5);
  EXPECT_EQ(draw.next, draw.values.size());
}

// Draw A takes the class (ALL only), the state (MULTI and BOTH), the ion and,
// with special or all ions, the ammonium chance, in that order; ammonium then
// takes a class of its own. Draws at the ends of the ranges; the negative ion
// is drawn by its name, in the range of its class.
TEST(GenerateQuestion, DrawOrderAndRangesOfEachSelection) {
  const IonTables& t = BuiltInIons();
  const int m = t.monoCount, n = t.multiCount;
  const int s = t.classCount[1], o = t.classCount[2], d = t.classCount[3], a = t.classCount[4],
            p = t.classCount[5];
  const auto negative = [&](const char* name, int first, int count) {
    return DrawOf(testing::NegativeEntry(t, name), first, count);
  };
  const int ammonium = testing::PositiveEntry(t, "ammonium");
  struct Case {
    const char* what;
    int positiveKind;
    int negativeKind;
    std::vector<double> draws;
    int positive;  // the entries drawn
    StateSelector stateSelector;
    NegativeClass negativeClass;
    int negative;
  };
  const Case cases[] = {
      // class INT(5r) 3, state INT(3r) 1, the first ion after the first two-state
      // one, no ammonium, HSO4
      {"both, all ions",
       3,
       6,
       {0.7, 0.5, 0.0, 0.5, negative("hydrogen sulfate", s + o + d + 1, a)},
       m + 2,
       kLowerState,
       NegativeClass::kAcidOxyAcid,
       testing::NegativeEntry(t, "hydrogen sulfate")},
      // state 2, the last ion, ammonium chance taken, class INT(4r) 2, IO2
      {"multi, special ions",
       2,
       5,
       {0.9, 0.99, 0.01, 0.6, negative("iodite", s + 1, o + d)},
       ammonium,
       kSingleState,
       NegativeClass::kDerivative,
       testing::NegativeEntry(t, "iodite")},
      // the first ion after hydrogen, 0.05 is no ammonium, the last special ion
      {"mono, special ions",
       1,
       5,
       {0.0, 0.05, 0.999},
       2,
       kSingleState,
       NegativeClass::kSpecial,
       s + o + d + a + p},
      // class 0, ammonium (the last ion) by the ordinary draw, then its own
      // class 3, its first ion
      {"mono, all ions",
       1,
       6,
       {0.0, 0.999, 0.9, 0.99, 0.0},
       ammonium,
       kSingleState,
       NegativeClass::kAcidOxyAcid,
       s + o + d + 1},
      // state 1, the last ion before the non-metals, PO4
      {"multi, oxy-acid ions",
       2,
       2,
       {0.0, 0.999, negative("phosphate", s + 1, o)},
       m + n - t.nonmetalTail,
       kLowerState,
       NegativeClass::kOxyAcid,
       testing::NegativeEntry(t, "phosphate")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDraw draw(c.draws);
    QuestionRecord q;
    SetLedger ledger;
    ledger.asked = 1;
    try {
      ASSERT_TRUE(
          GenerateQuestion(q, ledger, Settings(c.positiveKind, c.negativeKind), t, std::ref(draw)));
    } catch (const TooManyDraws&) {
      ADD_FAILURE() << "more draws than scripted";
      continue;
    }
    EXPECT_EQ(q.positiveIndex, c.positive) << t.positive[q.positiveIndex].name;
    EXPECT_EQ(q.stateSelector, c.stateSelector);
    EXPECT_EQ(q.negativeClass, c.negativeClass);
    EXPECT_EQ(q.negativeIndex, c.negative) << t.negative[q.negativeIndex].name;
    EXPECT_EQ(q.formula, Question(t, c.positive, c.stateSelector, c.negative).formula);
    EXPECT_EQ(draw.next, draw.values.size());
  }
}

// A source that always gives the same value: draws that never find a pair.
struct ConstantDraw {
  explicit ConstantDraw(double v) : value(v) {}
  double operator()() {
    ++calls;
    return value;
  }
  double value;
  long calls = 0;
};

// Draws stuck on a refused pair (hydrogen with hydride, over and over) stop
// after kMostDrawsPerQuestion and take a pair the rules allow, for every
// question of a set.
TEST(GenerateQuestion, DrawsStuckOnARefusedPairEndInAnAllowedOne) {
  const IonTables& t = BuiltInIons();
  const SelectionSettings settings = Settings(1, 1);
  ConstantDraw draw(0.0);
  const RandomDraw random = std::ref(draw);
  QuestionRecord q;
  SetLedger ledger;
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE("question " + std::to_string(k));
    const SetLedger before = ledger;
    const std::string previous = q.formula;
    ledger.asked = k;
    const long callsBefore = draw.calls;
    ASSERT_TRUE(GenerateQuestion(q, ledger, settings, t, random));
    // Each draw A or B takes one value here, and the pick one more.
    EXPECT_LE(draw.calls - callsBefore, kMostDrawsPerQuestion + 2);
    CheckQuestion(q, before, previous, settings, t);
  }
  EXPECT_EQ(ledger.formulasUsed.substr(0, 2), "HF");  // the first pair allowed
}

// A set longer than the tables can fill ends with a report, not a spin: the
// small tables have eleven single-state ions to pair with simple ions.
TEST(GenerateQuestion, ASetTheTablesCannotGoOnWithIsReported) {
  LoadedData data;
  ASSERT_TRUE(LoadIonTablesFrom(testing::SmallDataStream(), false, data).IsOk());
  const IonTables& t = data.ions;
  ASSERT_EQ(MostQuestionsInASet(t, PositiveKind::kSingleState, NegativeKind::kSimple), 11);
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CappedDraw draw(seed, 12 * (kMostDrawsPerQuestion + 2));
    QuestionRecord q;
    SetLedger ledger;
    int made = 0;
    try {
      for (ledger.asked = 1; ledger.asked <= 12; ++ledger.asked) {
        const SetLedger before = ledger;
        if (!GenerateQuestion(q, ledger, Settings(1, 1), t, std::ref(draw))) {
          EXPECT_EQ(ledger.formulasUsed, before.formulasUsed);  // nothing recorded
          break;
        }
        ++made;
      }
    } catch (const TooManyDraws&) {
      ADD_FAILURE() << "the draws did not stop";
    }
    EXPECT_EQ(made, 11);
  }
}

// The tables must let every selection draw each ion and fill a set; the fault
// names the selection by its menu texts.
TEST(CheckSelections, RefusesTablesThatCannotFillASelection) {
  const std::string& small = testing::SmallDataStream();
  struct Case {
    const char* what;
    std::string stream;
    std::string fault;  // "" for sound tables
  };
  const Case cases[] = {
      {"the small tables", small, ""},
      {"a single-state ion fewer", testing::WithLineAs(small, "zinc, Zn, 2", ""),
       "the tables leave 9 positive ions in their states for \"1) MONO\" with \"4) ACID\", too "
       "few for a set of 10 questions"},
      {"no acid oxy-acid ion", testing::WithLineAs(small, "hydrogen carbonate, HCO3, 1", ""),
       "the tables hold no acid oxy-acid ions to draw for \"1) MONO\" with \"4) ACID\""},
      {"no special ion",
       testing::WithLineAs(
           testing::WithLineAs(
               testing::WithLineAs(
                   testing::WithLineAs(testing::WithLineAs(small, "hydroxide, OH, 1", ""),
                                       "acetate, CH3CO2, 1", ""),
                   "CH3COO", ""),
               "C2H3O2", ""),
           "cyanide, CN, 1", ""),
       "the tables hold no special compound ions to draw for \"1) MONO\" with \"5) SPECIAL\""},
      {"hydrogen not first",
       testing::WithLineAfter(testing::WithLineAs(small, "hydrogen, H, 1", ""), "lithium, Li, 1",
                              "hydrogen, H, 1"),
       "the single-state positive ions must begin with hydrogen (H) and end with ammonium (NH4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedData data;
    const LoadStatus loaded = LoadIonTablesFrom(c.stream, false, data);
    ASSERT_TRUE(loaded.IsOk()) << loaded.Text();
    const LoadStatus status = CheckSelections(data.ions, data.menus);
    EXPECT_EQ(status.IsOk(), c.fault.empty()) << status.Text();
    EXPECT_NE(status.Message().find(c.fault), std::string::npos) << status.Message();
    EXPECT_EQ(status.Line(), 0);
  }
}

TEST(ChooseDirection, ByMix) {
  SeededDraw draw(5);
  const RandomDraw random = std::ref(draw);
  QuestionRecord q;
  std::map<Direction, int> seen;
  for (int k = 0; k < 4000; ++k) {
    ChooseDirection(q, Settings(1, 1, 1, 1), random);
    ++seen[q.direction];
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[Direction::kNameAsked] / 4000.0, 0.5, 0.03);
  ChooseDirection(q, Settings(1, 1, 1, 2), random);
  EXPECT_EQ(q.direction, Direction::kNameAsked);
  ChooseDirection(q, Settings(1, 1, 1, 3), random);
  EXPECT_EQ(q.direction, Direction::kFormulaAsked);
}

TEST(PrepareNameQuestion, ShownNameAndReviewEntry) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    int type;
    int shownName;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", 1, 0, "iron(III) sulfate", ""},
      {"iron", kUpperState, "sulfate", 2, 0, "iron(III) sulfate", "ferric sulfate"},
      {"iron", kUpperState, "sulfate", 4, 2, "iron(III) sulfate", "ferric sulfate"},
      {"iron", kUpperState, "sulfate", 5, 2, "ferric sulfate", ""},
      {"copper", kLowerState, "oxide", 5, 1, "cuprous oxide", ""},
      {"sodium", kSingleState, "chloride", 5, 0, "sodium chloride", ""},
      {"hydrogen", kSingleState, "chloride", 3, 0, "hydrogen chloride", "hydrochloric acid"},
      {"hydrogen", kSingleState, "oxide", 1, 0, "hydrogen oxide", "water"},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    SetLedger ledger;
    ledger.asked = 6;
    PrepareNameQuestion(q, ledger, Settings(3, 1, c.type), t);
    SCOPED_TRACE(std::string(c.positive) + " " + c.negative + " TYPE " + std::to_string(c.type));
    EXPECT_EQ(q.shownName, c.shownName);
    EXPECT_EQ(ledger.questionText[6], q.formula);
    EXPECT_EQ(ledger.firstAnswer[6], c.first);
    EXPECT_EQ(ledger.secondAnswer[6], c.second);
  }
}

// Which name a FORMULA question shows, with its share of the questions.
TEST(PrepareFormulaQuestion, ShownNameInProportion) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    int type;
    std::map<int, double> shares;  // shownName -> share
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", 1, {{0, 1.0}}},
      {"iron", kUpperState, "sulfate", 3, {{0, 0.5}, {2, 0.5}}},
      {"iron", kUpperState, "sulfate", 4, {{2, 1.0}}},
      {"iron", kUpperState, "sulfate", 5, {{2, 1.0}}},
      {"carbon", kLowerState, "oxide", 2, {{0, 1.0}}},
      {"carbon", kLowerState, "oxide", 3, {{0, 0.25}, {1, 0.25}, {3, 0.5}}},
      {"carbon", kLowerState, "oxide", 5, {{1, 1.0}}},
      {"sodium", kSingleState, "chloride", 3, {{0, 1.0}}},
      {"hydrogen", kSingleState, "chloride", 1, {{0, 0.5}, {3, 0.5}}},
      {"hydrogen", kSingleState, "oxide", 4, {{0, 0.5}, {3, 0.5}}},
      {"hydrogen", kSingleState, "nitride", 3, {{0, 1.0}}},
  };
  const IonTables& t = BuiltInIons();
  const int runs = 4000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.positive) + " " + c.negative + " TYPE " + std::to_string(c.type));
    SeededDraw draw(11);
    const RandomDraw random = std::ref(draw);
    std::map<int, int> seen;
    const QuestionRecord built = Question(t, {c.positive, c.selector, c.negative});
    for (int k = 0; k < runs; ++k) {
      QuestionRecord q = built;
      SetLedger ledger;
      ledger.asked = 2;
      PrepareFormulaQuestion(q, ledger, Settings(3, 1, c.type), t, random);
      ++seen[q.shownName];
      ASSERT_EQ(q.accepted[q.shownName], q.formula);
      ASSERT_EQ(ledger.questionText[2], q.names[q.shownName]);
      ASSERT_EQ(ledger.firstAnswer[2], q.formula);
      ASSERT_EQ(ledger.secondAnswer[2], "");
    }
    ASSERT_EQ(seen.size(), c.shares.size());
    for (const auto& [shown, share] : c.shares)
      EXPECT_NEAR(seen[shown] / double(runs), share, 0.03) << "shownName " << shown;
  }
}

// The draws a FORMULA question makes: one for TYPE 3 on a multi-state ion,
// one whenever there is an alternate name, in that order.
TEST(PrepareFormulaQuestion, DrawsInOrder) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    int type;
    std::vector<double> draws;
    int shownName;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", 1, {}, 0},
      {"iron", kUpperState, "sulfate", 5, {}, 2},
      {"iron", kUpperState, "sulfate", 3, {0.6}, 2},
      {"carbon", kLowerState, "oxide", 3, {0.6, 0.7}, 1},
      {"carbon", kLowerState, "oxide", 3, {0.4, 0.7}, 0},
      {"carbon", kLowerState, "oxide", 3, {0.6, 0.4}, 3},
      {"carbon", kLowerState, "oxide", 2, {0.1}, 0},  // drawn, but only TYPE 3 or hydrogen shows it
      {"carbon", kLowerState, "oxide", 4, {0.1}, 1},
      {"hydrogen", kSingleState, "chloride", 1, {0.4}, 3},
      {"hydrogen", kSingleState, "chloride", 5, {0.6}, 0},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.positive) + " " + c.negative + " TYPE " + std::to_string(c.type));
    QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    SetLedger ledger;
    ledger.asked = 1;
    ScriptedDraw draw(c.draws);
    try {
      PrepareFormulaQuestion(q, ledger, Settings(3, 1, c.type), t, std::ref(draw));
    } catch (const TooManyDraws&) {
      ADD_FAILURE() << "more draws than scripted";
      continue;
    }
    EXPECT_EQ(q.shownName, c.shownName);
    EXPECT_EQ(draw.next, draw.values.size());
  }
}

TEST(PrepareFormulaQuestion, TypeFourShowsTheOusIcName) {
  const IonTables& t = BuiltInIons();
  QuestionRecord q = Question(t, {"iron", kUpperState, "sulfate"});
  SetLedger ledger;
  ledger.asked = 1;
  SeededDraw draw(3);
  PrepareFormulaQuestion(q, ledger, Settings(2, 2, 4), t, std::ref(draw));
  EXPECT_EQ(ledger.questionText[1], "ferric sulfate");
  EXPECT_EQ(ledger.firstAnswer[1], "Fe2(SO4)3");
}

}  // namespace
}  // namespace iondril
