#include "screen/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/key.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

TEST(Console, ExtendedKeysArriveWholeFromPollAndInTwoFromWait) {
  Rig rig;
  rig.term.PressExtended(kScanUp);
  rig.term.PressExtended(kScanDown);
  EXPECT_EQ(rig.con.ReadKey(), kUpKey);
  EXPECT_EQ(rig.con.WaitKey(), '\0');
  EXPECT_EQ(rig.con.PollKey(),
            Key::Character('P'));  // the scan code left waiting is a key of its own
  EXPECT_EQ(rig.con.PollKey(), std::nullopt);
}

TEST(Console, PollOnlySeesKeysAlreadyTyped) {
  Rig rig;
  rig.term.TypeAhead({"a", "b"});
  rig.term.Type("c");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('a'));
  rig.con.DrainKeys();  // throws away "b", which was typed with "a"
  EXPECT_EQ(rig.con.PollKey(), std::nullopt);
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('c'));
}

// A terminal that has begun to read an Esc and holds it back: a read that
// waits gets it, a poll does not.
class HeldEscapeTerminal : public ScriptedTerminal {
 public:
  std::optional<Key> ReadKey(int timeoutMs) override {
    if (timeoutMs != 0 && held_) return std::exchange(held_, std::nullopt);
    return ScriptedTerminal::ReadKey(timeoutMs);
  }
  void DiscardPendingInput() override { held_.reset(); }

 private:
  std::optional<Key> held_ = kEscapeKey;
};

TEST(Console, DrainingTheKeysAlsoThrowsAwayAKeyHalfRead) {
  HeldEscapeTerminal term;
  RandomSource random(1);
  Console con(term, random);
  term.Type("x");  // typed after the drain
  con.DrainKeys();
  EXPECT_EQ(con.ReadKey(), Key::Character('x'));
}

TEST(Console, APauseEndsOnANewKeyWhichStaysWaiting) {
  Rig rig;
  rig.term.Type("x");
  rig.con.SleepSeconds(2);
  EXPECT_EQ(rig.term.Clock(), 0);
  EXPECT_EQ(rig.con.PollKey(), Key::Character('x'));
  rig.con.SleepSeconds(3);
  EXPECT_EQ(rig.term.Clock(), 3);
}

TEST(Console, AKeyTypedBeforeAPauseDoesNotShortenIt) {
  Rig rig;
  rig.term.TypeAhead({"a", "b"});
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('a'));
  rig.con.SleepSeconds(3);  // "b" is waiting already
  EXPECT_EQ(rig.term.Clock(), 3);
  EXPECT_EQ(rig.con.PollKey(), Key::Character('b'));
}

TEST(Console, CommandLineIsUpperCasedWithoutLeadingBlanks) {
  Rig rig;
  rig.term.SetCommandTail("   /vGa x");
  EXPECT_EQ(rig.con.CommandLine(), "/VGA X");
}

TEST(Console, OnlyTheFontCompanionsExistAndOnlyWhenTheTerminalShowsTheirGlyphs) {
  Rig rig;
  EXPECT_TRUE(rig.con.FileExists("Vsubglyf.com"));
  EXPECT_TRUE(rig.con.RunProgram("Estdglyf.com"));
  EXPECT_FALSE(rig.con.FileExists("Bsubglyf.com"));
  EXPECT_FALSE(rig.con.FileExists("/etc/passwd"));
  EXPECT_FALSE(rig.con.RunProgram("rm -rf /"));
  rig.term.SetFontLoaderPresent(false);
  EXPECT_FALSE(rig.con.FileExists("Vsubglyf.com"));
  EXPECT_FALSE(rig.con.RunProgram("Vsubglyf.com"));
}

TEST(Console, PrintScreenWhileAllowedSavesTheScreenInsteadOfArriving) {
  Rig rig;
  rig.con.PrintAt(3, 5, 7, 1, "shown");
  rig.term.Type("\x10x");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('x'));
  ASSERT_EQ(rig.term.SavedScreens().size(), 1u);
  EXPECT_EQ(rig.term.SavedScreens()[0].RowText(3).substr(4, 5), "shown");
  EXPECT_EQ(rig.term.Beeps(), 0);

  rig.term.Type("\x10");  // polled: nothing else is waiting
  EXPECT_EQ(rig.con.PollKey(), std::nullopt);
  rig.term.Type("y");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('y'));
  EXPECT_EQ(rig.term.SavedScreens().size(), 2u);
}

