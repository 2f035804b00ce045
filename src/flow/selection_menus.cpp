#include "flow/selection_menus.h"

#include <algorithm>
#include <array>
#include <string>

#include "chem/question_generation.h"
#include "help/settings_window.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/lock_indicator.h"
#include "screen/menu_bar.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

// The screens of the chain.
enum class Screen { kPositive, kType, kNegative, kMix, kHowMany };

// One menu window: its box, its colours and its title. Its texts start 3
// columns right of its left edge, the bar's pointer 1 column right of it.
struct MenuWindow {
  int row;
  int height;
  int col;
  int width;
  int bg;
  int endBg;  // the Positive window leaves 7 on its own background set
  const char* title;
};

// The values follow the member order: row, height, column, width, background, end background,
// title. HowManyScreen and the QUIZ texts use fixed positions that depend on kMixWindow, so moving
// that window means changing them too.
constexpr MenuWindow kPositiveWindow{2, 9, 2, 32, kBrown, kBrown, " KIND of POSITIVE IONS "};
constexpr MenuWindow kTypeWindow{11, 11, 6, 47, kMagenta, kBlue, " TYPE of QUESTION/EVALUATION "};
constexpr MenuWindow kNegativeWindow{1, 13, 24, 34, kBlue, kBlue, " KIND of NEGATIVE IONS "};
constexpr MenuWindow kMixWindow{14, 9, 26, 33, kBlack, kBlue, " MIX of PRACTICE QUESTIONS "};

constexpr int kExitLine = 4;  // "   EXIT PROGRAM" in the KIND of POSITIVE IONS menu
constexpr int kQuizLine = 4;  // "Q) QUIZ" in the MIX menu
// Starts two columns left of kQuizOff, so that "Q)" lands on the same column in both. The blanks
// ending kQuizOff wipe out the word SELECTED.
const char* const kQuizSelected = "  Q) QUIZ SELECTED             ";
const char* const kQuizOff = "Q) QUIZ         ";

// Draws the window and writes the menu texts on every other row in 7 on its background.
template <size_t N>
void DrawMenu(Session& s, const MenuWindow& w, const std::array<std::string, N>& texts) {
  drawWindow(s.con, {.shadow = s.palette.colourDisplay,
                     .title = {w.title, "", ""},
                     .endBg = w.endBg,
                     .row = w.row,
                     .height = w.height,
                     .col = w.col,
                     .width = w.width,
                     .bg = w.bg});
  s.con.SetColor(kLightGrey, w.bg);
  for (size_t k = 1; k <= N; ++k) {
    // Line k stands 2k rows below the window's top: the fourth line of the positive menu, whose
    // row is 2, is at row 10.
    s.con.Locate(w.row + 2 * static_cast<int>(k), w.col + 3);
    s.con.Print(texts[k - 1]);
  }
}

// Runs the window's bar from `choice` over lines 1 to `last`; returns the key.
std::string RunMenu(Session& s, const MenuWindow& w, int& choice, int last) {
  MenuBar bar;
  bar.baseRow = w.row;
  bar.pointerCol = w.col + 1;
  bar.normalFg = kLightGrey;
  bar.normalBg = w.bg;
  bar.highlightFg = s.palette.highlightFg;
  bar.highlightBg = s.palette.highlightBg;
  bar.choice = choice;
  bar.first = 1;
  bar.last = last;
  bar.barWidth = w.width - 6;
  s.con.Announce({w.row, w.col, w.row, w.col + w.width - 1});
  const std::string key = runMenuBar(s.con, bar);
  choice = bar.choice;
  return key;
}

void DrawBackdropAndLegend(Session& s) {
  Console& con = s.con;
  DrawScreenBackdrop(con, s.palette, BackdropMode::kWhole);
  const int fg = s.palette.colourDisplay ? kYellow : kBlack;
  con.PrintAt(4, 61, fg, kLightGrey, std::string{kArrowUp, kArrowDown} + " MOVES MENU BAR ");
  con.PrintAt(5, 61, fg, kLightGrey, kArrowRight + std::string(" NEXT MENU SCREEN"));
  con.PrintAt(6, 61, fg, kLightGrey, kArrowLeft + std::string(" PREVIOUS SCREEN "));
  con.Announce({4, 61, 6, 78});
  con.SetColor(kLightGrey, kBlue);
}

