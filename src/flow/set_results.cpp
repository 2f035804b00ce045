#include "flow/set_results.h"

#include <cmath>

#include "chem/help_level.h"
#include "chem/marks.h"
#include "entry/formula_display.h"
#include "help/practice_screen.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kQuestionCut = 38;
constexpr int kFirstAnswerCut = 38;
constexpr int kSecondAnswerCut = 37;

// The plain window of the score and review screens: frame 15 on cyan, no title
// or footer, and a shadow only where colours are shown.
WindowSpec CyanWindow(const Session& s, int row, int height, int col, int width) {
  return {.shadow = s.palette.colourDisplay,
          .row = row,
          .height = height,
          .col = col,
          .width = width,
          .bg = kCyan};
}

void DrawMenuBackdrop(Session& s) {
  DrawScreenBackdrop(s.con, s.palette, BackdropMode::kWhole);
}

// The text padded with blanks and cut to `width`.
std::string Fit(const std::string& text, size_t width) {
  std::string fitted = text;
  fitted.resize(width, ' ');
  return fitted;
}

void Cut(std::string& text, size_t width) {
  if (text.size() > width) text.resize(width);
}

// One question of the review list: number, question and leader on row 2i + 3,
// the first answer beside it and the second answer on the row below.
void DrawReviewRow(Session& s, int i) {
  Console& con = s.con;
  SetLedger& ledger = s.ledger;
  const int row = 2 * i + 3;
  con.SetColor(kLightGrey, kBlue);
  con.Locate(row, i == 10 ? 1 : 2);
  con.Print(std::to_string(i) + " ");
  std::string& question = ledger.questionText[i];
  Cut(question, kQuestionCut);
  DrawFormula(con, s.fontSubscripts, question);
  con.Print(" " + ReviewLeader(static_cast<int>(question.size())));

  std::string& first = ledger.firstAnswer[i];
  std::string& second = ledger.secondAnswer[i];
  if (!first.empty() && first[0] == '*') con.SetColor(kYellow, kBlue);
  Cut(first, kFirstAnswerCut);
  Cut(second, kSecondAnswerCut);
  con.Locate(row, 43);
  DrawFormula(con, s.fontSubscripts, first);
  con.Locate(row + 1, 44);
  DrawFormula(con, s.fontSubscripts, second);
  con.SetColor(kLightGrey, kBlue);
}

void DrawReviewList(Session& s) {
  Console& con = s.con;
  const SelectionSettings& set = s.settings;
  const int count = set.questionCount;
  con.SetColor(kBrightWhite, kBlue);
  con.ClearScreen();
  con.PrintAt(1, 1, kBrightWhite, kRed, ReviewHeadingKinds(s));
  con.PrintAt(2, 1, kBrightWhite, kRed, ReviewHeadingMix(s));
  con.PrintAt(3, 1, kBrightWhite, kBlue, "The QUESTIONS asked and their correct ANSWERS are: ");
  if (!set.quiz) {
    con.Print("(Those ");
    con.SetColor(kYellow, kBlue);
    con.Print("*HI-LITED");
    con.SetColor(kBrightWhite, kBlue);
    con.Print(" had errors!)");
  }
  for (int i = 1; i <= count; ++i) DrawReviewRow(s, i);
  if (!set.quiz) {
    con.PrintAt(25, 1, kBrightWhite, kCyan,
                " TOTAL MARKS =" + NumberText(s.ledger.totalMarks) + "/" +
                    NumberText(SetHighestMarks(count)) + "for" + NumberText(count) + "questions");
  }
  con.PrintAt(25, 41, kBrightWhite, kRed, " Check your answers, then press ");
  con.SetColor(kYellow, kRed);
  con.Print("<ENTER> ");
}

}  // namespace

int SetHighestMarks(int count) {
  return marks::kFullMark * count;
}

int ScoreTenths(float ratio) {
  const float scaled = 1000.0f * ratio + 0.5f;
  return static_cast<int>(std::floor(scaled));
}

float ScorePercentage(float ratio) {
  return static_cast<float>(ScoreTenths(ratio)) / 10.0f;
}

