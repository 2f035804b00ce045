// Real compounds only: what the notes object to is left out of every draw,
// by TYPE where a note is about one name, and the selections it thins still
// draw what they have left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "chem/chemistry_notes.h"
#include "chem/drill_data.h"
#include "chem/question_generation.h"
#include "chem_fixture.h"

namespace iondril {
namespace {

using testing::BuiltInCatalogue;
using testing::BuiltInIons;
using testing::FindCompound;
using testing::SeededDraw;

const std::shared_ptr<const LeftOutPairs>& RealOnly() {
  static const std::shared_ptr<const LeftOutPairs> leftOut = [] {
    std::shared_ptr<const LeftOutPairs> loaded;
    const LoadStatus status = LoadRealCompoundsOnly(BuiltInIons(), loaded);
    EXPECT_TRUE(status.IsOk()) << status.Text();
    return loaded;
  }();
  return leftOut;
}

const ChemistryNotes& Notes() {
  static const ChemistryNotes notes = [] {
    ChemistryNotes loaded;
    EXPECT_TRUE(LoadBuiltInNotes(BuiltInIons(), loaded).IsOk());
    return loaded;
  }();
  return notes;
}

TEST(RealCompoundsOnly, LeavesOutWhatTheNotesObjectToInTheTypesThatAskIt) {
  struct Case {
    const char* positive;
    StateSelector state;
    const char* negative;
    QuestionType type;
    bool leftOut;
  };
  using T = QuestionType;
  const Case cases[] = {
      {"sodium", kSingleState, "chloride", T::kBoth, false},
      {"sodium", kSingleState, "percarbonate", T::kBoth, true},   // an invented ion
      {"calcium", kSingleState, "carbide", T::kBoth, true},       // no such compound
      {"hydrogen", kSingleState, "carbide", T::kBoth, true},      // methane, misnamed
      {"mercury", kLowerState, "chloride", T::kStockOnly, true},  // Hg2Cl2, not HgCl
      {"mercury", kUpperState, "chloride", T::kStockOnly, false},
      {"aluminum", kSingleState, "carbide", T::kBoth, false},     // a convention: kept
      {"hydrogen", kSingleState, "sulfate", T::kBoth, false},     // a convention on one name
      {"manganese", kUpperState, "oxide", T::kStockOnly, false},  // only "manganic" is wrong
      {"manganese", kUpperState, "oxide", T::kStockJudgedBoth, true},
      {"manganese", kUpperState, "oxide", T::kOusIcOnly, true},
      {"nitrogen", kLowerState, "oxide", T::kStockOnly, false},  // nitrogen(III) oxide is right
      {"nitrogen", kLowerState, "oxide", T::kOusIcOnly, true},   // nitrous oxide is N2O
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.positive) + " " + c.negative + ", TYPE " +
                 std::to_string(MenuLine(c.type)));
    const AskableCompound* compound = FindCompound(c.positive, c.state, c.negative);
    ASSERT_NE(compound, nullptr);
    EXPECT_EQ(RealOnly()->LeavesOut(c.type, compound->positiveIndex, compound->state,
                                    compound->negativeIndex),
              c.leftOut);
  }
}

// The name slot of an accepted or shown text of the compound.
std::vector<NameSlot> SlotsOf(const AskableCompound& c, const std::string& text) {
  std::vector<NameSlot> slots;
  for (const CatalogueName& name : c.names)
    if (name.text == text) slots.push_back(name.slot);
  return slots;
}

// Checked against the question as it was put: no note of a kind that real
// compounds only leaves out concerns the compound as a whole, nor a name the
// question shows or accepts.
void ExpectNoNoteConcerns(const QuestionRecord& q, const AskableCompound& c) {
  std::vector<std::string> names(q.accepted.begin(), q.accepted.end());
  names.push_back(q.names[q.shownName]);
  for (const Note& note : Notes().notes) {
    if (!LeftOutByReal(note.kind) || !NoteConcerns(note, c)) continue;
    ASSERT_FALSE(note.names.empty()) << q.formula << " asked against line " << note.line;
    for (const std::string& name : names)
      for (const NameSlot slot : SlotsOf(c, name))
        EXPECT_FALSE(NoteConcerns(note, c, slot)) << q.formula << " as " << name;
  }
}

TEST(RealCompoundsOnly, NoSetAsksANotedCompoundAndEverySetHoldsWhatItCan) {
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
        s.leftOut = RealOnly();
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
            ExpectNoNoteConcerns(q, *found->second);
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
  s.leftOut = RealOnly();
  const int thinned = MostQuestionsInASet(BuiltInIons(), s);
  EXPECT_LT(thinned, kMostQuestions);
  EXPECT_LT(thinned, whole);
  s.positiveKind = PositiveKind::kSingleState;
  s.negativeKind = NegativeKind::kSimple;
  EXPECT_GE(MostQuestionsInASet(BuiltInIons(), s), kMostQuestions);
}

}  // namespace
}  // namespace iondril
