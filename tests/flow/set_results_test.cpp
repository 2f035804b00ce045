#include "flow/set_results.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chem/marks.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Numbered;
using testing::Rig;

constexpr int kF = marks::kFullMark;

struct ResultsRig : Rig {
  explicit ResultsRig(int count = 2, bool quiz = false) {
    LoadData();
    s.fontSubscripts = true;
    con.SetPrintScreenEnabled(false);  // as after start-up
    s.settings.positiveKind = PositiveKind::kTwoState;
    s.settings.questionType = QuestionType::kBoth;
    s.settings.negativeKind = NegativeKind::kAll;
    s.settings.mix = Mix::kFormulasToNames;
    s.settings.quiz = quiz;
    s.settings.questionCount = count;
    for (int i = 1; i <= count; ++i) {
      s.ledger.questionText[i] = "NaCl";
      s.ledger.firstAnswer[i] = "sodium chloride";
    }
  }
};

TEST(SetResults, ScoreLines) {
  struct ScoreCase {
    int marks, count;
    const char* percentageLine;
  };
  const ScoreCase cases[] = {
      {3 * kF, 4, "you tried.  That's  75 %."},    {5 * kF, 8, "you tried.  That's  62.5 %."},
      {5 * kF, 10, "you tried.  That's  50 %."},   {0, 1, "you tried.  That's  0 %."},
      {kF, 3, "you tried.  That's  33.3 %."},      {2 * kF, 3, "you tried.  That's  66.7 %."},
      {10 * kF, 10, "you tried.  That's  100 %."},
  };
  for (const ScoreCase& c : cases) {
    const ScoreLines lines = MakeScoreLines(c.marks, c.count);
    // Out of the full marks of every question of the set.
    EXPECT_EQ(lines.marks,
              Numbered("You got  {} / {} for the {} questions", {c.marks, kF * c.count, c.count}));
    EXPECT_EQ(lines.percentage, c.percentageLine);
    EXPECT_EQ(lines.prompt, "Want to REVIEW these QUESTIONS (Y/N)? ");
  }
}

// The percentage to one decimal, rounded in single precision.
TEST(SetResults, ScorePercentage) {
  const std::pair<float, float> cases[] = {
      {0.75f, 75.0f}, {0.475f, 47.5f}, {1.0f / 3, 33.3f}, {11.0f / 12, 91.7f}, {0.0f, 0.0f}};
  for (const auto& [ratio, percentage] : cases)
    EXPECT_FLOAT_EQ(ScorePercentage(ratio), percentage) << ratio;
}

TEST(SetResults, EndOfPracticeSetOffersOrForcesTheReview) {
  struct EndCase {
    int marks, count;
    std::string key;
    bool review;
  };
  const EndCase cases[] = {
      {7 * kF, 10, "n", false},    {7 * kF, 10, "y", true},
      {7 * kF, 10, "Y", false},    {5 * kF, 10, "n", false},  // one half
      {5 * kF - 1, 10, "n", true},                            // a mark below it
      {0, 1, "n", true},           {6 * kF, 10, KeyText(kScanDown), false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.marks) + "/" + std::to_string(kF * c.count) + " key " + c.key);
    ResultsRig rig(c.count);
    rig.s.ledger.totalMarks = c.marks;
    rig.term.Press(c.key);
    Next next = Next::kEnd;
    const bool stopped = rig.Run([&] { next = EndOfSet(rig.s); });
    // The review list waits for Enter, where the script runs out.
    EXPECT_EQ(stopped, c.review);
    EXPECT_EQ(rig.Text(3, 1, 30) == "The QUESTIONS asked and their ", c.review);
    if (!c.review) {
      EXPECT_EQ(next, Next::kMenus);
      EXPECT_EQ(rig.Text(9, 60, 16), " PERIODIC TABLE ");  // the backdrop again
    }
    EXPECT_FLOAT_EQ(rig.s.ledger.successRatio, static_cast<float>(c.marks) / (kF * c.count));
  }
}

