#include "help/ions_help.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "chem/marks.h"
#include "help/help_fixture.h"
#include "help/ion_reference.h"
#include "screen/backdrop.h"

namespace iondril {
namespace {

using marks::kFullMark;
using marks::kReferenceWindowCost;
using marks::kSpecialHelpCost;
using testing::AskQuestion;
using testing::CellCount;
using testing::Numbered;
using testing::Repeat;
using testing::Rig;

using testing::Compound;

// Iron(III) sulfate asked as a NAME, the editor waiting on the first answer.
void AskIronSulfate(Rig& rig, bool font) {
  rig.LoadData(font);
  AskQuestion(rig, {"iron", kUpperState, "sulfate"});
  rig.s.settings.questionType = QuestionType::kBoth;
}

TEST(SpecialHelp, InteractiveWindow) {
  Rig rig;
  AskIronSulfate(rig, true);
  rig.s.ledger.asked = 2;  // the first question earned nothing: the weak student's help
  ASSERT_TRUE(rig.Run([&] { ShowSpecialHelp(rig.s, false); }));  // waits for a key

  EXPECT_EQ(rig.Text(14, 14, 53), "┌ F4 SPECIAL HELP " + Repeat("─", 34) + "┐");
  EXPECT_EQ(rig.Text(24, 14, 53), "└" + Repeat("─", 19) + " Study this, then press <ENTER> ┘");
  EXPECT_EQ(rig.At(14, 15).fg, kYellow);
  EXPECT_EQ(rig.At(24, 58).fg, kYellow);  // "<ENTER> "
  EXPECT_EQ(rig.Text(16, 16, 31), "POSITIVE ION is iron(III), Fe⁺³");
  EXPECT_EQ(rig.Text(17, 33, 6), "ferric");
  EXPECT_EQ(rig.Text(18, 16, 26), "OXIDATION STATE(S) (+3,+2)");
  EXPECT_EQ(rig.Text(20, 16, 30), "COMPOUND ION is sulfate, SO₄⁻²");
  EXPECT_EQ(rig.Text(22, 16, 20), "OXIDATION STATE (-2)");
  EXPECT_EQ(rig.At(16, 16).fg, kBrightWhite);
  EXPECT_EQ(rig.At(16, 16).bg, kGreen);
  EXPECT_EQ(rig.At(20, 67).fg, kDarkGrey);  // the shadow
  const int left = kFullMark - kSpecialHelpCost;
  EXPECT_EQ(rig.s.question.itemMark, left);
  EXPECT_FLOAT_EQ(rig.s.ledger.successRatio,
                  static_cast<float>(std::max(left, 0)) / (2 * kFullMark));
  EXPECT_FALSE(rig.con.Screen().Cursor().visible);
}

// What the weak-student help adds, by TYPE, direction and success ratio.
TEST(SpecialHelp, WeakStudentHelp) {
  constexpr Direction kName = Direction::kNameAsked;
  constexpr Direction kFormula = Direction::kFormulaAsked;
  struct Case {
    const char* what;
    int type;
    Direction direction;
    int totalMarks, asked;
    std::string positiveLine, methodLine;
  };
  const Case cases[] = {
      {"TYPE 3", 3, kName, 0, 1, "POSITIVE ION is iron(III), Fe+3", "ferric"},
      {"TYPE 1: the numeral only", 1, kName, 0, 1, "POSITIVE ION is iron(III), Fe+3", "      "},
      {"TYPE 5: the OUS/IC name only", 5, kName, 0, 1, "POSITIVE ION is iron, Fe+3     ", "ferric"},
      {"a FORMULA question", 3, kFormula, 0, 1, "POSITIVE ION is iron, Fe+3     ", "      "},
      {"seven tenths is not below 0.7", 3, kName, 7 * kFullMark, 10,
       "POSITIVE ION is iron, Fe+3     ", "      "},
      {"a mark less is", 3, kName, 7 * kFullMark - 1, 10, "POSITIVE ION is iron(III), Fe+3",
       "ferric"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    AskIronSulfate(rig, false);
    rig.s.settings.questionType = testing::Type(c.type);
    rig.s.question.direction = c.direction;
    rig.s.ledger.totalMarks = c.totalMarks;
    rig.s.ledger.asked = c.asked;
    rig.s.question.itemMark = kSpecialHelpCost;  // F4 leaves nothing: the total is the ratio
    ASSERT_TRUE(rig.Run([&] { ShowSpecialHelp(rig.s, false); }));
    EXPECT_EQ(rig.Text(16, 16, 31), c.positiveLine);
    EXPECT_EQ(rig.Text(17, 33, 6), c.methodLine);
  }
}

TEST(SpecialHelp, StatesAndLabels) {
  struct Case {
    const char* what;
    Compound compound;
    std::string positiveLine, methodLine, positiveState, negativeLine, negativeState;
  };
  const Case cases[] = {
      {"single-state ion, simple negative ion",
       {"sodium", kSingleState, "chloride"},
       "POSITIVE ION is sodium, Na+1",
       "",
       "OXIDATION STATE (+1)",
       "NEGATIVE ION is chloride, Cl-1",
       "OXIDATION STATE (-1)"},
      {"lower state first",
       {"copper", kLowerState, "sulfate"},
       "POSITIVE ION is copper(I), Cu+1",
       "cuprous",
       "OXIDATION STATE(S) (+1,+2)",
       "COMPOUND ION is sulfate, SO -2",
       "OXIDATION STATE (-2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.LoadData(false);
    AskQuestion(rig, c.compound);
    rig.s.ledger.asked = 2;  // the first question earned nothing: the weak student's help
    rig.s.settings.questionType = QuestionType::kBoth;
    ASSERT_TRUE(rig.Run([&] { ShowSpecialHelp(rig.s, false); }));
    EXPECT_EQ(rig.Text(16, 16, 50).substr(0, c.positiveLine.size()), c.positiveLine);
    EXPECT_EQ(rig.Text(17, 33, 10), c.methodLine + std::string(10 - c.methodLine.size(), ' '));
    EXPECT_EQ(rig.Text(18, 16, 30),
              c.positiveState + std::string(30 - c.positiveState.size(), ' '));
    EXPECT_EQ(rig.Text(20, 16, 40).substr(0, c.negativeLine.size()), c.negativeLine);
    EXPECT_EQ(rig.Text(22, 16, 20), c.negativeState);
  }
}

// Marks and success ratio after sequences of help keys on a fresh question:
// the ratio is the total with what the item mark can still add, out of the
// full marks of the questions asked.
TEST(SpecialHelp, MarksAndSuccessRatio) {
  constexpr int kF = kFullMark, kR = kReferenceWindowCost, kS = kSpecialHelpCost;
  struct Case {
    const char* keys;  // '2' F2, '3' F3, '4' F4
    int startMark, totalMarks, asked;
    int itemMark;
  };
  const Case cases[] = {
      {"44", kF, 0, 1, kF - 2 * kS},
      {"24", kF, 0, 1, kF - kR - kS},
      {"324", kF, 8, 3, kF - 2 * kR - kS},
      {"4", 0, 8, 3, -kS},  // a mark below 0 counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Rig rig;
    AskIronSulfate(rig, true);
    rig.s.question.itemMark = c.startMark;
    rig.s.ledger.totalMarks = c.totalMarks;
    rig.s.ledger.asked = c.asked;
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '2') ShowPositiveReference(rig.s);
      if (*k == '3') ShowNegativeReference(rig.s);
      if (*k == '4') {
        rig.term.Press("\r");
        ASSERT_FALSE(rig.Run([&] { ShowSpecialHelp(rig.s, false); }));
      }
    }
    EXPECT_EQ(rig.s.question.itemMark, c.itemMark);
    EXPECT_FLOAT_EQ(rig.s.ledger.successRatio,
                    static_cast<float>(c.totalMarks + std::max(c.itemMark, 0)) / (kF * c.asked));
  }
}

TEST(SpecialHelp, RestoresThePracticeScreen) {
  Rig rig;
  AskIronSulfate(rig, true);
  Session& s = rig.s;
  drawBackdrop(rig.con, s.palette, 2, 1, kBlack, kLightGrey, BackdropMode::kWhole);
  const std::string backdropRow15 = rig.Row(15);
  s.question.answer = "iron";
  s.question.editPosition = 4;
  ShowPositiveReference(s);
  s.ledger.f1Pinned = true;
  rig.term.Press("x");  // any key ends the display
  ASSERT_FALSE(rig.Run([&] { ShowSpecialHelp(s, false); }));

  // The question window's bottom line with its editing legend.
  const std::string legend = " Use ← → BkSp Del to EDIT ";
  EXPECT_EQ(rig.Text(14, 10, 46), "└" + Repeat("─", 18) + legend + "┘");
  EXPECT_EQ(rig.At(14, 10).bg, kBlue);
  EXPECT_EQ(rig.Row(15), backdropRow15);
  // The open F2 window drawn again at no cost, and the F1 window over it.
  EXPECT_EQ(rig.Text(16, 1, 40), "┌ F2 MULTI-OXIDATION STATES OF ELEMENTS ");
  const int left = kFullMark - kReferenceWindowCost - kSpecialHelpCost;
  const std::string item = Numbered("└ ITEM MARK = {} ", {std::max(left, 0)});
  EXPECT_EQ(rig.Text(25, 38, CellCount(item)), item);
  EXPECT_EQ(s.question.itemMark, left);
  EXPECT_EQ(s.window.fg, s.palette.normalFg);
  EXPECT_EQ(s.window.bg, s.palette.normalBg);
  EXPECT_EQ(rig.con.CursorRow(), 7);
  EXPECT_EQ(rig.con.CursorCol(), 16);
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBlue);
}

TEST(SpecialHelp, AutomaticStaysWithoutWaiting) {
  Rig rig;
  AskIronSulfate(rig, true);
  rig.s.window.row = 6;
  rig.s.window.col = 11;  // as the judge leaves it after a second answer
  rig.s.question.itemMark = 0;
  rig.term.TypeAhead({"x"});
  ASSERT_FALSE(rig.Run([&] { ShowSpecialHelp(rig.s, true); }));

  EXPECT_EQ(rig.s.window.col, 11);  // the shared position stays as the judge left it
  EXPECT_EQ(rig.s.question.itemMark, -kSpecialHelpCost);
  EXPECT_EQ(rig.term.KeysLeft(), 1u);  // no key drained or read
  EXPECT_EQ(rig.Text(15, 1, 53), "┌ F4 SPECIAL HELP " + Repeat("─", 34) + "┐");
  EXPECT_EQ(rig.Text(24, 1, 53), "└" + Repeat("─", 51) + "┘");
  EXPECT_EQ(rig.Text(17, 3, 31), "POSITIVE ION is iron(III), Fe⁺³");
  EXPECT_EQ(rig.Text(18, 20, 6), "ferric");
  EXPECT_EQ(rig.Text(19, 3, 26), "OXIDATION STATE(S) (+3,+2)");
  EXPECT_EQ(rig.Text(21, 3, 30), "COMPOUND ION is sulfate, SO₄⁻²");
  EXPECT_EQ(rig.Text(23, 3, 20), "OXIDATION STATE (-2)");
}

}  // namespace
}  // namespace iondril
