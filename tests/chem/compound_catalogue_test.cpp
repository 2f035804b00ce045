#include "chem/compound_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "chem/question_generation.h"
#include "chem_fixture.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::SeededDraw;

using Key = std::tuple<int, int, int>;

const std::vector<AskableCompound>& Catalogue() {
  return testing::BuiltInCatalogue();
}

const AskableCompound* Find(const std::string& positive, StateSelector state,
                            const std::string& negative) {
  return testing::FindCompound(positive, state, negative);
}

// The generator, run over many sets of every selection and TYPE, asks exactly
// the catalogue's compounds of that selection, with the catalogue's formula
// and only names the catalogue accepts in that TYPE. (The rarest compounds,
// such as ammonium's by its own chance, take a few thousand sets to come up:
// past 5,000 sets go on until each has, which larger tables may need.)
TEST(AllAskableCompounds, IsWhatTheGeneratorAsksInEverySelection) {
  const IonTables& t = BuiltInIons();
  std::map<Key, const AskableCompound*> byKey;
  for (const AskableCompound& c : Catalogue())
    byKey[{c.positiveIndex, c.state, c.negativeIndex}] = &c;
  for (int pk = 1; pk <= 3; ++pk) {
    for (int nk = 1; nk <= 6; ++nk) {
      SCOPED_TRACE("KIND " + std::to_string(pk) + "/" + std::to_string(nk));
      SelectionSettings s;
      s.positiveKind = OnMenuLine<PositiveKind>(pk);
      s.negativeKind = OnMenuLine<NegativeKind>(nk);
      std::set<Key> selectable;
      for (const AskableCompound& c : Catalogue())
        if (c.AskedIn(s.positiveKind, s.negativeKind))
          selectable.insert({c.positiveIndex, c.state, c.negativeIndex});
      std::set<Key> asked;
      const auto goOn = [&](unsigned seed) {
        return seed <= 5000 || (seed <= 20000 && asked.size() < selectable.size());
      };
      for (unsigned seed = 1; goOn(seed); ++seed) {
        s.questionType = OnMenuLine<QuestionType>(seed % 5 + 1);
        SeededDraw draw(seed * 31 + pk * 7 + nk);
        const RandomDraw random = std::ref(draw);
        QuestionRecord q;
        SetLedger ledger;
        for (int k = 1; k <= kMostQuestions; ++k) {
          NumberNextQuestion(ledger, q);
          ASSERT_TRUE(GenerateQuestion(q, ledger, s, t, random));
          PrepareQuestion(q, ledger, s, t, random);
          const Key key{q.positiveIndex, q.stateSelector, q.negativeIndex};
          asked.insert(key);
          const auto found = byKey.find(key);
          ASSERT_NE(found, byKey.end()) << q.formula << " is not in the catalogue";
          const AskableCompound& c = *found->second;
          ASSERT_TRUE(c.AskedIn(s.positiveKind, s.negativeKind)) << q.formula;
          ASSERT_EQ(q.formula, c.formulas.front());
          // A NAME question's accepted names, or the name a FORMULA question shows.
          std::vector<std::string> names;
          if (q.direction == Direction::kNameAsked) {
            for (const std::string& a : q.accepted)
              if (!a.empty()) names.push_back(a);
          } else {
            names.push_back(q.names[q.shownName]);
          }
          for (const std::string& name : names) {
            const auto listed =
                std::find_if(c.names.begin(), c.names.end(),
                             [&](const CatalogueName& n) { return n.text == name; });
            ASSERT_NE(listed, c.names.end()) << name;
            EXPECT_TRUE(listed->AcceptedIn(s.questionType)) << name;
          }
        }
      }
      EXPECT_EQ(asked.size(), selectable.size());
      EXPECT_TRUE(asked == selectable);
    }
  }
}

// (How many compounds and names the built-in tables give is a fact of the
// data, held by its test.)
TEST(AllAskableCompounds, EachCompoundHasAFormulaOfItsOwn) {
  std::set<std::string> formulas;
  for (const AskableCompound& c : Catalogue()) formulas.insert(c.formulas.front());
  EXPECT_EQ(formulas.size(), Catalogue().size());
}