TEST(Console, PrintScreenWhileBlockedIsAnOrdinaryKey) {
  Rig rig;
  rig.con.SetPrintScreenEnabled(false);
  rig.term.Type("\x10");
  EXPECT_EQ(rig.con.ReadKey(), kPrintScreenKey);
  EXPECT_TRUE(rig.term.SavedScreens().empty());
}

TEST(Console, AScreenThatCannotBeSavedBeeps) {
  Rig rig;
  rig.term.SetSaveWorks(false);
  rig.term.Type("\x10z");
  EXPECT_EQ(rig.con.ReadKey(), Key::Character('z'));
  EXPECT_EQ(rig.term.Beeps(), 1);
}

// A screen reader hears a step at a time: all that was announced between two
// waits for a key (a pause is one too), in the order announced, with a word
// for each beep and for a key that changed nothing.
TEST(Console, AStepsWordsGoToTheTerminalTogetherAsTheProgramWaits) {
  Rig rig;
  const std::vector<std::string>& said = rig.term.Announcements();
  rig.term.Type("abcd");
  rig.con.PrintAt(4, 1, 7, 1, "SECOND");
  rig.con.PrintAt(2, 1, 7, 1, "FIRST");
  rig.con.Announce(TextRegion(2, 1, "FIRST"));
  rig.con.Announce(TextRegion(4, 1, "SECOND"));
  rig.con.Beep(800, 1);
  EXPECT_TRUE(said.empty()) << "nothing is handed over before the program waits";
  rig.con.ReadKey();  // a
  EXPECT_EQ(said, (std::vector<std::string>{"FIRST\nSECOND\nBeep"}));

  rig.con.ReadKey();  // b: "a" changed nothing and said nothing
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said.back(), kNoChangeWords);
  rig.con.Locate(5, 5);  // "b" moved the cursor: a change, with nothing to say
  rig.con.ReadKey();     // c
  rig.con.PrintAt(2, 1, 7, 1, "THIRD");
  rig.con.ReadKey();  // d: "c" drew, with nothing to say
  EXPECT_EQ(said.size(), 2u);

  rig.con.Announce(TextRegion(2, 1, "THIRD"));
  rig.con.SleepSeconds(1);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said.back(), "THIRD");
}

// While an answer is typed, the terminal has its line's words at each wait,
// and a word for a line with nothing on it.
TEST(Console, TheAnswerLinesWordsGoToTheTerminalAtEachWait) {
  Rig rig;
  rig.term.Type("abc");
  const ScreenRegion line{7, 11, 7, 54};
  rig.con.SetAnswerLine(line);
  rig.con.ReadKey();
  EXPECT_EQ(rig.term.AnswerLine(), kBlankWord);
  rig.con.PrintAt(7, 12, 7, 1, "iron(III)   chlor");
  EXPECT_EQ(rig.term.AnswerLine(), kBlankWord) << "the words are taken as the program waits";
  rig.con.ReadKey();
  EXPECT_EQ(rig.term.AnswerLine(), "iron(III) chlor");
  EXPECT_TRUE(rig.term.Announcements().empty()) << "the answer line is not announced";
  rig.con.ClearAnswerLine();
  rig.con.ReadKey();
  EXPECT_EQ(rig.term.AnswerLine(), "");
}

TEST(Console, AFixedSeedGivesTheSameDrawsAndIgnoresTheClock) {
  RandomSource a(42), b(42), c(43);
  b.SeedFromClock();
  for (int i = 0; i < 5; ++i) {
    const double x = a.Next();
    EXPECT_EQ(x, b.Next());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    EXPECT_EQ(x * 16777216.0, static_cast<double>(static_cast<long>(x * 16777216.0)));
    EXPECT_NE(x, c.Next());
  }
}

TEST(Console, WaitingWithNoKeysLeftEndsAScriptedRun) {
  Rig rig;
  EXPECT_TRUE(rig.Run([&] { rig.con.ReadKey(); }));
}

TEST(Console, AWaitThatSpinsIsCaught) {
  Rig rig;
  EXPECT_THROW(rig.Run([&] {
    while (!rig.con.PollKey()) {
    }
  }),
               SpinDetected);
}

}  // namespace
}  // namespace iondril