// The KIND of POSITIVE IONS menu; sets `next` when the chain is left.
Screen PositiveScreen(Session& s, std::optional<Next>& next) {
  SelectionSettings& set = s.settings;
  DrawMenu(s, kPositiveWindow, s.menus.positiveKinds);
  // Going back this far drops a quiz chosen earlier; it has to be switched on again in the MIX
  // menu.
  set.quiz = false;
  int choice = MenuLine(set.positiveKind);
  const std::string key = RunMenu(s, kPositiveWindow, choice, kExitLine);
  if (choice == kExitLine) {
    s.con.HideCursor();
    next = Next::kExitQuestion;
    return Screen::kPositive;
  }
  // Stored before the key is tested, so going back keeps the line the bar was on.
  set.positiveKind = OnMenuLine<PositiveKind>(choice);
  if (key == kPreviousScreen) {
    next = Next::kInstructions;
    return Screen::kPositive;
  }
  set.summaryLines[0] = SummaryLine(ChoiceText(s.menus, set.positiveKind));
  // This kind skips the TYPE menu, so the type is fixed here; otherwise one from an earlier pass
  // would stay in force.
  if (set.positiveKind == PositiveKind::kSingleState) {
    set.questionType = QuestionType::kBoth;
    return Screen::kNegative;
  }
  return Screen::kType;
}

Screen TypeScreen(Session& s) {
  DrawMenu(s, kTypeWindow, s.menus.questionTypes);
  int choice = MenuLine(s.settings.questionType);
  const std::string key = RunMenu(s, kTypeWindow, choice, MenuLine(QuestionType::kOusIcOnly));
  s.settings.questionType = OnMenuLine<QuestionType>(choice);
  return key == kPreviousScreen ? Screen::kPositive : Screen::kNegative;
}

Screen NegativeScreen(Session& s) {
  SelectionSettings& set = s.settings;
  // Written here and not in TypeScreen, because this screen is reached with or without the TYPE
  // menu and the line must be right both ways.
  set.summaryLines[1] = SummaryLine(ChoiceText(s.menus, set.questionType));
  DrawMenu(s, kNegativeWindow, s.menus.negativeKinds);
  int choice = MenuLine(set.negativeKind);
  const std::string key = RunMenu(s, kNegativeWindow, choice, MenuLine(NegativeKind::kAll));
  set.negativeKind = OnMenuLine<NegativeKind>(choice);
  if (key == kPreviousScreen)
    return set.positiveKind == PositiveKind::kSingleState ? Screen::kPositive : Screen::kType;
  set.summaryLines[2] = SummaryLine(ChoiceText(s.menus, set.negativeKind));
  return Screen::kMix;
}

// The MIX menu with the quiz switch: the "Q) QUIZ" line or the key "Q" switches it.
Screen MixScreen(Session& s) {
  SelectionSettings& set = s.settings;
  DrawMenu(s, kMixWindow, s.menus.mixes);
  set.quiz = false;
  int top = kQuizLine;
  int choice = MenuLine(set.mix);
  while (true) {
    const std::string key = RunMenu(s, kMixWindow, choice, top);
    if (choice == kQuizLine || key == "Q") {
      set.quiz = !set.quiz;
      top = set.quiz ? kQuizLine - 1 : kQuizLine;
      if (choice == kQuizLine) choice = kQuizLine - 1;
      set.mix = OnMenuLine<Mix>(choice);
      if (set.quiz) {
        s.con.PrintAt(22, 27, kYellow + kBlink, kBlack, kQuizSelected);
        s.con.SetColor(kLightGrey, kBlack);
        s.con.Announce(TextRegion(22, 27, kQuizSelected));
      } else {
        s.con.PrintAt(22, 29, kLightGrey, kBlack, kQuizOff);
        s.con.Announce(TextRegion(22, 29, kQuizOff));
      }
      continue;
    }
    set.mix = OnMenuLine<Mix>(choice);
    if (key == kPreviousScreen) return Screen::kNegative;
    set.summaryLines[3] = SummaryLine(ChoiceText(s.menus, set.mix));
    return Screen::kHowMany;
  }
}

