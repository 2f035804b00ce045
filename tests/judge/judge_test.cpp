#include "judge/judge.h"

#include <gtest/gtest.h>

#include <string>

#include "chem/help_level.h"
#include "chem/marks.h"
#include "flow/practice_loop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/questions.h"
#include "support/rig.h"

namespace iondril {
namespace {

using marks::kFullMark;
using marks::kSecondTryMark;
using marks::kSpecialHelpCost;
using marks::kWrongAnswerCost;
using testing::KeyText;
using testing::Line;
using testing::Rig;
using testing::Shown;

const std::array<std::string, 4> kIronThree = {"iron(III) sulfate", "", "ferric sulfate", ""};

// The help level in single precision: 0.7 is the float nearest to 0.7, so
// seven tenths of the marks is not below it.
struct LevelCase {
  int totalMarks;
  int itemMark;
  int asked;
  bool namesIons;    // below 0.5
  bool givesHints;   // below 0.7
  bool hidesNumber;  // above 0.69
};

TEST(HelpLevel, SinglePrecisionBoundaries) {
  const LevelCase cases[] = {
      {0, kFullMark, 2, false, true, false},            // the item mark counts: 0.5, not below
      {0, kFullMark, 4, true, true, false},             // a quarter
      {7 * kFullMark, 0, 10, false, false, true},       // 0.7: not below 0.7
      {7 * kFullMark - 2, 2, 10, false, false, true},   // the item mark counts: 0.7 again
      {7 * kFullMark, -2, 10, false, false, true},      // a negative item mark counts as 0
      {70 * kFullMark - 1, 0, 100, false, true, true},  // a mark short of 0.7: above 0.69
      {7, 0, 10, true, true, false},
  };
  for (const LevelCase& c : cases) {
    const float ratio = RatioWithItemMark(c.totalMarks, c.itemMark, c.asked);
    SCOPED_TRACE(std::to_string(c.totalMarks) + " + " + std::to_string(c.itemMark) + " of " +
                 std::to_string(kFullMark * c.asked));
    EXPECT_EQ(ratio < kHelpNamesBelow, c.namesIons);
    EXPECT_EQ(ratio < kHelpHintsBelow, c.givesHints);
    EXPECT_EQ(ratio > kHelpNumeralAbove, c.hidesNumber);
  }
}

// A NAME question on iron(III) sulfate on the practice screen, after the
// editor has returned the first answer (reference row 2, column 11).
class JudgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session& s = rig.s;
    s.palette = ScreenPalette::For(true);
    s.settings.questionType = QuestionType::kBoth;
    s.ledger.asked = 1;
    s.ledger.firstAnswer[1] = "iron(III) sulfate";
    s.ledger.secondAnswer[1] = "ferric sulfate";
    QuestionRecord& q = s.question;
    q.direction = Direction::kNameAsked;
    q.stateSelector = kUpperState;
    q.accepted = kIronThree;
    q.formula = "Fe2(SO4)3";
    q.itemMark = kFullMark;
    DrawQuestionScreen(s);
    s.window.row = 2;
    s.window.col = 11;
  }

  // Runs `step` with the keys; true when they ran out before it returned.
  template <class Step>
  bool With(const std::string& keys, Step&& step) {
    // Each character is one key press. Function keys are not characters, so tests that need F1 or
    // F4 press them through the terminal directly.
    for (char c : keys) rig.term.Press(std::string(1, c));
    return rig.Run(step);
  }

  // Puts the judge where a second answer leaves it.
  void AtSecondTry() {
    rig.s.question.secondTry = true;
    rig.s.question.itemMark = kSecondTryMark;
    rig.s.window.row = 6;
  }

  Rig rig;
};

TEST_F(JudgeTest, RightAnswerBoxAddsTheMarkAndPausesTwoSeconds) {
  rig.s.question.answer = "ferric sulfate";
  rig.s.question.itemMark = 3;
  rig.s.ledger.totalMarks = 8;
  rig.s.ledger.asked = 4;
  ASSERT_FALSE(With("", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.Text(9, 30, 19), "┌─────────────────┐");
  EXPECT_EQ(rig.Text(10, 30, 19), "│ YOU'RE RIGHT!!! │");
  EXPECT_EQ(rig.Text(11, 30, 19), "└─────────────────┘");
  EXPECT_EQ(rig.At(10, 30), Shown(kBoxVertical, 15, 4));
  EXPECT_EQ(rig.At(10, 32), Shown('Y', kYellow + kBlink, 4));
  EXPECT_EQ(rig.At(10, 48), Shown(kBoxVertical, 15, 4));
  EXPECT_EQ(rig.s.ledger.totalMarks, 11);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, 11.0f / (4 * kFullMark));
  EXPECT_EQ(rig.term.Clock(), 2.0);
  EXPECT_EQ(rig.con.Fg(), 7);
  EXPECT_EQ(rig.con.Bg(), 1);
}

