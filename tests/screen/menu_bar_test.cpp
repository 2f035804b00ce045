#include "screen/menu_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/key.h"
#include "screen/palette.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

// A four-line menu in a brown window: lines on rows 4, 6, 8 and 10 from column
// 5, the pointer at column 3, the bar over columns 5 to 15.
MenuBar FourLineBar(Rig& rig, int choice) {
  rig.con.SetColor(kLightGrey, kBrown);
  const char* lines[] = {"ONE", "TWO", "THREE", "FOUR"};
  for (int k = 1; k <= 4; ++k) {
    rig.con.Locate(2 + 2 * k, 5);
    rig.con.Print(lines[k - 1]);
  }
  MenuBar bar;
  bar.baseRow = 2;
  bar.pointerCol = 3;
  bar.normalFg = kLightGrey;
  bar.normalBg = kBrown;
  bar.highlightFg = kBrightWhite;
  bar.highlightBg = kRed;
  bar.choice = choice;
  bar.first = 1;
  bar.last = 4;
  bar.barWidth = 10;
  return bar;
}

struct BarCase {
  const char* what;
  int start;
  std::vector<std::string> keys;
  int choice;
  std::string key;
  int beeps;
};

TEST(MenuBar, KeysMoveAndEndTheBar) {
  const std::string enter = "\r";
  const std::string right = KeyText(kScanRight);
  const BarCase cases[] = {
      {"down twice from 3 wraps to 1",
       3,
       {KeyText(kScanDown), KeyText(kScanDown), enter},
       1,
       enter,
       0},
      {"up from 1 wraps to 4", 1, {KeyText(kScanUp), enter}, 4, enter, 0},
      {"a digit jumps without ending", 1, {"3", right}, 3, right, 0},
      {"digits outside the lines beep", 2, {"5", "0", enter}, 2, enter, 2},
      {"other keys beep", 2, {"x", KeyText(kScanF1), "\t", enter}, 2, enter, 3},
      {"the left arrow means the previous screen", 2, {KeyText(kScanLeft)}, 2, "pscrn", 0},
      {"Q ends the bar", 2, {"Q"}, 2, "Q", 0},
      {"q is upper-cased", 4, {"q"}, 4, "Q", 0},
      {"Esc jumps to the last line, Enter chooses it", 1, {"\x1b", enter}, 4, enter, 0},
      {"Alt+F1 moves up", 2, {KeyText(kScanAltF1), enter}, 1, enter, 0},
      {"Alt+F9 moves down", 2, {KeyText(kScanAltF1 + 8), enter}, 3, enter, 0},
      {"Alt+F4 is the left arrow", 3, {KeyText(kScanAltF1 + 3)}, 3, "pscrn", 0},
      {"Alt+F6 is the right arrow", 3, {KeyText(kScanAltF1 + 5)}, 3, right, 0},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    MenuBar bar = FourLineBar(rig, c.start);
    for (const auto& key : c.keys) rig.term.Press(key);
    std::string key;
    ASSERT_FALSE(rig.Run([&] { key = runMenuBar(rig.con, bar); }));
    EXPECT_EQ(bar.choice, c.choice);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(rig.term.Beeps(), c.beeps);
  }
}

TEST(MenuBar, OnlyColoursChangeAndTheChosenLineStaysHighlighted) {
  Rig rig;
  MenuBar bar = FourLineBar(rig, 1);
  rig.con.PrintAt(6, 16, kLightGrey, kBrown, "*");  // just past the bar
  rig.term.PressExtended(kScanDown);
  rig.term.Press("\r");
  ASSERT_FALSE(rig.Run([&] { runMenuBar(rig.con, bar); }));

  // Line 1: pointer gone, its text back in the normal colours.
  EXPECT_EQ(rig.Text(4, 3, 13), "  ONE        ");
  for (int col = 3; col <= 15; ++col) EXPECT_EQ(rig.At(4, col).bg, kBrown) << col;
  // Line 2: the pointer in yellow, then barWidth + 1 cells in the highlight colours.
  EXPECT_EQ(rig.Text(6, 3, 14), "► TWO        *");
  EXPECT_EQ(rig.At(6, 3), (Cell{'\x10', kYellow, kBrown}));
  EXPECT_EQ(rig.At(6, 4).bg, kBrown);
  for (int col = 5; col <= 15; ++col) {
    EXPECT_EQ(rig.At(6, col).fg, kBrightWhite) << col;
    EXPECT_EQ(rig.At(6, col).bg, kRed) << col;
  }
  EXPECT_EQ(rig.At(6, 16), (Cell{'*', kLightGrey, kBrown}));
  EXPECT_EQ(rig.At(6, 5).ch, 'T');  // the characters were read back, not rewritten as blanks
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBrown);
  // The lock indicator was shown for the waits.
  EXPECT_EQ(rig.Text(25, 78, 2), "cn");
}

TEST(MenuBar, MoveWrapsAtBothEnds) {
  Rig rig;
  MenuBar bar = FourLineBar(rig, 4);
  moveMenuBar(rig.con, 1, bar);
  EXPECT_EQ(bar.choice, 1);
  moveMenuBar(rig.con, -1, bar);
  EXPECT_EQ(bar.choice, 4);
  EXPECT_EQ(rig.At(10, 3).ch, '\x10');
  EXPECT_EQ(rig.At(4, 3).ch, ' ');
}

}  // namespace
}  // namespace iondril
