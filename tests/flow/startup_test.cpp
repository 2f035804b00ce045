#include "flow/startup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chem/draw_rules.h"
#include "screen/key.h"
#include "support/questions.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

struct TailCase {
  std::string tail;
  bool monochrome;
  bool loaderPresent;
  std::string letter;
  bool font;
  bool syntaxWindow;
  bool noteWindow;
};

// Start-up runs to the Enter wait, where the script ends.
void StartTo(Rig& rig, const TailCase& c) {
  rig.term.SetCommandTail(c.tail);
  rig.term.SetMonochrome(c.monochrome);
  rig.term.SetFontLoaderPresent(c.loaderPresent);
  ASSERT_TRUE(rig.Run([&] { StartUp(rig.s); }));
}

TEST(StartUp, CommandTails) {
  const TailCase cases[] = {
      {"/vga", false, true, "V", true, false, false},
      {"/VGA", false, true, "V", true, false, false},
      {"/vGA", false, true, "V", true, false, false},
      {"xv", false, true, "V", true, false, false},
      {"/bat", false, false, "B", true, false, false},  // nothing is looked up or run
      {"/x", false, true, "X", false, true, false},
      {"", false, true, " ", false, true, false},
      {"/ega", false, false, "E", false, false, true},
      {"/vga", true, true, "", false, false, false},  // monochrome: the tail is not read
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE("tail '" + c.tail + "'" + (c.monochrome ? " mono" : ""));
    Rig rig;
    StartTo(rig, c);
    EXPECT_EQ(rig.s.adapterLetter, c.letter);
    EXPECT_EQ(rig.s.fontSubscripts, c.font);
    EXPECT_EQ(rig.Text(16, 28, 28) == "┌ COMMAND LINE SYNTAX ERROR ", c.syntaxWindow);
    EXPECT_EQ(rig.Text(16, 27, 9) == "┌ NOTE! ─", c.noteWindow);
    // The font window: 4 rows high with the sample inline, or 5 with the subscripts below.
    EXPECT_EQ(rig.Text(18, 3, 18), "┌ FONT subscripts ");
    const int bottom = c.font ? 22 : 23;
    EXPECT_EQ(rig.Text(bottom, 3, 22),
              std::string("└────────") + (c.font ? " ARE Loaded " : " NOT Loaded ") + "┘");
    EXPECT_EQ(rig.At(bottom, 13).fg, kBrightWhite);  // the third footer part: not yellow
    if (c.font) {
      EXPECT_EQ(rig.Text(20, 7, 11), " Al₂(SO₄)₃ ");
    } else {
      EXPECT_EQ(rig.Text(20, 7, 11), " Al (SO )  ");
      EXPECT_EQ(rig.Text(21, 7, 11), "   2   4 3 ");
    }
    EXPECT_EQ(rig.s.palette.highlightFg, c.monochrome ? 0 : 15);
    EXPECT_EQ(rig.s.palette.highlightBg, c.monochrome ? 7 : 4);
    // Shadows only on a colour display.
    EXPECT_EQ(rig.At(10, 57).fg == kDarkGrey, !c.monochrome);
  }
}

TEST(StartUp, NoteWindowNamesTheMissingLoader) {
  Rig rig;
  StartTo(rig, {"/ega", false, false, "E", false, false, true});
  EXPECT_EQ(rig.Text(17, 29, 40), "Attempt to load the font set ESUBGLYF.CO");
  EXPECT_EQ(rig.Text(18, 29, 41), "has failed! Check that it is available on");
  EXPECT_EQ(rig.Text(21, 29, 37), "use full line, NON-FONT subscripting.");
  EXPECT_EQ(rig.Text(22, 44, 28), " Press <ENTER> to continue ┘");
}

