#include "screen/screen_buffer.h"

#include <gtest/gtest.h>

namespace iondril {
namespace {

TEST(ScreenBuffer, WritesStopAtColumn80AndNeverScroll) {
  ScreenBuffer screen;
  screen.SetColor(14, 1);
  screen.Locate(25, 75);
  screen.Print("ABCDEFGHIJ");
  EXPECT_EQ(screen.RowText(25).substr(74), "ABCDEF");
  EXPECT_EQ(screen.CursorCol(), 81);
  screen.PrintLine("more");  // nothing left to write on row 25; the cursor stays on it
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.RowText(24), std::string(80, ' '));
  EXPECT_EQ(screen.At(25, 80).fg, 14);
  EXPECT_EQ(screen.ClippedWrites(), 8);  // "GHIJ" and "more"
  EXPECT_EQ(screen.ScrollAttempts(), 1);
}

TEST(ScreenBuffer, PrintLineGoesToColumnOneOfTheNextRow) {
  ScreenBuffer screen;
  screen.Locate(3, 10);
  screen.PrintLine("ab");
  EXPECT_EQ(screen.CursorRow(), 4);
  EXPECT_EQ(screen.CursorCol(), 1);
  screen.PrintTab(30);
  EXPECT_EQ(screen.CursorCol(), 30);
  screen.PrintTab(5);  // a tab never moves left
  EXPECT_EQ(screen.CursorCol(), 30);
}

TEST(ScreenBuffer, ClearFillsWithTheCurrentColours) {
  ScreenBuffer screen;
  screen.SetColor(0, 7);
  screen.ClearScreen();
  EXPECT_EQ(screen.At(12, 40), (Cell{' ', 0, 7}));
  EXPECT_EQ(screen.CursorRow(), 1);
}

}  // namespace
}  // namespace iondril
