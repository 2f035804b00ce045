#include "chem/formula.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <numeric>
#include <string>

#include "chem_fixture.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::Question;

TEST(BuildFormula, ExamplesAndEdgeCases) {
  struct Case {
    const char* positive;
    StateSelector selector;
    const char* negative;
    const char* formula;
  };
  const Case cases[] = {
      {"iron", kUpperState, "sulfate", "Fe2(SO4)3"},
      {"aluminum", kSingleState, "oxide", "Al2O3"},
      {"calcium", kSingleState, "phosphate", "Ca3(PO4)2"},
      {"magnesium", kSingleState, "oxide", "MgO"},
      {"tin", kUpperState, "oxide", "SnO2"},
      {"lead", kUpperState, "sulfate", "Pb(SO4)2"},
      {"silicon", kSingleState, "carbide", "SiC"},
      {"ammonium", kSingleState, "sulfate", "(NH4)2SO4"},
      {"ammonium", kSingleState, "chloride", "NH4Cl"},
      {"ammonium", kSingleState, "phosphate", "(NH4)3PO4"},
      {"calcium", kSingleState, "hydroxide", "Ca(OH)2"},
      {"sodium", kSingleState, "hydroxide", "NaOH"},
      {"mercury", kLowerState, "oxide", "Hg2O"},
      {"sulfur", kUpperState, "oxide", "SO3"},
      {"phosphorus", kUpperState, "oxide", "P2O5"},
      {"hydrogen", kSingleState, "oxide", "H2O"},
      {"hydrogen", kSingleState, "sulfate", "H2SO4"},
      {"sodium", kSingleState, "acetate", "NaCH3CO2"},
      {"sodium", kSingleState, "chloride", "NaCl"},
      {"aluminum", kSingleState, "nitride", "AlN"},
      {"calcium", kSingleState, "chloride", "CaCl2"},  // simple ions are never bracketed
      {"aluminum", kSingleState, "sulfide", "Al2S3"},
      {"sodium", kSingleState, "nitrate", "NaNO3"},  // a polyatomic ion with a count of 1
      {"calcium", kSingleState, "carbonate", "CaCO3"},
      {"beryllium", kSingleState, "carbide", "Be2C"},
      {"sulfur", kUpperState, "nitride", "SN2"},
      {"sulfur", kUpperState, "carbide", "S2C3"},
      {"copper", kLowerState, "chloride", "CuCl"},
      {"copper", kUpperState, "chloride", "CuCl2"},
      {"barium", kSingleState, "cyanide", "Ba(CN)2"},
      {"iron", kUpperState, "dichromate", "Fe2(Cr2O7)3"},
  };
  const IonTables& t = BuiltInIons();
  for (const Case& c : cases) {
    const QuestionRecord q = Question(t, {c.positive, c.selector, c.negative});
    EXPECT_EQ(q.formula, c.formula) << c.positive << " " << c.selector << " " << c.negative;
  }
}

// The number of atoms of each element in a formula such as "Fe2(SO4)3".
std::map<std::string, int> ElementCounts(const std::string& formula) {
  std::map<std::string, int> counts;
  std::map<std::string, int> group;
  bool inGroup = false;
  std::size_t i = 0;
  auto number = [&] {
    int n = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i])))
      n = n * 10 + (formula[i++] - '0');
    return n == 0 ? 1 : n;
  };
  while (i < formula.size()) {
    if (formula[i] == '(') {
      inGroup = true;
      group.clear();
      ++i;
    } else if (formula[i] == ')') {
      ++i;
      const int times = number();
      for (const auto& [element, n] : group) counts[element] += n * times;
      inGroup = false;
    } else {
      std::string element(1, formula[i++]);
      while (i < formula.size() && std::islower(static_cast<unsigned char>(formula[i])))
        element += formula[i++];
      (inGroup ? group : counts)[element] += number();
    }
  }
  return counts;
}