TEST_F(JudgeTest, RightAnswerWithNoMarkLeftAddsNothing) {
  rig.s.question.answer = "iron(III) sulfate";
  rig.s.question.itemMark = -1;
  rig.s.ledger.totalMarks = kFullMark;
  rig.s.ledger.asked = 2;
  AtSecondTry();
  rig.s.question.itemMark = -1;
  ASSERT_FALSE(With("", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.Text(14, 30, 5), "│ YOU");  // below the second answer
  EXPECT_EQ(rig.s.ledger.totalMarks, kFullMark);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, 0.5f);
  EXPECT_TRUE(rig.s.question.secondTry);  // a right second answer leaves it set
}

TEST_F(JudgeTest, KeyThatEndsThePauseStaysForTheNextReader) {
  rig.s.question.answer = "ferric sulfate";
  ASSERT_FALSE(With("x", [&] { ShowRightAnswer(rig.s); }));
  // The key was waiting before the pause began, so no time passes. The pause looks at the key
  // without taking it, which is why the poll below still finds it.
  EXPECT_EQ(rig.term.Clock(), 0.0);
  EXPECT_EQ(rig.con.PollKey(), Key::Character('x'));
}

TEST_F(JudgeTest, FirstWrongAnswerShowsTheAnalysisUntilEnter) {
  rig.s.question.answer = "iron sulfate";
  ASSERT_TRUE(With("ab", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.Text(9, 15, 35), " That's not correct! Try it again. ");
  EXPECT_EQ(rig.At(9, 15), Shown(' ', 4, 7));
  EXPECT_EQ(rig.Text(11, 11, 60), "┌ RESPONSE ANALYSIS -Check the following: " + Line(17) + "┐");
  EXPECT_EQ(rig.At(11, 12).fg, kYellow);
  EXPECT_EQ(rig.At(11, 12).bg, kCyan);
  EXPECT_EQ(rig.Text(23, 11, 60), "└" + Line(26) + " Study this, then press <ENTER> ┘");
  EXPECT_EQ(rig.Text(17, 12, 58), std::string(58, ' '));
  EXPECT_EQ(rig.At(17, 12).bg, kCyan);
  EXPECT_EQ(rig.term.Beeps(), 2);  // every key but Enter
  EXPECT_EQ(rig.s.question.itemMark, kSecondTryMark);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, static_cast<float>(kSecondTryMark) / kFullMark);
}

