#include "judge/judge.h"

#include "chem/help_level.h"
#include "chem/marks.h"
#include "entry/formula_display.h"
#include "help/ion_reference.h"
#include "help/ions_help.h"
#include "help/practice_screen.h"
#include "help/settings_window.h"
#include "judge/accepted_answers.h"
#include "judge/analysis.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

constexpr int kRightBoxCol = 30;
constexpr int kRightBoxWidth = 19;
constexpr int kSecondTryRow = 6;

// The colours of the "not correct" lines: red on grey, black on grey in monochrome.
int WrongLineFg(const Session& s) {
  return s.palette.colourDisplay ? kRed : kBlack;
}

void SetNormalColours(Session& s) {
  s.con.SetColor(s.palette.normalFg, s.palette.normalBg);
}

void UpdateWrongRatio(Session& s) {
  s.ledger.successRatio =
      RatioWithItemMark(s.ledger.totalMarks, s.question.itemMark, s.ledger.asked);
}

// The answer as the student typed it, on its line above the judgement.
void AnnounceAnswer(Session& s) {
  s.con.Announce(AnswerLineRegion(s.window.row + 5, s.fontSubscripts));
}

WindowSpec StudyWindow(const Session& s) {
  return {.shadow = s.palette.colourDisplay,
          .footer = {" Study this, then press ", "<ENTER> ", ""}};
}

WindowSpec AnalysisWindow(const Session& s) {
  WindowSpec box = StudyWindow(s);
  box.title = {"", " RESPONSE ANALYSIS -Check the following: ", ""};
  box.row = 11;
  box.height = 12;
  box.col = kAnalysisWindowCol;
  box.width = kAnalysisWindowWidth;
  box.bg = kCyan;
  return box;
}

// Clears the analysis window away for the second try: the backdrop from row
// 11 and the question window's lower rows are redrawn, leaving the rows above
// (question, first answer, "not correct" line) as they are.
void RestoreForSecondTry(Session& s) {
  DrawScreenBackdrop(s.con, s.palette, BackdropMode::kFromRow11);
  drawWindow(s.con, {.footer = QuestionWindowFooter(false),
                     .row = 10,
                     .height = 4,
                     .col = kQuestionWindowCol,
                     .width = kQuestionWindowWidth,
                     .bg = kBlue,
                     .mode = WindowMode::kWithoutTop});
  if (s.question.openReference != OpenReference::kNone) RedrawOpenReference(s);
  if (s.ledger.f1Pinned) ShowSettingsWindow(s);
}

void HandleFirstWrongAnswer(Session& s) {
  const int row = s.window.row + 7;
  const std::string notCorrect = " That's not correct! Try it again. ";
  s.con.PrintAt(row, 15, WrongLineFg(s), kLightGrey, notCorrect);
  AnnounceAnswer(s);
  s.con.Announce(TextRegion(row, 15, notCorrect));
  const WindowSpec analysis = AnalysisWindow(s);
  drawWindow(s.con, analysis);
  s.question.itemMark -= marks::kWrongAnswerCost;
  UpdateWrongRatio(s);
  s.con.Locate(12, 13);
  s.con.SetColor(kBrightWhite, kCyan);
  AnalyseAnswer(s);
  s.con.Announce(WindowRegion(analysis));
  WaitForEnter(s.con);
  RestoreForSecondTry(s);
  SetNormalColours(s);
  s.question.secondTry = true;
  // The second try's reference for the editor (session.h).
  s.window.row = kSecondTryRow;
  s.window.col = kQuestionWindowCol;
}

