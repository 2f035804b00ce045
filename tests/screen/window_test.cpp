#include "screen/window.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace iondril {
namespace {

using testing::Rig;

WindowSpec Box(int row, int height, int col, int width) {
  WindowSpec box;
  box.row = row;
  box.height = height;
  box.col = col;
  box.width = width;
  box.bg = kCyan;
  return box;
}

TEST(DrawWindow, EmptyTextsGiveAPlainBox) {
  Rig rig;
  drawWindow(rig.con, Box(2, 3, 5, 6));
  EXPECT_EQ(rig.Text(2, 5, 6), "┌────┐");
  EXPECT_EQ(rig.Text(3, 5, 6), "│    │");
  EXPECT_EQ(rig.Text(4, 5, 6), "│    │");
  EXPECT_EQ(rig.Text(5, 5, 6), "└────┘");
  EXPECT_EQ(rig.At(3, 6), (Cell{' ', kBrightWhite, kCyan}));
  EXPECT_EQ(rig.con.Fg(), 7);
  EXPECT_EQ(rig.con.Bg(), 1);
}

TEST(DrawWindow, TitleAndFooterPartsWithTheMiddleInYellow) {
  Rig rig;
  WindowSpec box = Box(1, 2, 1, 20);
  box.title = {"ab", "CD", "ef"};
  box.footer = {" x", "Y", "z "};
  drawWindow(rig.con, box);
  EXPECT_EQ(rig.Text(1, 1, 20), "┌abCDef────────────┐");
  EXPECT_EQ(rig.Text(3, 1, 20), "└───────────── xYz ┘");
  EXPECT_EQ(rig.At(1, 2).fg, kBrightWhite);
  EXPECT_EQ(rig.At(1, 4).fg, kYellow);
  EXPECT_EQ(rig.At(1, 6).fg, kBrightWhite);
  EXPECT_EQ(rig.At(3, 17).fg, kYellow);
}

TEST(DrawWindow, ModesOneAndTwoLeaveTheTopLine) {
  Rig rig;
  rig.con.PrintAt(4, 1, 7, 0, "keep this line here");
  WindowSpec box = Box(4, 2, 1, 8);
  box.mode = WindowMode::kWithoutTop;
  drawWindow(rig.con, box);
  EXPECT_EQ(rig.Text(4, 1, 19), "keep this line here");
  EXPECT_EQ(rig.Text(5, 1, 8), "│      │");
  EXPECT_EQ(rig.Text(6, 1, 8), "└──────┘");

  box.mode = WindowMode::kBottomLineOnly;
  box.row = 10;
  box.footer = {"", "ab", ""};
  drawWindow(rig.con, box);
  EXPECT_EQ(rig.Text(10, 1, 8), "└────ab┘");
  EXPECT_EQ(rig.Row(11), std::string(80, ' '));
}

TEST(DrawWindow, ShadowDarkensWhatLiesRightOfAndBelowTheBox) {
  Rig rig;
  for (int r = 1; r <= 8; ++r) rig.con.PrintAt(r, 1, 14, 2, std::string(30, 'x'));
  WindowSpec box = Box(2, 3, 3, 10);
  box.shadow = true;
  drawWindow(rig.con, box);
  // The shadow starts one row down on the right, and two columns in along the bottom.
  EXPECT_EQ(rig.At(2, 13), (Cell{'x', 14, 2}));
  for (int r = 3; r <= 5; ++r) {
    EXPECT_EQ(rig.At(r, 13), (Cell{'x', kDarkGrey, kBlack})) << r;
    EXPECT_EQ(rig.At(r, 14), (Cell{'x', kDarkGrey, kBlack})) << r;
    EXPECT_EQ(rig.At(r, 15), (Cell{'x', 14, 2})) << r;
  }
  EXPECT_EQ(rig.At(6, 4), (Cell{'x', 14, 2}));
  for (int c = 5; c <= 14; ++c) EXPECT_EQ(rig.At(6, c), (Cell{'x', kDarkGrey, kBlack})) << c;
  EXPECT_EQ(rig.At(6, 15), (Cell{'x', 14, 2}));
}

TEST(DrawWindow, NoShadowChangesNothingOutsideTheBox) {
  Rig rig;
  for (int r = 1; r <= 8; ++r) rig.con.PrintAt(r, 1, 14, 2, std::string(30, 'x'));
  const ScreenBuffer before = rig.con.Screen();
  drawWindow(rig.con, Box(2, 3, 3, 10));
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 30; ++c) {
      const bool inside = r >= 2 && r <= 5 && c >= 3 && c <= 12;
      if (!inside) {
        EXPECT_EQ(rig.At(r, c), before.At(r, c)) << r << "," << c;
      }
    }
  }
}

}  // namespace
}  // namespace iondril
