#include "screen/spoken_text.h"

#include <gtest/gtest.h>

#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/palette.h"
#include "screen/window.h"
#include "support/scripted_terminal.h"

namespace iondril {
namespace {

// A window with a shadow over the periodic-table colours, holding a formula
// in the font set's glyphs and an ion with a superscript charge.
class SpokenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    con.SetColor(kBlack, kLightGrey);
    con.ClearScreen();
    for (int row = 2; row <= 9; ++row) {
      con.PrintAt(row, 1, kBlack, kLightGrey, std::string(16, 'H') + std::string(64, 'e'));
    }
    drawWindow(con, window);
    const std::string formula = "Fe" + Chr(kSubscriptZero + 2) + "(SO" + Chr(kSubscriptZero + 4) +
                                ")" + Chr(kSubscriptZero + 3);
    con.PrintAt(3, 4, kBrightWhite, kCyan, "The   NAME   of  " + formula);
    con.PrintAt(5, 4, kBrightWhite, kCyan,
                "Fe" + Chr(kSuperscriptZero + 3) + Chr(kSuperscriptPlus) + " and SO" +
                    Chr(kSuperscriptZero + 4) + Chr(kSuperscriptZero + 2) + Chr(kSuperscriptMinus));
    con.PrintAt(4, 3, kYellow, kCyan, Chr(kPointerRight) + " 1) SIMPLE IONS");
  }

  RandomSource random{1};
  ScriptedTerminal term;
  Console con{term, random};
  const WindowSpec window{.shadow = true,
                          .title = {" F1 ", "MARKS", " "},
                          .footer = {" Press ", "<ENTER>", " "},
                          .row = 2,
                          .height = 6,
                          .col = 2,
                          .width = 34,
                          .bg = kCyan};
};

TEST_F(SpokenWindow, ReadsTheWordsWithPlainDigitsAndNoDrawing) {
  struct Case {
    const char* what;
    ScreenRegion region;
    std::string spoken;
  };
  const Case cases[] = {
      {"the whole box: title, lines, footer; the blank row left out", WindowRegion(window),
       "F1 MARKS\nThe NAME of Fe2(SO4)3\n1) SIMPLE IONS\nFe3+ and SO42-\nPress Enter"},
      {"one line", {5, 4, 5, 30}, "Fe3+ and SO42-"},
      {"the shadow over the backdrop is not read", {3, 21, 8, 37}, "Fe2(SO4)3\nPress Enter"},
      {"a region past the screen's edges is cut to it", {24, 70, 40, 120}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpokenText(con.Screen(), c.region), c.spoken) << c.what;
  }
}

// The screen's signs for keys, its markers and its leaders are said as words
// or not at all; other words stay as they are drawn.
TEST(SpokenText, SaysKeysInWordsAndLeavesOutMarkersAndLeaders) {
  struct Case {
    std::string drawn;
    std::string spoken;
  };
  const std::string left = Chr(kArrowLeft), right = Chr(kArrowRight);
  const std::string up = Chr(kArrowUp), down = Chr(kArrowDown);
  const Case cases[] = {
      {"Study this, then press <ENTER>", "Study this, then press Enter"},
      {"<ENTER>, <Esc> or the left/right arrow.", "Enter, Escape or the left/right arrow."},
      {"Use <SHIFT> to CAPITALIZE; <SPACE> goes on", "Use Shift to CAPITALIZE; Space goes on"},
      {"Use " + left + " " + right + " BkSp Del to EDIT",
       "Use Left Right Backspace Delete to EDIT"},
      {up + down + " MOVES MENU BAR", "Up Down MOVES MENU BAR"},
      {down + " " + up + " PgDn PgUp End Home " + right,
       "Down Up Page Down Page Up End Home Right"},
      {Chr(kTriangleDown) + "NEGATIVE ION NAME " + Chr(kTriangleUp), "NEGATIVE ION NAME"},
      {"1 NaH ........... sodium hydride", "1 NaH sodium hydride"},
      {"10 NH4ClO4 . ammonium perchlorate", "10 NH4ClO4 ammonium perchlorate"},
      {"<BAR> Deleted (Y/N)? iron(III).", "<BAR> Deleted (Y/N)? iron(III)."},
  };
  RandomSource random{1};
  ScriptedTerminal term;
  Console con{term, random};
  for (const Case& c : cases) {
    con.ClearScreen();
    con.PrintAt(10, 3, kLightGrey, kBlue, c.drawn);
    EXPECT_EQ(SpokenText(con.Screen(), {10, 1, 10, 80}), c.spoken) << Cp437ToUtf8(c.drawn);
  }
}

// A sentence the screen runs over two rows is one line; a row after a stop,
// or one that starts with a capital or a digit, is a line of its own.
TEST(SpokenText, ARowThatGoesOnWithASmallLetterEndsTheRowsSentence) {
  RandomSource random{1};
  ScriptedTerminal term;
  Console con{term, random};
  const char* const rows[] = {"Take a few moments to WRITE the answer",
                              "down on a piece of paper.",
                              "Try it again.",
                              "sodium",
                              "1. Type the NAME of this compound",
                              "NaH",
                              "POSITIVE ION is sodium,",
                              "and hydride"};
  int row = 2;
  for (const char* text : rows) con.PrintAt(row++, 3, kLightGrey, kBlue, text);
  EXPECT_EQ(SpokenText(con.Screen(), {2, 1, row - 1, 80}),
            "Take a few moments to WRITE the answer down on a piece of paper.\nTry it again.\n"
            "sodium\n1. Type the NAME of this compound\nNaH\nPOSITIVE ION is sodium, and hydride");
}

}  // namespace
}  // namespace iondril