// Pairings the rules never draw, whatever the selection.
TEST(AllAskableCompounds, LeavesOutWhatNoSelectionDraws) {
  struct Case {
    const char* positive;
    StateSelector state;
    const char* negative;
  };
  const Case cases[] = {
      {"hydrogen", kSingleState, "hydride"},           // the symbol in the formula
      {"manganese", kUpperState, "permanganate"},      // likewise
      {"carbon", kUpperState, "chloride"},             // "C" in "Cl"
      {"boron", kSingleState, "bromate"},              // "B" in "BrO3"
      {"hydrogen", kSingleState, "hydrogen sulfate"},  // no hydrogen with acid oxy-acid ions
      {"copper", kUpperState, "hydroxide"},            // no copper with special ions
      {"nitrogen", kUpperState, "sulfate"},            // non-metals with simple ions only
      {"ammonium", kSingleState, "hydroxide"},         // ammonium never with a special ion
  };
  for (const Case& c : cases)
    EXPECT_EQ(Find(c.positive, c.state, c.negative), nullptr) << c.positive << " " << c.negative;
}

TEST(AllAskableCompounds, NamesByTypeInBothSpellings) {
  const AskableCompound* so3 = Find("sulfur", kUpperState, "oxide");
  ASSERT_NE(so3, nullptr);
  EXPECT_EQ(so3->formulas, (std::vector<std::string>{"SO3"}));
  EXPECT_TRUE(so3->AskedIn(PositiveKind::kTwoState, NegativeKind::kSimple));
  EXPECT_FALSE(so3->AskedIn(PositiveKind::kTwoState, NegativeKind::kOxyAcid));
  EXPECT_FALSE(so3->AskedIn(PositiveKind::kSingleState, NegativeKind::kSimple));
  struct Expected {
    const char* text;
    NameSlot slot;
    bool sulphur;
    std::array<bool, 6> types;  // [1..5]
  };
  const Expected expected[] = {
      {"sulfur(VI) oxide", NameSlot::kStock, false, {false, true, true, true, true, false}},
      {"sulfuric oxide", NameSlot::kOusIc, false, {false, false, true, true, true, true}},
      {"sulfur trioxide", NameSlot::kAlternate, false, {false, false, true, true, true, false}},
      {"sulphur(VI) oxide", NameSlot::kStock, true, {false, true, true, true, true, false}},
      {"sulphuric oxide", NameSlot::kOusIc, true, {false, false, true, true, true, true}},
      {"sulphur trioxide", NameSlot::kAlternate, true, {false, false, true, true, true, false}},
  };
  ASSERT_EQ(so3->names.size(), std::size(expected));
  for (const Expected& e : expected) {
    const auto n = std::find_if(so3->names.begin(), so3->names.end(),
                                [&](const CatalogueName& x) { return x.text == e.text; });
    ASSERT_NE(n, so3->names.end()) << e.text;
    EXPECT_EQ(n->slot, e.slot) << e.text;
    EXPECT_EQ(n->sulphurSpelling, e.sulphur) << e.text;
    EXPECT_EQ(n->acceptedIn, e.types) << e.text;
  }

  // Hydrogen's acid name counts in every TYPE; a name without sulfur has one spelling.
  const AskableCompound* hcl = Find("hydrogen", kSingleState, "chloride");
  ASSERT_NE(hcl, nullptr);
  ASSERT_EQ(hcl->names.size(), 2u);
  EXPECT_EQ(hcl->names[1].text, "hydrochloric acid");
  for (int type = 1; type <= 5; ++type)
    EXPECT_TRUE(hcl->names[1].AcceptedIn(OnMenuLine<QuestionType>(type)));

  // Ammonium comes only with the special or all ions, by whatever positive KIND.
  const AskableCompound* nitrate = Find("ammonium", kSingleState, "nitrate");
  ASSERT_NE(nitrate, nullptr);
  EXPECT_TRUE(nitrate->AskedIn(PositiveKind::kTwoState, NegativeKind::kSpecial));
  EXPECT_FALSE(nitrate->AskedIn(PositiveKind::kSingleState, NegativeKind::kOxyAcid));
}

TEST(AllAskableCompounds, AcetateHasItsThreeFormulas) {
  const AskableCompound* c = Find("calcium", kSingleState, "acetate");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->formulas, (std::vector<std::string>{"Ca(CH3CO2)2", "Ca(CH3COO)2", "Ca(C2H3O2)2"}));
  EXPECT_EQ(c->CationKey(BuiltInIons()), "Ca2");
}

}  // namespace
}  // namespace iondril
