#include "judge/accepted_answers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chem/formula.h"
#include "chem/names.h"
#include "chem/question_generation.h"
#include "screen/random_source.h"
#include "support/questions.h"
#include "support/rig.h"
#include "support/verdicts.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::Rig;

// Which accepted slots count for a NAME answer.
struct MatchCase {
  const char* label;
  std::array<std::string, 4> accepted;
  StateSelector stateSelector;
  std::string answer;
  bool right;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.label;
}

class NameMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NameMatching, ExactAnswerInAnAcceptedSlot) {
  const MatchCase& c = GetParam();
  QuestionRecord q;
  q.accepted = c.accepted;
  q.stateSelector = c.stateSelector;
  EXPECT_EQ(NameAnswerMatches(q, c.answer), c.right);
}

const std::array<std::string, 4> kIronThree = {"iron(III) sulfate", "", "ferric sulfate", ""};
const std::array<std::string, 4> kHydrogenNitrate = {"hydrogen nitrate", "", "", "nitric acid"};

const MatchCase kMatchCases[] = {
    {"StockName", kIronThree, kUpperState, "iron(III) sulfate", true},
    {"NameOfTheState", kIronThree, kUpperState, "ferric sulfate", true},
    {"CapitalInsideIsWrong", kIronThree, kUpperState, "iron(III) Sulfate", false},
    {"NoTrimming", kIronThree, kUpperState, "iron(III) sulfate ", false},
    {"OtherStateSlotNotRead",
     {"iron(II) sulfate", "ferrous sulfate", "", ""},
     kUpperState,
     "ferrous sulfate",
     false},
    {"AlternateName", kHydrogenNitrate, kSingleState, "nitric acid", true},
    {"MarkedAnswerNeverMatches", kHydrogenNitrate, kSingleState, "nitric acid*", false},
    {"EmptyAnswerIsWrong", kHydrogenNitrate, kSingleState, "", false},
};

INSTANTIATE_TEST_SUITE_P(Table, NameMatching, ::testing::ValuesIn(kMatchCases),
                         [](const auto& tested) { return std::string(tested.param.label); });

// The spelling in force after the name judge has read an answer.
struct SpellingCase {
  const char* answer;
  bool sulphurBefore;
  bool sulphurAfter;
};

TEST(SulfurSpelling, FollowsTheAnswer) {
  const SpellingCase cases[] = {
      {"iron(III) sulfate", false, false},
      {"iron(III) sulphate", false, true},
      {"iron(III) sulfate", true, false},
      {"iron(III) sulphate", true, true},
      {"sulfate sulphate", true, true},  // switched twice
      {"sulfate sulphate", false, true},
      {"iron(III) Sulphate", false, false},  // "sul" is not found
  };
  for (const SpellingCase& c : cases) {
    SCOPED_TRACE(std::string(c.answer) + (c.sulphurBefore ? " with sulphur" : " with sulfur"));
    Rig rig;
    rig.LoadData(true);
    IonTables& ions = rig.s.ions;
    const int sulfur = ions.positiveSulphur[1].entry;
    QuestionRecord& q = rig.s.question;
    q = testing::Question(ions, {"iron", kUpperState, "sulfate"});
    rig.s.ledger.asked = 1;
    FillAcceptedNames(q, ions, QuestionType::kBoth);
    if (c.sulphurBefore) RespellSulfur(ions, q, rig.s.ledger, QuestionType::kBoth);
    ASSERT_EQ(ions.positive[sulfur].name, c.sulphurBefore ? "sulphur" : "sulfur");

    AdoptSulfurSpelling(ions, q, rig.s.ledger, QuestionType::kBoth, c.answer);
    EXPECT_EQ(ions.positive[sulfur].name, c.sulphurAfter ? "sulphur" : "sulfur");
    EXPECT_EQ(q.accepted[0], c.sulphurAfter ? "iron(III) sulphate" : "iron(III) sulfate");
  }
}

std::vector<std::string> Texts(const std::vector<KeyAnswer>& answers) {
  std::vector<std::string> texts;
  for (const KeyAnswer& a : answers) texts.push_back(a.text);
  return texts;
}

// The question on a compound, prepared as the drill asks it in `direction`.
QuestionRecord Prepared(const testing::Compound& compound, QuestionType type, Direction direction) {
  const IonTables& ions = BuiltInIons();
  QuestionRecord q = testing::Question(ions, compound);
  q.direction = direction;
  SetLedger ledger;
  ledger.asked = 1;
  SelectionSettings settings;
  settings.questionType = type;
  if (direction == Direction::kNameAsked) PrepareNameQuestion(q, ledger, settings, ions);
  return q;
}

// The key of a question: the review's answers first, then every other name of
// the TYPE and both spellings, or the formula in each acetate form.
struct KeyCase {
  testing::Compound compound;
  int type;
  Direction direction;
  std::vector<std::string> answers;
};

