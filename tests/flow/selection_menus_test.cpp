#include "flow/selection_menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/drill_data.h"
#include "chem/question_generation.h"
#include "help/settings_window.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

const std::string kEnter = "\r";
const std::string kLeft = KeyText(kScanLeft);
const std::string kDown = KeyText(kScanDown);

struct MenuRig : Rig {
  MenuRig() { LoadData(); }
  // Runs the menus with `keys`; true when they handed over before the keys ran out.
  bool Walk(const std::vector<std::string>& keys) {
    for (const auto& key : keys) term.Press(key);
    return !Run([&] { next = SelectionStart(s); });
  }
  Next next = Next::kEnd;
};

struct WalkCase {
  const char* what;
  SelectionSettings before;
  std::vector<std::string> keys;
  Next next;
  int positiveKind, questionType, negativeKind, mix;  // the menu lines chosen
  bool quiz;
  int count;
  int beeps;
};

// The selections by their menu lines.
SelectionSettings Settings(int positive, int type, int negative, int mix, int count) {
  SelectionSettings set;
  set.positiveKind = OnMenuLine<PositiveKind>(positive);
  set.questionType = OnMenuLine<QuestionType>(type);
  set.negativeKind = OnMenuLine<NegativeKind>(negative);
  set.mix = OnMenuLine<Mix>(mix);
  set.questionCount = count;
  return set;
}