TEST(SetResults, ScoreWindow) {
  ResultsRig rig(10);
  rig.s.ledger.totalMarks = 7 * kF;
  ASSERT_TRUE(rig.Run([&] { EndOfSet(rig.s); }));  // stops at the review prompt
  EXPECT_EQ(rig.Text(3, 4, 41), "┌───────────────────────────────────────┐");
  EXPECT_EQ(rig.Text(4, 4, 41),
            Numbered("│ You got  {} / {} for the 10 questions │", {7 * kF, 10 * kF}));
  EXPECT_EQ(rig.Text(6, 6, 25), "you tried.  That's  70 %.");
  EXPECT_EQ(rig.Text(8, 6, 38), "Want to REVIEW these QUESTIONS (Y/N)? ");
  EXPECT_EQ(rig.Text(9, 4, 41), "└───────────────────────────────────────┘");
  EXPECT_EQ(rig.At(6, 6), (Cell{'y', kBrightWhite, kCyan}));
  EXPECT_EQ(rig.At(5, 45).fg, kDarkGrey);
  EXPECT_EQ(rig.Text(1, 50, 8), "BINARIUM");  // over the backdrop
}

TEST(SetResults, ReviewPromptIgnoresKeysTypedBefore) {
  ResultsRig rig(10);
  rig.s.ledger.totalMarks = 7 * kF;  // no review forced
  rig.term.TypeAhead({"x", "y"});
  rig.term.Press("n");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('x'));  // "y" is waiting when the set ends
  Next next = Next::kEnd;
  ASSERT_FALSE(rig.Run([&] { next = EndOfSet(rig.s); }));
  EXPECT_EQ(next, Next::kMenus);
}

TEST(SetResults, EndOfQuizSetGoesToTheExit) {
  ResultsRig rig(2, true);
  Next next = Next::kEnd;
  ASSERT_FALSE(rig.Run([&] { next = EndOfSet(rig.s); }));
  EXPECT_EQ(next, Next::kExitQuestion);
  EXPECT_EQ(rig.Text(9, 60, 16), " PERIODIC TABLE ");
  EXPECT_EQ(rig.Text(4, 4, 1), " ");  // no score window
}

TEST(SetResults, QuizPauseWaitsForSpaceOrEsc) {
  struct PauseCase {
    std::vector<std::string> keys;
    bool goOn;
  };
  const PauseCase cases[] = {
      {{" "}, true},
      {{"\x1b"}, false},
      {{"a", "\r", KeyText(kScanDown), KeyText(32) /* Alt+D: its scan code is a blank */, " "},
       true},
      {{"q", "\x1b"}, false},
  };
  for (const PauseCase& c : cases) {
    ResultsRig rig(2, true);
    for (const auto& key : c.keys) rig.term.Press(key);
    bool goOn = !c.goOn;
    ASSERT_FALSE(rig.Run([&] { goOn = QuizPause(rig.s); }));
    EXPECT_EQ(goOn, c.goOn);
    EXPECT_EQ(rig.term.Beeps(), 0);
    EXPECT_TRUE(rig.term.ScriptEmpty());
  }
}

TEST(SetResults, QuizPauseWindowAndDrainedKeys) {
  ResultsRig rig(2, true);
  rig.term.TypeAhead({"x", "\x1b"});
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('x'));  // Esc is waiting when the pause starts
  ASSERT_TRUE(rig.Run([&] { QuizPause(rig.s); }));
  EXPECT_EQ(rig.Text(8, 12, 40), "┌──────────────────────────────────────┐");
  EXPECT_EQ(rig.Text(9, 12, 40), "│Take a few moments to WRITE the answer│");
  EXPECT_EQ(rig.Text(11, 12, 40), "│down on a piece of paper.             │");
  EXPECT_EQ(rig.Text(12, 12, 40), "└──────────────────────────────────────┘");
  EXPECT_EQ(rig.At(11, 13), (Cell{'d', kBrightWhite, kCyan}));
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBlue);
}