TEST(AcceptedAnswers, EveryNameOfTheTypeInBothSpellingsAndEveryAcetateForm) {
  constexpr Direction kName = Direction::kNameAsked;
  constexpr Direction kFormula = Direction::kFormulaAsked;
  const KeyCase cases[] = {
      {{"carbon", kUpperState, "sulfide"},
       3,
       kName,
       {"carbon(IV) sulfide", "carbonic sulfide", "carbon disulfide", "carbon(IV) sulphide",
        "carbonic sulphide", "carbon disulphide"}},
      // One method only: no prefix name, and no name of the other method.
      {{"carbon", kUpperState, "sulfide"}, 1, kName, {"carbon(IV) sulfide", "carbon(IV) sulphide"}},
      {{"carbon", kUpperState, "sulfide"}, 5, kName, {"carbonic sulfide", "carbonic sulphide"}},
      {{"sulfur", kLowerState, "oxide"},
       4,
       kName,
       {"sulfur(IV) oxide", "sulfurous oxide", "sulfur dioxide", "sulphur(IV) oxide",
        "sulphurous oxide", "sulphur dioxide"}},
      {{"iron", kUpperState, "chloride"}, 2, kName, {"iron(III) chloride", "ferric chloride"}},
      // Hydrogen has its acid name in every TYPE.
      {{"hydrogen", kSingleState, "oxide"}, 1, kName, {"hydrogen oxide", "water"}},
      {{"hydrogen", kSingleState, "sulfate"},
       5,
       kName,
       {"hydrogen sulfate", "sulfuric acid", "hydrogen sulphate", "sulphuric acid"}},
      {{"hydrogen", kSingleState, "nitride"}, 3, kName, {"hydrogen nitride"}},
      {{"sodium", kSingleState, "thiocyanate"}, 3, kName, {"sodium thiocyanate"}},
      {{"calcium", kSingleState, "acetate"},
       3,
       kFormula,
       {"Ca(CH3CO2)2", "Ca(CH3COO)2", "Ca(C2H3O2)2"}},
      {{"iron", kUpperState, "sulfate"}, 3, kFormula, {"Fe2(SO4)3"}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.compound.positive + " " + c.compound.negative + " TYPE " +
                 std::to_string(c.type));
    const QuestionType type = testing::Type(c.type);
    const QuestionRecord q = Prepared(c.compound, type, c.direction);
    EXPECT_EQ(Texts(AcceptedAnswers(q, BuiltInIons(), type)), c.answers);
  }
}

// Every name the drill could make of the question's two ions, in both
// spellings, and the formula in every acetate form: the texts a student might
// give that are built from the right ions.
std::set<std::string> Candidates(const QuestionRecord& q, QuestionType type) {
  std::set<std::string> texts;
  IonTables ions = BuiltInIons();
  QuestionRecord record = q;
  SetLedger ledger;
  for (int spelling = 0; spelling < 2; ++spelling) {
    const PositiveIon& pos = ions.positive[q.positiveIndex];
    const NegativeIon& neg = ions.negative[q.negativeIndex];
    texts.insert(pos.name + " " + neg.name);
    for (int state = kLowerState; state <= kUpperState; ++state) {
      std::string numeral = pos.charge[state];
      MakeRomanNumeral(numeral);
      if (!numeral.empty()) texts.insert(pos.name + numeral + " " + neg.name);
      const std::string& variant = NameInState(pos, static_cast<StateSelector>(state));
      if (!variant.empty()) texts.insert(variant + " " + neg.name);
    }
    for (int count = 1; count <= 6; ++count)
      texts.insert(MakePrefixName(pos.name, neg.name, count));
    std::string acid;
    MakeAcidName(ions, neg.name, neg.formula, acid);
    if (!acid.empty()) texts.insert(acid);
    RespellSulfur(ions, record, ledger, type);
  }
  texts.insert("water");
  const std::string& tableForm = BuiltInIons().negative[BuiltInIons().acetateEntry].formula;
  texts.insert(q.formula);
  const size_t at = q.formula.find(tableForm);
  for (int k = 1; k <= 2 && at != std::string::npos; ++k) {
    std::string other = q.formula;
    other.replace(at, tableForm.size(), BuiltInIons().acetateFormulas[k]);
    texts.insert(other);
  }
  return texts;
}

// For questions of every selection, the judge takes every answer of the key
// and none of the other names and forms of the same ions, whatever spelling
// and acetate form are in force.
TEST(AcceptedAnswers, TheJudgeTakesTheKeyAndNothingElseOfTheSameIons) {
  const IonTables& fresh = BuiltInIons();
  for (int pk = 1; pk <= 3; ++pk) {
    for (int line = 1; line <= 5; ++line) {
      for (int nk = 1; nk <= 6; ++nk) {
        SelectionSettings settings;
        settings.positiveKind = OnMenuLine<PositiveKind>(pk);
        settings.questionType = pk == 1 ? QuestionType::kBoth : testing::Type(line);
        settings.negativeKind = OnMenuLine<NegativeKind>(nk);
        RandomSource source(static_cast<std::uint32_t>(pk * 100 + line * 10 + nk));
        const RandomDraw random = [&source] { return source.Next(); };
        QuestionRecord q;
        SetLedger ledger;
        StartSetRecord(ledger, q);
        for (int i = 0; i < kMostQuestions; ++i) {
          NumberNextQuestion(ledger, q);
          ASSERT_TRUE(GenerateQuestion(q, ledger, settings, fresh, random));
          PrepareQuestion(q, ledger, settings, fresh, random);
          const std::vector<std::string> key =
              Texts(AcceptedAnswers(q, fresh, settings.questionType));
          ASSERT_FALSE(key.empty());
          for (const std::string& candidate : Candidates(q, settings.questionType)) {
            const bool listed = std::find(key.begin(), key.end(), candidate) != key.end();
            for (const testing::DrillSpelling& spelling : testing::SpellingsFor(q.direction)) {
              EXPECT_EQ(testing::JudgedRight(fresh, q, settings.questionType, spelling, candidate),
                        listed)
                  << "'" << candidate << "' for " << q.formula << ", KIND " << pk << " TYPE "
                  << line << " KIND " << nk << ", with " << testing::Describe(spelling, fresh);
            }
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace iondril
