#include "screen/console.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace iondril {
namespace {

using testing::Key;
using testing::Rig;

TEST(Console, ExtendedKeysArriveWholeFromPollAndInTwoFromWait) {
  Rig rig;
  rig.term.PressExtended(kScanUp);
  rig.term.PressExtended(kScanDown);
  EXPECT_EQ(rig.con.ReadKey(), Key(kScanUp));
  EXPECT_EQ(rig.con.WaitKey(), '\0');
  EXPECT_EQ(rig.con.PollKey(), "P");  // the scan code left waiting is a key of its own
  EXPECT_EQ(rig.con.PollKey(), "");
}

TEST(Console, PollOnlySeesKeysAlreadyTyped) {
  Rig rig;
  rig.term.TypeAhead({"a", "b"});
  rig.term.Type("c");
  EXPECT_EQ(rig.con.ReadKey(), "a");
  rig.con.DrainKeys();  // throws away "b", which was typed with "a"
  EXPECT_EQ(rig.con.PollKey(), "");
  EXPECT_EQ(rig.con.ReadKey(), "c");
}

TEST(Console, APauseEndsOnANewKeyWhichStaysWaiting) {
  Rig rig;
  rig.term.Type("x");
  rig.con.SleepSeconds(2);
  EXPECT_EQ(rig.term.Clock(), 0);
  EXPECT_EQ(rig.con.PollKey(), "x");
  rig.con.SleepSeconds(3);
  EXPECT_EQ(rig.term.Clock(), 3);
}

TEST(Console, AKeyTypedBeforeAPauseDoesNotShortenIt) {
  Rig rig;
  rig.term.TypeAhead({"a", "b"});
  EXPECT_EQ(rig.con.ReadKey(), "a");
  rig.con.SleepSeconds(3);  // "b" is waiting already
  EXPECT_EQ(rig.term.Clock(), 3);
  EXPECT_EQ(rig.con.PollKey(), "b");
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

TEST(Console, WaitingWithNoKeysLeftEndsAScriptedRun) {
  Rig rig;
  EXPECT_TRUE(rig.Run([&] { rig.con.ReadKey(); }));
}

TEST(Console, AWaitThatSpinsIsCaught) {
  Rig rig;
  EXPECT_THROW(rig.Run([&] {
    while (rig.con.PollKey().empty()) {
    }
  }),
               SpinDetected);
}

}  // namespace
}  // namespace iondril