TEST(ReviewList, PracticeListLayout) {
  ResultsRig rig(10);
  SetLedger& l = rig.s.ledger;
  l.totalMarks = 27;
  l.questionText[1] = "Fe2(SO4)3";
  l.firstAnswer[1] = "*iron(III) sulfate";
  l.secondAnswer[1] = "ferric sulfate";
  rig.term.Press("\r");
  ASSERT_FALSE(rig.Run([&] { ShowReviewList(rig.s); }));

  EXPECT_EQ(rig.Row(1),
            " KIND 2) MULTI OXIDATION STATES    TYPE 3) RN and OUS/IC Evaluate RN and OUS/IC ");
  EXPECT_EQ(rig.Row(2),
            " KIND 6) ALL- 1),2),3),4) AND 5)   MIX  2) FORMULAS to NAMES ONLY               ");
  EXPECT_EQ(rig.At(1, 1), (Cell{' ', kBrightWhite, kRed}));
  EXPECT_EQ(rig.At(2, 80).bg, kRed);
  EXPECT_EQ(rig.Row(3),
            "The QUESTIONS asked and their correct ANSWERS are: (Those *HI-LITED had errors!)");
  EXPECT_EQ(rig.At(3, 58).fg, kBrightWhite);
  EXPECT_EQ(rig.At(3, 59), (Cell{'*', kYellow, kBlue}));
  EXPECT_EQ(rig.At(3, 67).fg, kYellow);
  EXPECT_EQ(rig.At(3, 68).fg, kBrightWhite);

  // Question 1: starred, so both answer rows in yellow; the digits as subscripts.
  EXPECT_EQ(rig.Text(5, 1, 60), " 1 Fe₂(SO₄)₃ ............................ *iron(III) sulfate");
  EXPECT_EQ(rig.Text(6, 44, 14), "ferric sulfate");
  EXPECT_EQ(rig.At(5, 4), (Cell{'F', kLightGrey, kBlue}));
  EXPECT_EQ(rig.At(5, 43), (Cell{'*', kYellow, kBlue}));
  EXPECT_EQ(rig.At(6, 44).fg, kYellow);
  // Question 2 is not starred; question 10 starts in column 1.
  EXPECT_EQ(rig.Text(7, 1, 57), " 2 NaCl ................................. sodium chloride");
  EXPECT_EQ(rig.At(7, 43), (Cell{'s', kLightGrey, kBlue}));
  EXPECT_EQ(rig.Text(23, 1, 8), "10 NaCl ");
  EXPECT_EQ(rig.Row(25), Numbered(" TOTAL MARKS = 27 / {} for 10 questions  Check your answers, "
                                  "then press <ENTER> ",
                                  {10 * kF}));
  EXPECT_EQ(rig.At(25, 1), (Cell{' ', kBrightWhite, kCyan}));
  EXPECT_EQ(rig.At(25, 40).bg, kBlue);
  EXPECT_EQ(rig.At(25, 41), (Cell{' ', kBrightWhite, kRed}));
  EXPECT_EQ(rig.At(25, 73), (Cell{'<', kYellow, kRed}));
  EXPECT_FALSE(rig.con.PrintScreenEnabled());
}