ScoreLines MakeScoreLines(int earned, int count) {
  ScoreLines lines;
  lines.marks = "You got " + NumberText(earned) + "/" + NumberText(SetHighestMarks(count)) +
                "for the" + NumberText(count) + "questions";
  lines.percentage =
      "you tried.  That's " + NumberText(ScorePercentage(SuccessRatio(earned, count))) + "%.";
  lines.prompt = "Want to REVIEW these QUESTIONS (Y/N)? ";
  return lines;
}

std::string ReviewHeadingKinds(const Session& s) {
  const SelectionSettings& set = s.settings;
  return " KIND " + Fit(ChoiceText(s.menus, set.positiveKind), 29) + "TYPE " +
         Fit(ChoiceText(s.menus, set.questionType), 40);
}

std::string ReviewHeadingMix(const Session& s) {
  const SelectionSettings& set = s.settings;
  return " KIND " + Fit(ChoiceText(s.menus, set.negativeKind), 29) + "MIX  " +
         Fit(ChoiceText(s.menus, set.mix), 40);
}

std::string ReviewLeader(int length) {
  return length > 36 ? "" : std::string(37 - length, '.');
}

bool QuizPause(Session& s) {
  Console& con = s.con;
  const WindowSpec pause = CyanWindow(s, 8, 4, 12, 40);
  drawWindow(con, pause);
  con.PrintAt(9, 13, kBrightWhite, kCyan, "Take a few moments to WRITE the answer");
  con.PrintAt(11, 13, kBrightWhite, kCyan, "down on a piece of paper.");
  con.Announce(WindowRegion(pause));
  con.Announce(kQuestionWindowFooterRegion);  // how to go on
  con.SetColor(s.palette.normalFg, s.palette.normalBg);
  con.DrainKeys();
  while (true) {
    const Key key = con.ReadKey();
    if (key == kEscapeKey) return false;
    if (key == kSpaceKey) return true;
  }
}

Next EndOfSet(Session& s) {
  Console& con = s.con;
  DrawMenuBackdrop(s);
  if (s.settings.quiz) {
    con.ReportSetResult({.quiz = true});
    return Next::kExitQuestion;
  }
  const int count = s.settings.questionCount;
  const WindowSpec score = CyanWindow(s, 3, 6, 4, 41);
  drawWindow(con, score);
  const ScoreLines lines = MakeScoreLines(s.ledger.totalMarks, count);
  con.PrintAt(4, 6, kBrightWhite, kCyan, lines.marks);
  s.ledger.successRatio = SuccessRatio(s.ledger.totalMarks, count);
  con.PrintAt(6, 6, kBrightWhite, kCyan, lines.percentage);
  con.PrintAt(8, 6, kBrightWhite, kCyan, lines.prompt);
  con.Announce(WindowRegion(score));
  con.ReportSetResult({.percentTenths = ScoreTenths(s.ledger.successRatio),
                       .passed = s.ledger.successRatio >= kReviewForcedBelow});
  con.DrainKeys();
  const char key = con.WaitKey();
  if (key == 'y' || s.ledger.successRatio < kReviewForcedBelow) {
    ShowReviewList(s);
    DrawMenuBackdrop(s);
  }
  return Next::kMenus;
}

void ShowReviewList(Session& s) {
  Console& con = s.con;
  DrawReviewList(s);
  con.Announce(ScreenRegion{});  // the whole list
  // Set when "p" has switched font mode off for printing; Enter switches it back on.
  bool fontModeSwitchedOff = false;
  while (true) {
    const Key key = con.ReadKey();
    if (key == Key::Character('p')) {
      con.SetPrintScreenEnabled(true);
      if (s.fontSubscripts) {
        fontModeSwitchedOff = true;
        s.fontSubscripts = false;
        DrawReviewList(s);
      }
    } else if (key == kEnterKey) {
      con.SetPrintScreenEnabled(false);
      if (fontModeSwitchedOff) s.fontSubscripts = true;
      return;
    } else {
      beep(con);
    }
  }
}

}  // namespace iondril
