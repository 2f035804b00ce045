#include "flow/exit.h"

#include <gtest/gtest.h>

#include <vector>

#include "flow/selection_menus.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

struct ExitRig : Rig {
  ExitRig() {
    LoadData();
    s.adapterLetter = "V";
    s.fontSubscripts = true;
    con.SetPrintScreenEnabled(false);  // as after start-up
  }
  Next Exit() {
    Next next = Next::kMenus;
    EXPECT_FALSE(Run([&] { next = ExitQuestion(s); })) << Dump();
    return next;
  }
};

TEST(Exit, AnswersToTheQuestion) {
  struct AnswerCase {
    std::string key;
    Next next;
    std::optional<Key> left;  // what stays waiting
  };
  const AnswerCase cases[] = {
      {"y", Next::kEnd, std::nullopt},
      {"Y", Next::kEnd, std::nullopt},
      {"N", Next::kMenus, std::nullopt},
      {"n", Next::kMenus, std::nullopt},
      {"\r", Next::kMenus, std::nullopt},
      {"\x1b", Next::kMenus, std::nullopt},
      // No after the code 0; the scan code stays, a key of its own.
      {KeyText(kScanDown), Next::kMenus, Key::Character('P')},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE("key " + c.key);
    ExitRig rig;
    rig.term.Press(c.key);
    EXPECT_EQ(rig.Exit(), c.next);
    EXPECT_EQ(rig.con.PollKey(), c.left);
    if (c.next == Next::kMenus) {
      EXPECT_FALSE(rig.con.PrintScreenEnabled());
      EXPECT_EQ(rig.term.Clock(), 0);
      EXPECT_EQ(rig.con.Fg(), kLightGrey);
      EXPECT_EQ(rig.con.Bg(), kBlue);
    }
  }
}

TEST(Exit, QuestionWindowShowsTheUpperCasedAnswer) {
  ExitRig rig;
  rig.term.Press("n");
  rig.Exit();
  EXPECT_EQ(rig.Text(10, 31, 43), "┌─────────────────────────────────────────┐");
  EXPECT_EQ(rig.Text(11, 31, 43), "│ Do you want to EXIT program (Y or N)? N │");
  EXPECT_EQ(rig.Text(12, 31, 43), "└─────────────────────────────────────────┘");
  EXPECT_EQ(rig.At(11, 33), (Cell{'D', kBrightWhite, kRed}));
  EXPECT_EQ(rig.At(11, 74).fg, kDarkGrey);  // shadow
  EXPECT_EQ(rig.con.CursorRow(), 12);
  EXPECT_EQ(rig.con.CursorCol(), 1);
}

TEST(Exit, KeysTypedBeforeTheQuestionAreThrownAway) {
  ExitRig rig;
  rig.term.TypeAhead({"x", "y"});
  rig.term.Press("n");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('x'));  // "y" is waiting when the question comes up
  EXPECT_EQ(rig.Exit(), Next::kMenus);
}

TEST(Exit, GoodByeWindows) {
  ExitRig rig;
  DrawGoodBye(rig.s);
  EXPECT_EQ(rig.Text(12, 11, 25), "┌───────────────────────┐");
  EXPECT_EQ(rig.Text(14, 11, 25), "│       GOOD-BYE        │");
  EXPECT_EQ(rig.Text(16, 11, 25), "└───────────────────────┘");
  EXPECT_EQ(rig.At(13, 12).bg, kGreen);
  EXPECT_EQ(rig.At(14, 18), (Cell{' ', kRed, kLightGrey}));
  EXPECT_EQ(rig.At(14, 19), (Cell{'G', kRed, kLightGrey}));
  EXPECT_EQ(rig.At(17, 13).fg, kDarkGrey);
  DrawFarewell(rig.s);
  EXPECT_EQ(rig.Text(16, 39, 30), "┌────────────────────────────┐");
  EXPECT_EQ(rig.Text(18, 39, 30), "│      HAVE A NICE DAY!!     │");
  EXPECT_EQ(rig.Text(20, 39, 30), "└────────────────────────────┘");
  EXPECT_EQ(rig.At(18, 46), (Cell{'H', kYellow + kBlink, kCyan}));
  EXPECT_EQ(rig.Text(16, 35, 1), "┘");  // the farewell window leaves the good-bye window
  EXPECT_EQ(rig.con.Fg(), kLightGrey);
  EXPECT_EQ(rig.con.Bg(), kBlue);
}