TEST(SelectionMenus, WalksThroughTheChain) {
  const SelectionSettings first;
  const WalkCase cases[] = {
      {"first run, Enter throughout: MONO forces TYPE 3 and skips its menu",
       first,
       {kEnter, kEnter, kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       1,
       false,
       10,
       0},
      {"MULTI with digits and the right arrow",
       first,
       {"2", kEnter, "4", KeyText(kScanRight), "6", kEnter, "3", kEnter, "7", kEnter},
       Next::kSet,
       2,
       4,
       6,
       3,
       false,
       7,
       0},
      {"the bars start on the previous choices",
       Settings(3, 2, 4, 2, 5),
       {kEnter, kEnter, kEnter, kEnter, kEnter},
       Next::kSet,
       3,
       2,
       4,
       2,
       false,
       5,
       0},
      {"q in the first three menus acts like Enter",
       Settings(2, 1, 1, 1, 10),
       {"q", "Q", "q", kEnter, kEnter},
       Next::kSet,
       2,
       1,
       1,
       1,
       false,
       10,
       0},
      {"the left arrow in the first menu goes to the instructions",
       Settings(1, 1, 1, 1, 10),
       {"2", kLeft},
       Next::kInstructions,
       2,
       1,
       1,
       1,
       false,
       10,
       0},
      {"EXIT PROGRAM by Enter leaves the kind unchanged",
       Settings(2, 1, 1, 1, 10),
       {"4", kEnter},
       Next::kExitQuestion,
       2,
       1,
       1,
       1,
       false,
       10,
       0},
      {"EXIT PROGRAM by the left arrow",
       first,
       {"4", kLeft},
       Next::kExitQuestion,
       1,
       1,
       1,
       1,
       false,
       10,
       0},
      {"Esc only moves to EXIT PROGRAM",
       first,
       {"\x1b", kEnter},
       Next::kExitQuestion,
       1,
       1,
       1,
       1,
       false,
       10,
       0},
      {"back from NEGATIVE to TYPE to POSITIVE, then MONO",
       first,
       {"2", kEnter, "5", kEnter, "3", kLeft, kLeft, "1", kEnter, kEnter, kEnter, kEnter},
       Next::kSet,
       1,
       3,
       3,
       1,
       false,
       10,
       0},
      {"back from NEGATIVE goes to POSITIVE after MONO",
       first,
       {kEnter, kLeft, "2", kEnter, kEnter, kEnter, kEnter, kEnter},
       Next::kSet,
       2,
       3,
       1,
       1,
       false,
       10,
       0},
      {"back from MIX to NEGATIVE, back from the count to MIX",
       first,
       {kEnter, "2", kEnter, kLeft, "4", kEnter, "2", kEnter, kLeft, "3", kEnter, kEnter},
       Next::kSet,
       1,
       3,
       4,
       3,
       false,
       10,
       0},
      {"q in MIX switches the quiz on and keeps the line",
       first,
       {kEnter, kEnter, "2", "q", kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       2,
       true,
       10,
       0},
      {"Enter on Q) QUIZ switches it on and moves to line 3; 4 is then refused",
       first,
       {kEnter, kEnter, "4", kEnter, "4", kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       3,
       true,
       10,
       1},
      {"with the quiz on the bar wraps over three lines",
       first,
       {kEnter, kEnter, "q", KeyText(kScanUp), kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       3,
       true,
       10,
       0},
      {"q twice switches the quiz off again",
       first,
       {kEnter, kEnter, "q", "q", "4", kLeft, "Q", kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       3,
       false,
       10,
       0},
      {"the left arrow on Q) QUIZ switches instead of going back",
       first,
       {kEnter, kEnter, "4", kLeft, kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       3,
       true,
       10,
       0},
      {"back from the count to MIX switches the quiz off",
       first,
       {kEnter, kEnter, "q", kEnter, kLeft, kEnter, kEnter},
       Next::kSet,
       1,
       3,
       1,
       1,
       false,
       10,
       0},
      {"the count field: up from 10 and a letter",
       first,
       {kEnter, kEnter, kEnter, KeyText(kScanUp), "x", kEnter},
       Next::kSet,
       1,
       3,
       1,
       1,
       false,
       1,
       1},
      {"the count field is not upper-cased: Alt+F9 beeps",
       first,
       {kEnter, kEnter, kEnter, "5", KeyText(kScanAltF1 + 8), KeyText(kScanRight)},
       Next::kSet,
       1,
       3,
       1,
       1,
       false,
       5,
       1},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRig rig;
    rig.s.settings = c.before;
    ASSERT_TRUE(rig.Walk(c.keys)) << rig.Dump();
    const SelectionSettings& set = rig.s.settings;
    EXPECT_EQ(rig.next, c.next);
    EXPECT_EQ(MenuLine(set.positiveKind), c.positiveKind);
    EXPECT_EQ(MenuLine(set.questionType), c.questionType);
    EXPECT_EQ(MenuLine(set.negativeKind), c.negativeKind);
    EXPECT_EQ(MenuLine(set.mix), c.mix);
    EXPECT_EQ(set.quiz, c.quiz);
    EXPECT_EQ(set.questionCount, c.count);
    EXPECT_EQ(rig.term.Beeps(), c.beeps);
    EXPECT_TRUE(rig.term.ScriptEmpty());
    if (c.next == Next::kSet) {
      EXPECT_EQ(rig.con.Fg(), kLightGrey);
      EXPECT_EQ(rig.con.Bg(), kBlue);
    }
  }
}

TEST(SelectionMenus, CountKeysWrapAround) {
  struct CountCase {
    int count;
    Key key;
    std::optional<int> next;
  };
  const CountCase cases[] = {
      {10, kUpKey, 1},
      {1, kDownKey, 10},
      {5, kUpKey, 6},
      {5, kDownKey, 4},
      {4, Key::Character('0'), 10},
      {4, Key::Character('7'), 7},
      {4, Key::Character('1'), 1},
      {4, Key::Character('x'), std::nullopt},
      {4, Key::Extended(kScanAltF1 + 7), std::nullopt},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " and key " + c.key.Text());
    EXPECT_EQ(NextCount(c.count, c.key), c.next);
  }
  // A selection that holds fewer questions than a set wraps at what it holds.
  const CountCase thinned[] = {
      {7, kUpKey, 1},
      {1, kDownKey, 7},
      {4, Key::Character('7'), 7},
      {4, Key::Character('8'), std::nullopt},
      {4, Key::Character('0'), std::nullopt},
  };
  for (const CountCase& c : thinned) {
    SCOPED_TRACE(std::to_string(c.count) + " of at most 7, and key " + c.key.Text());
    EXPECT_EQ(NextCount(c.count, c.key, 7), c.next);
  }
  EXPECT_EQ(CountFieldText(5), " 5 ");
  EXPECT_EQ(CountFieldText(10), "10 ");
}

TEST(SelectionMenus, SummaryLinesFrameTheChosenTexts) {
  MenuRig rig;
  ASSERT_TRUE(rig.Walk({"3", kEnter, "5", kEnter, "6", kEnter, "2", kEnter, kEnter}));
  const auto& lines = rig.s.settings.summaryLines;
  EXPECT_EQ(lines[0], "\xB3 3) BOTH MONO AND MULTI                  \xB3");
  EXPECT_EQ(lines[1], "\xB3 5) OUS/IC ONLY   Evaluate OUS/IC ONLY   \xB3");
  EXPECT_EQ(lines[2], "\xB3 6) ALL- 1),2),3),4) AND 5)              \xB3");
  EXPECT_EQ(lines[3], "\xB3 2) FORMULAS to NAMES ONLY               \xB3");
  for (const auto& line : lines) EXPECT_EQ(line.size(), 43u);
}

TEST(SelectionMenus, MonoTakesTheSummaryFromTypeThree) {
  MenuRig rig;
  rig.s.settings.questionType = QuestionType::kOusIcOnly;
  ASSERT_TRUE(rig.Walk({kEnter, kEnter, kEnter, kEnter}));
  EXPECT_EQ(rig.s.settings.summaryLines[1], SummaryLine("3) RN and OUS/IC Evaluate RN and OUS/IC"));
}

TEST(SelectionMenus, FirstScreenShowsLegendAndPositiveMenu) {
  MenuRig rig;
  ASSERT_FALSE(rig.Walk({}));  // the script runs out at the first bar
  EXPECT_EQ(rig.Text(4, 61, 18), "↑↓ MOVES MENU BAR ");
  EXPECT_EQ(rig.Text(5, 61, 18), "→ NEXT MENU SCREEN");
  EXPECT_EQ(rig.Text(6, 61, 18), "← PREVIOUS SCREEN ");
  EXPECT_EQ(rig.At(5, 61), (Cell{kArrowRight, kYellow, kLightGrey}));
  EXPECT_EQ(rig.Text(2, 2, 32), "┌ KIND of POSITIVE IONS ───────┐");
  EXPECT_EQ(rig.Text(11, 2, 32), "└──────────────────────────────┘");
  EXPECT_EQ(rig.At(2, 4).fg, kBrightWhite);  // the title is not in yellow
  EXPECT_EQ(rig.At(3, 34).fg, kDarkGrey);    // shadow
  EXPECT_EQ(rig.Text(4, 3, 28), "► 1) MONO OXIDATION STATES  ");
  EXPECT_EQ(rig.Text(6, 5, 25), "2) MULTI OXIDATION STATES");
  EXPECT_EQ(rig.Text(8, 5, 22), "3) BOTH MONO AND MULTI");
  EXPECT_EQ(rig.Text(10, 5, 15), "   EXIT PROGRAM");
  EXPECT_EQ(rig.At(6, 5), (Cell{'2', kLightGrey, kBrown}));
  // The bar: 27 cells from column 5.
  EXPECT_EQ(rig.At(4, 5), (Cell{'1', kBrightWhite, kRed}));
  EXPECT_EQ(rig.At(4, 31).bg, kRed);
  EXPECT_EQ(rig.At(4, 32).bg, kBrown);
  EXPECT_EQ(rig.Text(25, 78, 2), "cn");
}

TEST(SelectionMenus, MonochromeLegendAndBar) {
  MenuRig rig;
  rig.s.palette = ScreenPalette::For(false);
  ASSERT_FALSE(rig.Walk({}));
  EXPECT_EQ(rig.At(4, 61), (Cell{kArrowUp, kBlack, kLightGrey}));
  EXPECT_EQ(rig.At(4, 5), (Cell{'1', kBlack, kLightGrey}));
  EXPECT_EQ(rig.At(3, 34).fg, kBlack);  // no shadow: the backdrop's colours
}

TEST(SelectionMenus, NegativeAndMixWindows) {
  MenuRig rig;
  ASSERT_FALSE(rig.Walk({"2", kEnter, "2", kEnter, "3", kEnter}));  // stops at the MIX bar
  EXPECT_EQ(rig.Text(1, 24, 34), "┌ KIND of NEGATIVE IONS ─────────┐");
  // The chosen line keeps the pointer and the highlight after the bar has returned.
  EXPECT_EQ(rig.Text(7, 25, 30), "► 3) DERIVATIVE OXY-ACID IONS ");
  EXPECT_EQ(rig.At(7, 27), (Cell{'3', kBrightWhite, kRed}));
  EXPECT_EQ(rig.At(7, 55).bg, kRed);  // 29 cells from column 27
  EXPECT_EQ(rig.At(7, 56).bg, kBlue);
  EXPECT_EQ(rig.At(5, 27), (Cell{'2', kLightGrey, kBlue}));
  EXPECT_EQ(rig.Text(13, 27, 26), "6) ALL- 1),2),3),4) AND 5)");
  EXPECT_EQ(rig.Text(14, 26, 33), "┌ MIX of PRACTICE QUESTIONS ────┐");
  EXPECT_EQ(rig.Text(16, 27, 28), "► 1) BOTH FORMULAS and NAMES");
  EXPECT_EQ(rig.At(16, 29).bg, kRed);
  EXPECT_EQ(rig.At(16, 56).bg, kRed);  // 28 cells from column 29
  EXPECT_EQ(rig.At(16, 57).bg, kBlack);
  EXPECT_EQ(rig.At(18, 29), (Cell{'2', kLightGrey, kBlack}));
  EXPECT_EQ(rig.Text(22, 29, 7), "Q) QUIZ");
  EXPECT_EQ(rig.Text(23, 26, 33), "└───────────────────────────────┘");
}

TEST(SelectionMenus, TypeWindowStartsOnThePreviousType) {
  MenuRig rig;
  rig.s.settings.questionType = QuestionType::kOusIcJudgedBoth;
  ASSERT_FALSE(rig.Walk({"2", kEnter}));  // stops at the TYPE bar
  EXPECT_EQ(rig.Text(11, 6, 47), "┌ TYPE of QUESTION/EVALUATION ────────────────┐");
  EXPECT_EQ(rig.Text(22, 6, 47), "└─────────────────────────────────────────────┘");
  EXPECT_EQ(rig.Text(13, 9, 33), "1) RN ONLY       Evaluate RN ONLY");
  EXPECT_EQ(rig.At(13, 9), (Cell{'1', kLightGrey, kMagenta}));
  EXPECT_EQ(rig.Text(19, 7, 41), "► 4) OUS/IC ONLY   Evaluate OUS/IC and RN");
  EXPECT_EQ(rig.At(19, 7), (Cell{kPointerRight, kYellow, kMagenta}));
  // The bar: 42 cells from column 9, the window's frame untouched beside it.
  EXPECT_EQ(rig.At(19, 9).bg, kRed);
  EXPECT_EQ(rig.At(19, 50).bg, kRed);
  EXPECT_EQ(rig.At(19, 51), (Cell{' ', kBrightWhite, kMagenta}));
  EXPECT_EQ(rig.At(19, 53).fg, kDarkGrey);  // shadow
  EXPECT_EQ(rig.At(23, 8).fg, kDarkGrey);
}

TEST(SelectionMenus, GoingBackDrawsOverWithoutClearing) {
  MenuRig rig;
  // MULTI, TYPE 2, then back from NEGATIVE to TYPE and from TYPE to POSITIVE.
  ASSERT_FALSE(rig.Walk({"2", kEnter, "2", kEnter, kLeft, kLeft}));
  EXPECT_EQ(rig.Text(6, 3, 27), "► 2) MULTI OXIDATION STATES");
  EXPECT_EQ(rig.Text(11, 2, 4), "└───");  // the Positive bottom line over TYPE's top
  EXPECT_EQ(rig.Text(15, 7, 42), "► 2) RN ONLY       Evaluate RN and OUS/IC ");
  EXPECT_EQ(rig.Text(21, 9, 37), "5) OUS/IC ONLY   Evaluate OUS/IC ONLY");
  // NEGATIVE stays where neither window covers it.
  EXPECT_EQ(rig.Text(1, 24, 23), "┌ KIND of NEGATIVE IONS");
  EXPECT_EQ(rig.Text(3, 37, 4), "IONS");
  EXPECT_EQ(rig.Text(13, 53, 5), "    │");
}

TEST(SelectionMenus, QuizSwitchRewritesTheQuizLine) {
  MenuRig rig;
  ASSERT_FALSE(rig.Walk({kEnter, kEnter, "q"}));
  EXPECT_EQ(rig.Text(22, 27, 31), "  Q) QUIZ SELECTED             ");
  EXPECT_EQ(rig.At(22, 29), (Cell{'Q', kYellow + kBlink, kBlack}));
  EXPECT_EQ(rig.Text(22, 58, 1), "│");
  MenuRig again;
  ASSERT_FALSE(again.Walk({kEnter, kEnter, "q", "q"}));
  EXPECT_EQ(again.Text(22, 29, 16), "Q) QUIZ         ");
  EXPECT_EQ(again.At(22, 29), (Cell{'Q', kLightGrey, kBlack}));
}

TEST(SelectionMenus, CountFieldBesideTheChosenMix) {
  MenuRig rig;
  ASSERT_FALSE(rig.Walk({kEnter, kEnter, "3", kEnter}));
  EXPECT_EQ(rig.Text(19, 50, 28), "┌──────────────────────────┐");
  EXPECT_EQ(rig.Text(20, 50, 28), "│ HOW MANY QUESTIONS?  10  │");
  EXPECT_EQ(rig.Text(21, 50, 28), "└──────────────────────────┘");
  EXPECT_EQ(rig.At(20, 51), (Cell{' ', kBrightWhite, kCyan}));
  for (int col = 72; col <= 75; ++col) EXPECT_EQ(rig.At(20, col).bg, kRed) << col;
  EXPECT_EQ(rig.At(20, 76).bg, kCyan);

  MenuRig up;
  ASSERT_FALSE(up.Walk({kEnter, kEnter, kEnter, KeyText(kScanUp)}));
  EXPECT_EQ(up.Text(16, 71, 7), "   1  │");  // mix 1: the window's middle row is 16
  EXPECT_EQ(up.At(16, 72).bg, kRed);
}

// Real compounds only leaves MULTI with the acid oxy-acid ions fewer positive
// ions than a set: the field starts at what the selection holds and keeps to it.
TEST(SelectionMenus, CountFieldOfAThinnedSelectionKeepsToWhatItHolds) {
  MenuRig rig;
  ASSERT_TRUE(LoadRealCompoundsOnly(rig.s.ions, rig.s.settings.realCompounds).IsOk());
  SelectionSettings thinned = rig.s.settings;
  thinned.positiveKind = PositiveKind::kTwoState;
  thinned.negativeKind = NegativeKind::kAcidOxyAcid;
  const int most = MostQuestionsInASet(rig.s.ions, thinned);
  ASSERT_LT(most, kMostQuestions);
  const std::string mostText = std::to_string(most);

  ASSERT_FALSE(rig.Walk({"2", kEnter, kEnter, "4", kEnter, kEnter}));
  EXPECT_EQ(rig.Text(16, 71, 7), "   " + mostText + "  │");
  EXPECT_EQ(rig.s.settings.questionCount, most);
  // The menus again, to a selection that holds ten: the field gives back
  // the 10 it held.
  ASSERT_FALSE(rig.Walk({kEnter, kEnter, "1", kEnter, kEnter}));
  EXPECT_EQ(rig.Text(16, 71, 7), "  10  │") << rig.Dump();

  MenuRig keys;
  ASSERT_TRUE(LoadRealCompoundsOnly(keys.s.ions, keys.s.settings.realCompounds).IsOk());
  // Up wraps at the top to 1, down from 1 to the top; a count above it beeps.
  std::vector<std::string> above = {"0"};  // 10
  if (most + 1 < kMostQuestions) above.insert(above.begin(), std::to_string(most + 1));
  std::vector<std::string> walk = {"2",    kEnter, kEnter,           "4",
                                   kEnter, kEnter, KeyText(kScanUp), KeyText(kScanDown)};
  walk.insert(walk.end(), above.begin(), above.end());
  walk.insert(walk.end(), {"2", kEnter});
  ASSERT_TRUE(keys.Walk(walk));
  EXPECT_EQ(keys.s.settings.questionCount, 2);
  EXPECT_EQ(keys.term.Beeps(), static_cast<int>(above.size()));
  // A count the student set stays where a later selection holds more.
  ASSERT_FALSE(keys.Walk({kEnter, kEnter, "1", kEnter, kEnter}));
  EXPECT_EQ(keys.Text(16, 71, 7), "   2  │");
}

}  // namespace
}  // namespace iondril