TEST(StartUp, SyntaxWindowListsTheSwitches) {
  Rig rig;
  StartTo(rig, {"", false, true, " ", false, true, false});
  const char* lines[] = {
      "IONDRIL /vga   to load vga font set",      "IONDRIL /ega   to load ega font set",
      "IONDRIL /bat   if font set is already",    "               loaded from a BATCH file",
      "IONDRIL        for non ega/vga operation", "Program will operate correctly but will",
      "use full line, NON-FONT subscripting."};
  for (int i = 0; i < 7; ++i) {
    const std::string line = lines[i];
    EXPECT_EQ(rig.Text(17 + i, 30, line.size()), line);
    EXPECT_EQ(rig.At(17 + i, 30).bg, kRed);
  }
}

TEST(StartUp, TitleWindow) {
  Rig rig;
  StartTo(rig, {"/vga", false, true, "V", true, false, false});
  EXPECT_EQ(rig.Text(5, 16, 41), "┌───────────────────────────────────────┐");
  EXPECT_EQ(rig.Text(6, 22, 14), "BINARIUM (1.0)");
  EXPECT_EQ(rig.At(6, 22), (Cell{'B', kYellow, kCyan}));
  EXPECT_EQ(rig.Text(7, 22, 30), std::string("══════════════════════════════"));
  EXPECT_EQ(rig.Text(8, 18, 36), "FOR ALL PC/MS-DOS PERSONAL COMPUTERS");
  EXPECT_EQ(rig.Text(14, 36, 18), "REVISED 2026/12/22");
  EXPECT_EQ(rig.Text(16, 16, 41), "└──────────── Press <ENTER> to continue ┘");
  EXPECT_EQ(rig.At(16, 36).fg, kYellow);  // "<ENTER>"
  EXPECT_FALSE(rig.con.PrintScreenEnabled());
  EXPECT_FALSE(rig.con.Screen().Cursor().visible);
}

TEST(StartUp, TheTitleStaysUntilEnterAndEveryOtherCharacterBeeps) {
  Rig rig;
  rig.term.Press("\x1b");
  rig.term.Type("a");
  rig.term.PressExtended(kScanLeft);  // two characters: two beeps
  rig.term.Press("\r");
  EXPECT_FALSE(rig.Run([&] { StartUp(rig.s); }));
  EXPECT_EQ(rig.term.Beeps(), 4);
  EXPECT_TRUE(rig.term.ScriptEmpty());
}

// The title is shown whole before the tables, which it does not need, are
// read; they are there by the time the title waits for Enter.
TEST(StartUp, ShowsTheTitleBeforeItReadsTheTables) {
  for (const char* tail : {"/vga", ""}) {
    SCOPED_TRACE(std::string("tail '") + tail + "'");
    Rig rig;
    std::optional<ScreenBuffer> first;
    bool tablesReadByThen = true;
    rig.term.OnPresent([&](const ScreenBuffer& screen) {
      if (first) return;
      first = screen;
      tablesReadByThen = rig.s.ions.monoCount > 0;
    });
    StartTo(rig, {tail, false, true, "", false, false, false});
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(tablesReadByThen);
    EXPECT_TRUE(*first == rig.con.Screen());  // nothing is drawn after it
    EXPECT_GT(rig.s.ions.monoCount, 0);
  }
}

// Real compounds only is taken up at start-up: the run's selections leave
// out what the notes object to; without it they leave out nothing.
TEST(StartUp, RealCompoundsOnlyLeavesOutWhatTheNotesObjectTo) {
  for (const bool real : {false, true}) {
    Rig rig;
    rig.s.realCompoundsOnly = real;
    StartTo(rig, {"/vga", false, true, "V", true, false, false});
    EXPECT_EQ(rig.s.settings.realCompounds != nullptr, real);
  }
  Rig rig;
  rig.s.realCompoundsOnly = true;
  StartTo(rig, {"/vga", false, true, "V", true, false, false});
  const int sodium = testing::PositiveEntry(rig.s.ions, "sodium");
  const SelectionSettings& set = rig.s.settings;
  EXPECT_TRUE(
      LeavesOut(set, sodium, kSingleState, testing::NegativeEntry(rig.s.ions, "percarbonate")));
  EXPECT_FALSE(
      LeavesOut(set, sodium, kSingleState, testing::NegativeEntry(rig.s.ions, "chloride")));
}

}  // namespace
}  // namespace iondril