void DrawCorrectAnswerWindow(Session& s) {
  const bool name = s.question.direction == Direction::kNameAsked;
  WindowSpec box = StudyWindow(s);
  box.title = {" The ", name ? "NAME" : "FORMULA", " should have been: "};
  box.row = 13;
  box.height = 5;
  box.col = 37;
  box.width = 42;
  box.bg = kRed;
  drawWindow(s.con, box);

  const int asked = s.ledger.asked;
  s.con.Locate(15, name ? 39 : 49);
  s.con.SetColor(kBrightWhite, kRed);
  DrawFormula(s.con, s.fontSubscripts, s.ledger.firstAnswer[asked]);
  s.con.PrintLine();
  s.con.Locate(16, 40);
  s.con.Print(s.ledger.secondAnswer[asked]);
  SetNormalColours(s);
  s.con.Announce(WindowRegion(box));
}

// The special help, shown by itself and at most once over the correct answer;
// `shown` notes that it was.
void ShowSpecialHelpOnce(Session& s, bool& shown) {
  shown = true;
  ShowSpecialHelp(s, true);
}

void HandleSecondWrongAnswer(Session& s) {
  const int row = s.window.row + 7;
  const std::string stillIncorrect = " That's STILL incorrect! ";
  s.con.PrintAt(row, 12, WrongLineFg(s), kLightGrey, stillIncorrect);
  AnnounceAnswer(s);
  s.con.Announce(TextRegion(row, 12, stillIncorrect));
  s.con.PrintLine();
  s.con.PrintAt(row + 1, 29, kBrightWhite, s.palette.normalBg, HorizontalLine(8));
  s.question.itemMark -= marks::kWrongAnswerCost;
  UpdateWrongRatio(s);
  if (s.ledger.f1Pinned) ShowSettingsWindow(s);

  bool specialHelpShown = false;
  if (s.ledger.successRatio < kHelpHintsBelow) ShowSpecialHelpOnce(s, specialHelpShown);
  DrawCorrectAnswerWindow(s);

  for (;;) {
    const Key key = s.con.ReadKey();
    if (key == kF4Key && !specialHelpShown) {
      ShowSpecialHelpOnce(s, specialHelpShown);
      DrawCorrectAnswerWindow(s);
      continue;
    }
    // F1 shows the marks, and still beeps.
    if (key == kF1Key) OpenSettingsWindow(s);
    if (key == kEnterKey) {
      s.question.secondTry = false;
      return;
    }
    beep(s.con);
  }
}

}  // namespace

bool JudgeNameAnswer(Session& s) {
  const std::string answer = s.question.answer;
  const bool right =
      NameAnswerIsRight(s.ions, s.question, s.ledger, s.settings.questionType, answer);
  if (right)
    ShowRightAnswer(s);
  else
    HandleWrongAnswer(s);
  return right;
}

bool JudgeFormulaAnswer(Session& s) {
  const std::string answer = s.question.answer;
  const bool right = FormulaAnswerIsRight(s.ions, s.question, s.ledger, answer);
  if (right)
    ShowRightAnswer(s);
  else
    HandleWrongAnswer(s);
  return right;
}

void ShowRightAnswer(Session& s) {
  Console& con = s.con;
  const int row = s.window.row + 7;
  const WindowSpec box{
      .row = row, .height = 2, .col = kRightBoxCol, .width = kRightBoxWidth, .bg = kRed};
  drawWindow(con, box);
  con.PrintAt(row + 1, kRightBoxCol + 2, kYellow + kBlink, kRed, "YOU'RE RIGHT!!!");
  SetNormalColours(s);
  AnnounceAnswer(s);
  con.Announce(WindowRegion(box));

  SetLedger& ledger = s.ledger;
  ledger.totalMarks += EarnableMark(s.question.itemMark);
  ledger.successRatio = SuccessRatio(ledger.totalMarks, ledger.asked);
  // A key that ends the pause early stays waiting for the next reader.
  con.SleepSeconds(2);
}

void HandleWrongAnswer(Session& s) {
  if (!s.question.secondTry)
    HandleFirstWrongAnswer(s);
  else
    HandleSecondWrongAnswer(s);
}

}  // namespace iondril