// Every pair the tables hold: the counts are the charges swapped and divided
// by their greatest common divisor, the formula holds those counts of each ion
// and balances the charges.
TEST(BuildFormula, EveryIonPairCancelsDownAndBalances) {
  const IonTables& t = BuiltInIons();
  int negatives = 0;
  for (int k = 1; k <= 5; ++k) negatives += t.classCount[k];
  int pairs = 0;
  for (int p = 1; p <= t.monoCount + t.multiCount; ++p) {
    const PositiveIon& pos = t.positive[p];
    for (StateSelector selector : {kSingleState, kLowerState, kUpperState}) {
      if (pos.charge[selector].empty()) continue;
      for (int n = 1; n <= negatives; ++n) {
        const NegativeIon& neg = t.negative[n];
        const QuestionRecord q = Question(t, p, selector, n);
        const int plus = std::stoi(pos.charge[selector]);
        const int minus = std::stoi(neg.charge);
        const int g = std::gcd(plus, minus);
        SCOPED_TRACE(pos.symbol + pos.charge[selector] + " " + neg.formula + " " + q.formula);
        EXPECT_EQ(q.cationCount, minus / g);
        EXPECT_EQ(q.anionCount, plus / g);
        EXPECT_EQ(q.cationCount * plus, q.anionCount * minus);
        EXPECT_EQ(q.cationCountText, q.cationCount == 1 ? "" : std::to_string(q.cationCount));
        EXPECT_EQ(q.anionCountText, q.anionCount == 1 ? "" : std::to_string(q.anionCount));
        // The formula holds cationCount positive ions and anionCount negative ones.
        std::map<std::string, int> expected;
        for (const auto& [e, k] : ElementCounts(pos.symbol)) expected[e] += k * q.cationCount;
        for (const auto& [e, k] : ElementCounts(neg.formula)) expected[e] += k * q.anionCount;
        EXPECT_EQ(ElementCounts(q.formula), expected);
        ++pairs;
      }
    }
  }
  // Each single-state ion in its state, each two-state ion in both.
  EXPECT_EQ(pairs, (t.monoCount + 2 * t.multiCount) * negatives);
}

TEST(AdoptAcetateForm, AnAnswerInAnotherFormBecomesTheTableForm) {
  IonTables t = BuiltInIons();
  const int acetate = t.acetateEntry;
  QuestionRecord q = Question(t, {"sodium", kSingleState, "acetate"});
  SetLedger ledger;
  ledger.asked = 3;
  q.shownName = 3;

  AdoptAcetateForm(t, "NaC2H3O2");
  RebuildFormula(q, ledger, t);
  EXPECT_EQ(t.negative[acetate].formula, "C2H3O2");
  EXPECT_EQ(q.formula, "NaC2H3O2");
  EXPECT_EQ(q.accepted[3], "NaC2H3O2");
  EXPECT_EQ(ledger.firstAnswer[3], "NaC2H3O2");

  // The forms trade places; the other stays where it was.
  EXPECT_EQ(t.acetateFormulas[1], "CH3COO");
  EXPECT_EQ(t.acetateFormulas[2], "CH3CO2");

  AdoptAcetateForm(t, "NaCH3COO");
  EXPECT_EQ(t.negative[acetate].formula, "CH3COO");
  AdoptAcetateForm(t, "NaCl");  // no acetate form: nothing changes
  EXPECT_EQ(t.negative[acetate].formula, "CH3COO");
  AdoptAcetateForm(t, "NaCH3CO2");
  EXPECT_EQ(t.negative[acetate].formula, "CH3CO2");

  // The next acetate question shows the form in force.
  AdoptAcetateForm(t, "Ca(C2H3O2)2");
  EXPECT_EQ(Question(t, {"calcium", kSingleState, "acetate"}).formula, "Ca(C2H3O2)2");
}

TEST(RebuildFormula, KeepsTheCountsAndBracketsOfTheQuestion) {
  IonTables t = BuiltInIons();
  QuestionRecord q = Question(t, {"aluminum", kSingleState, "acetate"});
  ASSERT_EQ(q.formula, "Al(CH3CO2)3");
  SetLedger ledger;
  ledger.asked = 1;
  q.cationCountText = "9";  // the stored pieces are joined, not worked out again
  AdoptAcetateForm(t, "Al(CH3COO)3");
  RebuildFormula(q, ledger, t);
  EXPECT_EQ(q.formula, "Al9(CH3COO)3");
  EXPECT_EQ(q.accepted[0], "Al9(CH3COO)3");
}

}  // namespace
}  // namespace iondril
