// An ion added to the data file, with nothing else changed, either works in
// every part of the drill (it is drawn, shown in F3, named and judged) or
// stops the start with a message that names it: arsenate and silicate, each
// added to the oxy-acid ions of a small stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chem/chem_fixture.h"
#include "chem/drill_data.h"
#include "chem/marks.h"
#include "chem/names.h"
#include "chem/question_generation.h"
#include "help/ion_reference.h"
#include "judge/judge.h"
#include "screen/palette.h"
#include "support/questions.h"
#include "support/rig.h"
#include "support/small_data.h"

namespace iondril {
namespace {

using testing::Question;
using testing::Rig;
using testing::SeededDraw;
using testing::SmallDataStream;
using testing::WithLineAfter;

// The small stream with `lines` added after phosphate, the last oxy-acid ion.
std::string WithOxyAcidIon(const std::string& lines) {
  return WithLineAfter(SmallDataStream(), "phosphate, PO4, 3", lines);
}

// The stream as the drill takes it; the test fails on a fault.
LoadedData Loaded(const std::string& stream) {
  LoadedData data;
  const LoadStatus status = LoadDrillDataFrom(stream, false, data);
  EXPECT_TRUE(status.IsOk()) << status.Text();
  return data;
}

// The formulas of the questions on `negative` in many sets of the selection.
std::set<std::string> DrawnWith(const IonTables& ions, const std::string& negative,
                                NegativeKind kind) {
  SelectionSettings settings;
  settings.positiveKind = PositiveKind::kBoth;
  settings.negativeKind = kind;
  std::set<std::string> formulas;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SeededDraw draw(seed);
    QuestionRecord q;
    SetLedger ledger;
    for (ledger.asked = 1; ledger.asked <= kMostQuestions; ++ledger.asked) {
      EXPECT_TRUE(GenerateQuestion(q, ledger, settings, ions, std::ref(draw)));
      if (ions.negative[q.negativeIndex].name == negative) formulas.insert(q.formula);
    }
  }
  return formulas;
}

// `answer` to the question, judged as the drill judges it: true when right.
bool JudgedRight(const LoadedData& data, const testing::Compound& compound, Direction direction,
                 const std::string& answer) {
  Rig rig;
  TakeLoadedData(rig.s, data);
  Session& s = rig.s;
  s.palette = ScreenPalette::For(true);
  s.settings.questionType = QuestionType::kBoth;
  s.ledger.asked = 1;
  s.question = Question(s.ions, compound);
  s.question.direction = direction;
  if (direction == Direction::kNameAsked)
    PrepareNameQuestion(s.question, s.ledger, s.settings, s.ions);
  else
    s.question.accepted[0] = s.question.formula;
  s.question.answer = answer;
  rig.term.Press("\r");  // a second try, were the answer wrong
  rig.Run([&] {
    if (direction == Direction::kNameAsked)
      JudgeNameAnswer(s);
    else
      JudgeFormulaAnswer(s);
  });
  return s.ledger.totalMarks == marks::kFullMark;
}

// The rows 17 to 24 of the F3 window of a question on `compound`, in two-line mode.
std::vector<std::string> NegativeWindow(const LoadedData& data, const testing::Compound& compound,
                                        NegativeClass shownClass) {
  Rig rig;
  TakeLoadedData(rig.s, data);
  rig.s.question = Question(rig.s.ions, compound);
  rig.s.question.negativeClass = shownClass;
  ShowNegativeReference(rig.s);
  std::vector<std::string> rows;
  for (int row = 17; row <= 24; ++row) rows.push_back(rig.Row(row));
  return rows;
}

// Whether a row of `rows` holds `text`.
bool Shows(const std::vector<std::string>& rows, const std::string& text) {
  for (const std::string& row : rows)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

TEST(AddedIon, ArsenateIsDrawnNamedJudgedAndShown) {
  const LoadedData data = Loaded(WithOxyAcidIon("arsenate, AsO4, 3"));
  const IonTables& t = data.ions;

  // Drawn, with the oxy-acid ions and with the derivative ions beside them.
  for (NegativeKind kind : {NegativeKind::kOxyAcid, NegativeKind::kDerivative}) {
    const std::set<std::string> drawn = DrawnWith(t, "arsenate", kind);
    EXPECT_GT(drawn.size(), 5u);
    for (const std::string& formula : drawn) EXPECT_NE(formula.find("AsO4"), std::string::npos);
  }

  // Its formulas and names.
  struct Case {
    testing::Compound compound;
    const char* formula;
    const char* stock;
    const char* alternate;
  };
  const Case cases[] = {
      {{"sodium", kSingleState, "arsenate"}, "Na3AsO4", "sodium arsenate", ""},
      {{"calcium", kSingleState, "arsenate"}, "Ca3(AsO4)2", "calcium arsenate", ""},
      {{"iron", kUpperState, "arsenate"}, "FeAsO4", "iron(III) arsenate", ""},
      {{"hydrogen", kSingleState, "arsenate"}, "H3AsO4", "hydrogen arsenate", "arsenic acid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock);
    const QuestionRecord q = Question(t, c.compound);
    EXPECT_EQ(q.formula, c.formula);
    EXPECT_EQ(q.names[0], c.stock);
    EXPECT_EQ(q.names[3], c.alternate);
  }
  EXPECT_EQ(Question(t, {"iron", kUpperState, "arsenate"}).names[2], "ferric arsenate");

  // Judged: the formula and each accepted name are right, a wrong formula is not.
  EXPECT_TRUE(
      JudgedRight(data, {"sodium", kSingleState, "arsenate"}, Direction::kFormulaAsked, "Na3AsO4"));
  EXPECT_FALSE(
      JudgedRight(data, {"sodium", kSingleState, "arsenate"}, Direction::kFormulaAsked, "NaAsO4"));
  EXPECT_TRUE(JudgedRight(data, {"iron", kUpperState, "arsenate"}, Direction::kNameAsked,
                          "ferric arsenate"));
  EXPECT_TRUE(JudgedRight(data, {"hydrogen", kSingleState, "arsenate"}, Direction::kNameAsked,
                          "arsenic acid"));

  // Shown in F3: in the oxy-acid window at a spare place, as the charts were
  // not laid out for it, and as a family of its own in the derivative window.
  const testing::Compound sodiumArsenate{"sodium", kSingleState, "arsenate"};
  EXPECT_TRUE(
      Shows(NegativeWindow(data, sodiumArsenate, NegativeClass::kOxyAcid), "AsO -3 arsenate"));
  const std::vector<std::string> derivative =
      NegativeWindow(data, sodiumArsenate, NegativeClass::kDerivative);
  EXPECT_EQ(derivative[19 - 17].substr(0, 20), "│ AsO -3 arsenate ");  // its -ate row
  const std::vector<std::string> uncharted = UnchartedIons(t);
  EXPECT_EQ(std::count(uncharted.begin(), uncharted.end(),
                       "AsO4 has no place of its own in the F3 oxy-acid chart"),
            1);
}

TEST(AddedIon, SilicateStopsTheStartUnlessItsNameFollows) {
  // Its formula starts with S, so the sulphur rule asks for its other
  // spelling, which for a name without sulf is the name itself.
  const std::string bare = WithOxyAcidIon("silicate, SiO3, 2");
  LoadedData data;
  const LoadStatus status = LoadDrillDataFrom(bare, false, data);
  ASSERT_FALSE(status.IsOk());
  EXPECT_EQ(status.Line(), testing::LineOf(bare, "silicate, SiO3, 2") + 1);
  EXPECT_NE(status.Message().find("silicate (SiO3), an oxy-acid ion whose formula starts with S"),
            std::string::npos)
      << status.Message();
  EXPECT_NE(status.Message().find("expected \"silicate\""), std::string::npos);

  // With its name after it, silicate works: drawn, named, judged and shown.
  const LoadedData loaded = Loaded(WithOxyAcidIon("silicate, SiO3, 2\nsilicate"));
  const IonTables& t = loaded.ions;
  EXPECT_FALSE(DrawnWith(t, "silicate", NegativeKind::kOxyAcid).empty());
  const QuestionRecord acid = Question(t, {"hydrogen", kSingleState, "silicate"});
  EXPECT_EQ(acid.formula, "H2SiO3");
  EXPECT_EQ(acid.names[3], "silicic acid");
  EXPECT_EQ(Question(t, {"sodium", kSingleState, "silicate"}).formula, "Na2SiO3");
  EXPECT_TRUE(JudgedRight(loaded, {"calcium", kSingleState, "silicate"}, Direction::kFormulaAsked,
                          "CaSiO3"));
  EXPECT_TRUE(JudgedRight(loaded, {"hydrogen", kSingleState, "silicate"}, Direction::kNameAsked,
                          "silicic acid"));
  EXPECT_TRUE(
      Shows(NegativeWindow(loaded, {"sodium", kSingleState, "silicate"}, NegativeClass::kOxyAcid),
            "SiO -2 silicate"));
}

}  // namespace
}  // namespace iondril
