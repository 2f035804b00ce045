#include "help/settings_window.h"

#include <gtest/gtest.h>

#include <memory>

#include "chem/draw_rules.h"
#include "chem/marks.h"
#include "chem/real_compounds.h"
#include "help/help_fixture.h"

namespace iondril {
namespace {

using marks::kFullMark;
using testing::AskQuestion;
using testing::CellCount;
using testing::Numbered;
using testing::Repeat;
using testing::Rig;

// A menu text framed as the F1 window shows it.
std::string SummaryLine(const std::string& text) {
  std::string line = Chr(kBoxVertical) + " " + text;
  line.resize(42, ' ');
  return line + Chr(kBoxVertical);
}

TEST(SettingsWindow, SelectionsAndMarks) {
  struct Case {
    int itemMark, totalMarks, asked;
    int shownMark;
  };
  const Case cases[] = {
      {4, 0, 1, 4},
      {-2, 8, 4, 0},  // below 0 shows as 0
      {1, 30, 10, 1},
  };
  for (const Case& c : cases) {
    // The item text leads the bottom line and the total ends it, the marks
    // possible before this question; a line fills the rest.
    const std::string item = Numbered(" ITEM MARK = {} ", {c.shownMark});
    const std::string total =
        Numbered(" TOTAL MARKS = {} / {} ", {c.totalMarks, kFullMark * (c.asked - 1)});
    const int totalCol = 80 - CellCount(total);  // where the total text starts
    const std::string bottom =
        "└" + item + Repeat("─", totalCol - 39 - CellCount(item)) + total + "┘";
    SCOPED_TRACE(bottom);
    Rig rig;
    Session& s = rig.s;
    s.settings.summaryLines = {SummaryLine("2) MULTI OXIDATION STATES"),
                               SummaryLine("3) RN and OUS/IC Evaluate RN and OUS/IC"),
                               SummaryLine("2) OXY-ACID IONS"),
                               SummaryLine("1) BOTH FORMULAS and NAMES")};
    s.question.itemMark = c.itemMark;
    s.question.answer = "iron";
    s.ledger.totalMarks = c.totalMarks;
    s.ledger.asked = c.asked;
    s.window = {7, 12, kLightGrey, kBlue};
    rig.con.PrintAt(25, 37, kBlack, kLightGrey, "x");

    ShowSettingsWindow(s);

    EXPECT_EQ(rig.Text(20, 38, 43), "┌ F1 KIND, TYPE, KIND and MIX " + Repeat("─", 12) + "┐");
    EXPECT_EQ(rig.Text(21, 38, 43), "│ 2) MULTI OXIDATION STATES               │");
    EXPECT_EQ(rig.Text(22, 38, 43), "│ 3) RN and OUS/IC Evaluate RN and OUS/IC │");
    EXPECT_EQ(rig.Text(24, 38, 43), "│ 1) BOTH FORMULAS and NAMES              │");
    EXPECT_EQ(rig.Text(25, 38, 43), bottom);
    EXPECT_EQ(rig.Text(25, 37, 1), "x");  // nothing left of the window
    // Title and total in yellow, the rest bright white, all on brown.
    const auto fgOnBrown = [&](int r, int col) {
      EXPECT_EQ(rig.At(r, col).bg, kBrown) << r << "," << col;
      return rig.At(r, col).fg;
    };
    EXPECT_EQ(fgOnBrown(20, 38), kBrightWhite);
    EXPECT_EQ(fgOnBrown(20, 39), kYellow);
    EXPECT_EQ(fgOnBrown(20, 68), kBrightWhite);
    EXPECT_EQ(fgOnBrown(22, 50), kBrightWhite);
    EXPECT_EQ(fgOnBrown(25, 40), kBrightWhite);
    EXPECT_EQ(fgOnBrown(25, totalCol - 1), kBrightWhite);
    EXPECT_EQ(fgOnBrown(25, totalCol), kYellow);
    EXPECT_EQ(fgOnBrown(25, 79), kYellow);
    EXPECT_EQ(fgOnBrown(25, 80), kBrightWhite);

    EXPECT_TRUE(s.ledger.f1Pinned);
    EXPECT_EQ(rig.con.CursorRow(), 7);
    EXPECT_EQ(rig.con.CursorCol(), 16);
    EXPECT_EQ(rig.con.Fg(), kLightGrey);
    EXPECT_EQ(rig.con.Bg(), kBlue);
  }
}

// Real compounds only adds a line below the selections, the window a row higher.
TEST(SettingsWindow, RealCompoundsOnlySaysSoBelowTheSelections) {
  Rig rig;
  Session& s = rig.s;
  s.settings.summaryLines = {SummaryLine("1) MONO OXIDATION STATES"),
                             SummaryLine("3) RN and OUS/IC Evaluate RN and OUS/IC"),
                             SummaryLine("1) SIMPLE IONS"),
                             SummaryLine("1) BOTH FORMULAS and NAMES")};
  s.settings.realCompounds = std::make_shared<RealCompounds>();
  s.ledger.asked = 1;
  rig.con.PrintAt(18, 38, kBlack, kLightGrey, "x");

  ShowSettingsWindow(s);

  EXPECT_EQ(rig.Text(18, 38, 1), "x");
  EXPECT_EQ(rig.Text(19, 38, 43), "┌ F1 KIND, TYPE, KIND and MIX " + Repeat("─", 12) + "┐");
  EXPECT_EQ(rig.Text(20, 38, 43), "│ 1) MONO OXIDATION STATES                │");
  EXPECT_EQ(rig.Text(23, 38, 43), "│ 1) BOTH FORMULAS and NAMES              │");
  EXPECT_EQ(rig.Text(24, 38, 43), "│ REAL COMPOUNDS ONLY                     │");
  const std::string item = Numbered("└ ITEM MARK = {} ", {kFullMark});  // a fresh question's
  EXPECT_EQ(rig.Text(25, 38, CellCount(item)), item);
  EXPECT_EQ(rig.At(24, 40), (Cell{'R', kBrightWhite, kBrown}));
}

}  // namespace
}  // namespace iondril
