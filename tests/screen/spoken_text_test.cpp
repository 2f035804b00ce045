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
       "F1 MARKS\nThe NAME of Fe2(SO4)3\n1) SIMPLE IONS\nFe3+ and SO42-\nPress <ENTER>"},
      {"one line", {5, 4, 5, 30}, "Fe3+ and SO42-"},
      {"the shadow over the backdrop is not read", {3, 21, 8, 37}, "Fe2(SO4)3\nPress <ENTER>"},
      {"a region past the screen's edges is cut to it", {24, 70, 40, 120}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpokenText(con.Screen(), c.region), c.spoken) << c.what;
  }
}

// The console hands the terminal exactly those words, and nothing for a blank region.
TEST_F(SpokenWindow, TheConsoleAnnouncesTheRegionsWords) {
  con.Announce({5, 4, 5, 30});
  con.Announce({24, 1, 25, 80});
  ASSERT_EQ(term.Announcements().size(), 1u);
  EXPECT_EQ(term.Announcements()[0], SpokenText(con.Screen(), {5, 4, 5, 30}));
}

}  // namespace
}  // namespace iondril