TEST_F(JudgeTest, FirstWrongAnswerOnAMonochromeDisplay) {
  rig.s.palette = ScreenPalette::For(false);
  rig.s.question.answer = "iron sulfate";
  ASSERT_TRUE(With("", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.At(9, 16), Shown('T', 0, 7));
  EXPECT_EQ(rig.At(12, 71).bg, 7);  // no shadow right of the analysis window
}

TEST_F(JudgeTest, EnterAfterTheAnalysisPreparesTheSecondTry) {
  rig.s.question.answer = "iron sulfate";
  ASSERT_FALSE(With("\r", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_TRUE(rig.s.question.secondTry);
  // The second answer is typed four rows below the first and one column further left, where the
  // editor is to start.
  EXPECT_EQ(rig.s.window.row, 6);
  EXPECT_EQ(rig.s.window.col, 10);
  // The analysis is gone: the question window's rows 11-13 are empty, its
  // bottom edge is redrawn with the backdrop under it, and the "not correct"
  // line above is untouched.
  for (int row = 11; row <= 13; ++row) {
    EXPECT_EQ(rig.Text(row, 10, 46), "│" + std::string(44, ' ') + "│") << row;
  }
  EXPECT_EQ(rig.Text(14, 10, 46), "└" + Line(18) + " Use ← → BkSp Del to EDIT ┘");
  EXPECT_EQ(rig.Text(9, 15, 35), " That's not correct! Try it again. ");
  EXPECT_EQ(rig.At(16, 1), Shown(kBoxTeeRight, 0, 7));
  EXPECT_EQ(rig.At(24, 13), Shown(kBoxBottomLeft, 0, 7));  // where the shadow was
  EXPECT_EQ(rig.con.Fg(), 7);
  EXPECT_EQ(rig.con.Bg(), 1);
}

TEST_F(JudgeTest, SecondWrongAnswerShowsTheCorrectAnswerUntilEnter) {
  AtSecondTry();
  rig.s.ledger.asked = 10;
  rig.s.ledger.totalMarks = 7 * kFullMark;  // 0.7 after this question: no special help by itself
  rig.s.ledger.firstAnswer[10] = "iron(III) sulfate";
  rig.s.ledger.secondAnswer[10] = "ferric sulfate";
  rig.s.question.answer = "iron(II) sulfate";
  ASSERT_FALSE(With("x\r", [&] { JudgeNameAnswer(rig.s); }));
  EXPECT_FALSE(rig.s.question.secondTry);
  EXPECT_EQ(rig.Text(13, 12, 25), " That's STILL incorrect! ");
  EXPECT_EQ(rig.At(13, 12), Shown(' ', 4, 7));
  EXPECT_EQ(rig.Text(14, 29, 8), "────────");
  EXPECT_EQ(rig.Text(13, 37, 42), "┌ The NAME should have been: " + Line(12) + "┐");
  EXPECT_EQ(rig.Text(15, 39, 17), "iron(III) sulfate");
  EXPECT_EQ(rig.At(15, 39), Shown('i', 15, 4));
  EXPECT_EQ(rig.Text(16, 40, 14), "ferric sulfate");
  EXPECT_EQ(rig.Text(18, 37, 42), "└" + Line(8) + " Study this, then press <ENTER> ┘");
  EXPECT_NE(rig.Text(15, 2, 17), " F4 SPECIAL HELP ");
  EXPECT_EQ(rig.s.question.itemMark, kSecondTryMark - kWrongAnswerCost);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, 0.7f);
  EXPECT_EQ(rig.term.Beeps(), 1);
}

TEST_F(JudgeTest, SecondWrongFormulaOnAMonochromeDisplay) {
  rig.s.palette = ScreenPalette::For(false);
  AtSecondTry();
  rig.s.ledger.asked = 10;
  rig.s.ledger.totalMarks = 9 * kFullMark;
  rig.s.ledger.firstAnswer[10] = "Fe2(SO4)3";
  rig.s.ledger.secondAnswer[10] = "";
  QuestionRecord& q = rig.s.question;
  q.direction = Direction::kFormulaAsked;
  q.answer = "FeSO4";
  ASSERT_TRUE(With("", [&] { HandleWrongAnswer(rig.s); }));
  EXPECT_EQ(rig.At(13, 12), Shown(' ', 0, 7));
  EXPECT_EQ(rig.Text(13, 37, 42), "┌ The FORMULA should have been: " + Line(9) + "┐");
  EXPECT_EQ(rig.At(15, 49), Shown('F', 15, 4));  // a formula stands ten columns further in
  EXPECT_EQ(rig.At(15, 48), Shown(' ', 15, 4));
  EXPECT_EQ(rig.At(14, 79).bg, 7);  // no shadow
}

// Whether the special help opens by itself after the second wrong answer.
struct AutomaticCase {
  int totalMarks;
  int asked;
  bool automatic;
};

TEST_F(JudgeTest, SpecialHelpOpensByItselfBelowSevenTenths) {
  const AutomaticCase cases[] = {
      {7 * kFullMark, 10, false}, {7 * kFullMark - 1, 10, true}, {6 * kFullMark, 9, true}};
  for (const AutomaticCase& c : cases) {
    SetUp();
    AtSecondTry();
    rig.s.ledger.totalMarks = c.totalMarks;
    rig.s.ledger.asked = c.asked;
    rig.s.question.answer = "iron(II) sulfate";
    rig.term.ResetBeeps();
    rig.term.PressExtended(kScanF4);
    rig.term.PressExtended(kScanF4);
    ASSERT_TRUE(rig.Run([&] { JudgeNameAnswer(rig.s); }));
    SCOPED_TRACE(std::to_string(c.totalMarks) + " of " + std::to_string(kFullMark * c.asked));
    // F4 shows the special help once: by itself below 0.7, else on the first
    // key; every F4 after that only beeps.
    EXPECT_EQ(rig.Text(15, 2, 17), " F4 SPECIAL HELP ");
    EXPECT_EQ(rig.Text(13, 37, 5), "┌ The");  // the correct answer is drawn again over it
    EXPECT_EQ(rig.s.question.itemMark, kSecondTryMark - kWrongAnswerCost - kSpecialHelpCost);
    EXPECT_EQ(rig.term.Beeps(), c.automatic ? 2 : 1);
  }
}

TEST_F(JudgeTest, F1OverTheCorrectAnswerShowsTheMarksAndBeeps) {
  AtSecondTry();
  // All 4 marks of one question give a ratio of 1, so the special help stays closed and F1 is the
  // first thing to appear over the answer.
  rig.s.ledger.totalMarks = 4;
  rig.s.ledger.asked = 1;
  rig.s.question.answer = "iron(II) sulfate";
  rig.term.PressExtended(kScanF1);
  ASSERT_TRUE(rig.Run([&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.Text(20, 39, 29), " F1 KIND, TYPE, KIND and MIX ");
  EXPECT_EQ(rig.term.Beeps(), 1);
}

TEST_F(JudgeTest, SecondWrongAnswerRedrawsAPinnedSettingsWindow) {
  AtSecondTry();
  rig.s.ledger.f1Pinned = true;
  rig.s.ledger.totalMarks = 9 * kFullMark;
  rig.s.ledger.asked = 10;
  rig.s.question.answer = "iron(II) sulfate";
  ASSERT_TRUE(rig.Run([&] { JudgeNameAnswer(rig.s); }));
  EXPECT_EQ(rig.Text(25, 39, 13), " ITEM MARK = ");
  EXPECT_EQ(rig.Text(25, 52, 1), "0");
}

}  // namespace
}  // namespace iondril