TEST(Exit, PausesEndOnlyByKeysPressedDuringThem) {
  struct PauseCase {
    std::vector<std::string> during;  // one key per pause, in turn
    double seconds;
  };
  const PauseCase cases[] = {
      {{}, 5},
      {{"a"}, 3},  // ends the first pause and stays waiting through the second
      {{"a", "b"}, 0},
  };
  for (const PauseCase& c : cases) {
    ExitRig rig;
    rig.term.Press("y");
    for (const auto& key : c.during) rig.term.Press(key);
    EXPECT_EQ(rig.Exit(), Next::kEnd);
    EXPECT_EQ(rig.term.Clock(), c.seconds);
  }
}

TEST(Exit, EndsOnABlueScreenWithPrintScreenAllowed) {
  ExitRig rig;
  rig.con.SetCursor(true);
  rig.term.Press("y");
  EXPECT_EQ(rig.Exit(), Next::kEnd);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) ASSERT_EQ(rig.At(r, c), (Cell{' ', kLightGrey, kBlue}));
  }
  EXPECT_TRUE(rig.con.PrintScreenEnabled());
  EXPECT_FALSE(rig.con.Screen().Cursor().visible);
}

TEST(Exit, FontRestorerOnlyForTheProgramsOwnFont) {
  struct RestorerCase {
    std::string letter;
    bool colour;
    bool font;
    std::string restorer;
  };
  const RestorerCase cases[] = {
      {"V", true, true, "Vstdglyf.com"},
      {"E", true, true, "Estdglyf.com"},
      {"B", true, true, ""},
      {"V", true, false, ""},
      {"V", false, true, ""},
      {" ", true, false, ""},
  };
  for (const RestorerCase& c : cases) {
    ExitRig rig;
    rig.s.adapterLetter = c.letter;
    rig.s.palette = ScreenPalette::For(c.colour);
    rig.s.fontSubscripts = c.font;
    EXPECT_EQ(FontRestorer(rig.s), c.restorer) << c.letter << c.colour << c.font;
  }
}

TEST(Exit, ARestorerThatCannotRunGoesToTheErrorTrap) {
  struct TrapCase {
    std::string letter;
    bool present;
    bool fontAfter;  // the error trap switches the font off
  };
  const TrapCase cases[] = {{"V", true, true}, {"V", false, false}, {"B", false, true}};
  for (const TrapCase& c : cases) {
    ExitRig rig;
    rig.s.adapterLetter = c.letter;
    rig.term.SetFontLoaderPresent(c.present);
    rig.term.Press("y");
    EXPECT_EQ(rig.Exit(), Next::kEnd);
    EXPECT_EQ(rig.s.fontSubscripts, c.fontAfter) << c.letter << c.present;
    EXPECT_EQ(rig.At(17, 29), (Cell{' ', kLightGrey, kBlue}));  // the note is cleared at once
  }
}

TEST(Exit, AnExtendedKeysSecondCharacterReachesTheFirstMenu) {
  ExitRig rig;
  rig.term.PressExtended(kScanPgDn);  // code 0, then 81: "Q"
  EXPECT_EQ(rig.Exit(), Next::kMenus);
  // "Q" ends the POSITIVE bar on MONO: the NEGATIVE menu comes next.
  ASSERT_TRUE(rig.Run([&] { SelectionStart(rig.s); }));
  EXPECT_EQ(rig.Text(1, 24, 24), "┌ KIND of NEGATIVE IONS ");
  EXPECT_EQ(rig.s.settings.positiveKind, PositiveKind::kSingleState);
  EXPECT_EQ(rig.term.Beeps(), 0);
}

}  // namespace
}  // namespace iondril