// The HOW MANY count field beside the chosen MIX line; true when confirmed,
// false for the left arrow.
bool HowManyScreen(Session& s) {
  Console& con = s.con;
  SelectionSettings& set = s.settings;
  const int top = 15 + 2 * (MenuLine(set.mix) - 1);  // its middle row is the chosen MIX line's
  drawWindow(con, {.shadow = s.palette.colourDisplay,
                   .row = top,
                   .height = 2,
                   .col = 50,
                   .width = 28,
                   .bg = kCyan});
  // A selection the run thins (real compounds only) may hold fewer questions
  // than a set: the field keeps to them, and gives the count it held back
  // where a later selection holds it, unless the student has set another.
  const int most = std::min(kMostQuestions, MostQuestionsInASet(s.ions, set));
  if (s.countBeforeLowered > 0) set.questionCount = s.countBeforeLowered;
  s.countBeforeLowered = set.questionCount > most ? set.questionCount : 0;
  set.questionCount = std::min(set.questionCount, most);
  const int row = top + 1;
  const int fg = s.palette.highlightFg;
  const int bg = s.palette.highlightBg;
  con.PrintAt(row, 51, kBrightWhite, kCyan, " HOW MANY QUESTIONS? ");
  con.PrintAt(row, 72, fg, bg, " " + CountFieldText(set.questionCount));
  con.Announce({row, 51, row, 75});
  while (true) {
    LockIndicator(con, fg, bg);
    const Key key = con.ReadKey();
    if (key == kLeftKey) return false;
    if (key == kEnterKey || key == kRightKey) return true;
    const int was = set.questionCount;
    if (const auto count = NextCount(set.questionCount, key, most)) {
      set.questionCount = *count;
      s.countBeforeLowered = 0;
    } else {
      beep(con);
    }
    con.PrintAt(row, 73, fg, bg, CountFieldText(set.questionCount));
    if (set.questionCount != was) con.Announce({row, 73, row, 75});
  }
}

}  // namespace

std::string CountFieldText(int count) {
  // Three characters for each count from 1 to 10, so a new value fully covers the old one: going
  // from 10 to 9 writes " 9 " over "10 ".
  return count == 10 ? "10 " : " " + std::to_string(count) + " ";
}

std::optional<int> NextCount(int count, const Key& key, int most) {
  if (key == kUpKey) {
    ++count;
  } else if (key == kDownKey) {
    --count;
  } else if (const std::optional<int> digit = key.Digit()) {
    const int typed = *digit == 0 ? kMostQuestions : *digit;
    if (typed > most) return std::nullopt;
    return typed;
  } else {
    return std::nullopt;
  }
  if (count < 1) return most;
  if (count > most) return 1;
  return count;
}

Next SelectionStart(Session& s) {
  DrawBackdropAndLegend(s);
  Screen screen = Screen::kPositive;
  // Stays empty until PositiveScreen leaves the chain; the Screen returned along with it is then
  // ignored.
  std::optional<Next> next;
  while (true) {
    switch (screen) {
      case Screen::kPositive:
        screen = PositiveScreen(s, next);
        if (next) return *next;
        break;
      case Screen::kType:
        screen = TypeScreen(s);
        break;
      case Screen::kNegative:
        screen = NegativeScreen(s);
        break;
      case Screen::kMix:
        screen = MixScreen(s);
        break;
      case Screen::kHowMany:
        if (!HowManyScreen(s)) {
          screen = Screen::kMix;
          break;
        }
        s.con.SetColor(kLightGrey, kBlue);
        return Next::kSet;
    }
  }
}

}  // namespace iondril