TEST(ReviewList, LongTextsAreCutAndLoseTheirDots) {
  struct LengthCase {
    size_t length;  // of the question text as recorded
    size_t kept;
    size_t dots;
  };
  const LengthCase cases[] = {{36, 36, 1}, {37, 37, 0}, {39, 38, 0}};
  for (const LengthCase& c : cases) {
    SCOPED_TRACE("question of " + std::to_string(c.length));
    ResultsRig rig(1);
    SetLedger& l = rig.s.ledger;
    l.questionText[1] = std::string(c.length - 1, 'x') + "Z";
    l.firstAnswer[1] = std::string(40, 'f');
    l.secondAnswer[1] = std::string(40, 's');
    rig.term.Press("\r");
    ASSERT_FALSE(rig.Run([&] { ShowReviewList(rig.s); }));
    EXPECT_EQ(l.questionText[1].size(), c.kept);  // the cut is stored
    EXPECT_EQ(l.firstAnswer[1], std::string(38, 'f'));
    EXPECT_EQ(l.secondAnswer[1], std::string(37, 's'));
    const std::string row = rig.Row(5);
    EXPECT_EQ(row.substr(3, c.kept), l.questionText[1]);
    EXPECT_EQ(row.substr(3 + c.kept, 1 + c.dots), " " + std::string(c.dots, '.'));
    EXPECT_EQ(row.substr(42), std::string(38, 'f'));
    EXPECT_EQ(rig.Row(6).substr(43), std::string(37, 's'));
  }
}

TEST(ReviewList, QuizListHasNoNoteAndNoTotal) {
  ResultsRig rig(3, true);
  rig.term.Press("\r");
  ASSERT_FALSE(rig.Run([&] { ShowReviewList(rig.s); }));
  EXPECT_EQ(rig.Text(3, 51, 30), " " + std::string(29, ' '));
  EXPECT_EQ(rig.Text(25, 1, 40), std::string(40, ' '));
  EXPECT_EQ(rig.At(25, 1).bg, kBlue);
  EXPECT_EQ(rig.Text(25, 41, 40), " Check your answers, then press <ENTER> ");
}

TEST(ReviewList, PrintingRedrawsInTwoLineModeOnce) {
  struct PrintCase {
    const char* what;
    bool font;
    std::vector<std::string> keys;
    int beeps;
  };
  const PrintCase cases[] = {
      {"font mode, p twice", true, {"p", "p"}, 0},
      {"two-line mode, p", false, {"p"}, 0},
      {"capital P and other keys beep", true, {"P", "x", KeyText(kScanAltF1 + 8)}, 3},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsRig rig(1);
    rig.s.fontSubscripts = c.font;
    rig.s.ledger.questionText[1] = "CaCl2";
    for (const auto& key : c.keys) rig.term.Press(key);
    rig.term.Press("\r");
    // How the list stands when Enter arrives, every earlier key acted on.
    bool printScreen = false;
    int beeps = 0;
    std::string formula, subscripts;
    rig.term.OnKey([&](const std::string& key) {
      if (key != "\r") return;
      printScreen = rig.con.PrintScreenEnabled();
      beeps = rig.term.Beeps();
      formula = rig.Text(5, 4, 5);
      subscripts = rig.Text(6, 8, 1);
    });
    ASSERT_FALSE(rig.Run([&] { ShowReviewList(rig.s); }));
    const bool printing = c.keys[0] == "p";
    EXPECT_EQ(printScreen, printing);
    EXPECT_EQ(beeps, c.beeps);
    // Printing shows the subscripts on the row below.
    const bool twoLine = printing || !c.font;
    EXPECT_EQ(formula, twoLine ? "CaCl " : "CaCl₂");
    EXPECT_EQ(subscripts, twoLine ? "2" : " ");

    // Enter blocks Print Screen again and puts the mode back.
    EXPECT_FALSE(rig.con.PrintScreenEnabled());
    EXPECT_EQ(rig.s.fontSubscripts, c.font);
    // The next review list starts in it and leaves it as it is.
    rig.term.OnKey(nullptr);
    rig.term.Press("\r");
    ASSERT_FALSE(rig.Run([&] { ShowReviewList(rig.s); }));
    EXPECT_EQ(rig.Text(5, 4, 5), c.font ? "CaCl₂" : "CaCl ");
    EXPECT_EQ(rig.s.fontSubscripts, c.font);
  }
}

}  // namespace
}  // namespace iondril
