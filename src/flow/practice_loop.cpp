#include "flow/practice_loop.h"

#include <string>

#include "chem/marks.h"
#include "chem/question_generation.h"
#include "entry/formula_display.h"
#include "entry/help_keys.h"
#include "entry/response_editor.h"
#include "flow/set_results.h"
#include "help/practice_screen.h"
#include "help/settings_window.h"
#include "judge/judge.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

namespace {

// The help keys, a line each from row 3: the key's name, two blanks, its words.
void DrawKeyLegend(Session& s) {
  const int fg = s.palette.colourDisplay ? kYellow : kBlack;
  int row = 3;
  for (const HelpKey& help : kHelpKeys) {
    s.con.PrintAt(row++, 61, fg, kLightGrey,
                  std::string(help.name) + "  " + std::string(help.legend));
  }
}

// The question line, then the formula (NAME asked) or the shown name (FORMULA asked).
void ShowQuestion(Session& s) {
  Console& con = s.con;
  const QuestionRecord& q = s.question;
  const bool name = q.direction == Direction::kNameAsked;
  con.PrintAt(3, 12, s.palette.normalFg, s.palette.normalBg, q.numberText + ". Type the ");
  con.SetColor(kBrightWhite, s.palette.normalBg);
  con.Print(name ? "NAME" : "FORMULA");
  con.SetColor(s.palette.normalFg, s.palette.normalBg);
  con.Print(" of this compound");

  con.Locate(5, 14);
  con.SetColor(kYellow, s.palette.normalBg);
  if (name)
    DrawFormula(con, s.fontSubscripts, q.formula);
  else
    con.Print(q.names[q.shownName]);
  con.SetColor(s.palette.normalFg, s.palette.normalBg);
  // The question line, then the formula or name (with a two-line formula's subscripts).
  const int inside = kQuestionWindowCol + 1;
  const int insideEnd = kQuestionWindowCol + kQuestionWindowWidth - 2;
  con.Announce({3, inside, 3, insideEnd});
  con.Announce({4, inside, 6, insideEnd});
}

// One try: the editor, then the judge of the question's direction, whose
// verdict goes to `right`. False when the answer ended in "EXIT".
bool AnswerOnce(Session& s, bool& right) {
  if (ResponseEditor(s) == EditorEnd::kExit) return false;
  if (s.question.direction == Direction::kNameAsked)
    right = JudgeNameAnswer(s);
  else
    right = JudgeFormulaAnswer(s);
  return true;
}

// The rules allow no further question in this set (only tables far smaller
// than the built-in ones come to that): the set ends with the questions asked,
// as if that many had been chosen.
std::optional<Next> EndSetEarly(Session& s) {
  s.ledger.asked -= 1;
  s.settings.questionCount = s.ledger.asked;
  if (s.ledger.asked == 0) return Next::kMenus;
  if (s.settings.quiz) ShowReviewList(s);
  return EndOfSet(s);
}

}  // namespace

void DrawQuestionScreen(Session& s) {
  const bool quiz = s.settings.quiz;
  // The editor's reference, and the colours of the question (session.h).
  s.window.row = kQuestionWindowRow;
  s.window.col = kQuestionWindowCol;
  s.window.fg = s.palette.normalFg;
  s.window.bg = s.palette.normalBg;
  DrawScreenBackdrop(s.con, s.palette, BackdropMode::kWhole);
  if (!quiz) DrawKeyLegend(s);

  drawWindow(s.con, {.footer = QuestionWindowFooter(quiz),
                     .row = kQuestionWindowRow,
                     .height = kQuestionWindowHeight,
                     .col = kQuestionWindowCol,
                     .width = kQuestionWindowWidth,
                     .bg = kBlue});
}

std::optional<Next> RunQuestion(Session& s) {
  QuestionRecord& q = s.question;
  SetLedger& ledger = s.ledger;
  const SelectionSettings& settings = s.settings;

  q.secondTry = false;
  q.itemMark = marks::kFullMark;
  q.openReference = OpenReference::kNone;
  if (settings.quiz && ledger.asked == settings.questionCount) {
    ShowReviewList(s);
    return EndOfSet(s);
  }
  NumberNextQuestion(ledger, q);
  if (ledger.asked > settings.questionCount) return EndOfSet(s);

  if (!GenerateQuestion(q, ledger, settings, s.ions, [&s] { return s.con.Random(); }))
    return EndSetEarly(s);
  return AskQuestion(s);
}

std::optional<Next> AskQuestion(Session& s) {
  QuestionRecord& q = s.question;
  SetLedger& ledger = s.ledger;
  const SelectionSettings& settings = s.settings;
  const RandomDraw random = [&s] { return s.con.Random(); };

  DrawQuestionScreen(s);
  if (ledger.f1Pinned) ShowSettingsWindow(s);
  q.answer = "";
  q.editPosition = 0;
  // The shown name is chosen with the accepted answers, so they come before
  // the question is printed.
  PrepareQuestion(q, ledger, settings, s.ions, random);
  ShowQuestion(s);

  if (settings.quiz) {
    if (!QuizPause(s)) return Next::kMenus;
    return std::nullopt;
  }

  QuestionResult result{.number = ledger.asked, .question = ledger.questionText[ledger.asked]};
  if (!AnswerOnce(s, result.right)) return Next::kMenus;
  result.firstAnswer = q.answer;
  if (q.secondTry) {
    if (!AnswerOnce(s, result.right)) return Next::kMenus;
    result.secondAnswer = q.answer;
  }
  // The judge has put the accepted answer in the spelling the student used.
  result.expected = ledger.firstAnswer[ledger.asked];
  s.con.ReportQuestion(result);

  // The star marks a question with errors or paid help in the review list.
  std::string& first = ledger.firstAnswer[ledger.asked];
  if (q.itemMark < marks::kFullMark && first.rfind('*', 0) != 0) first = "*" + first;
  return std::nullopt;
}

Next StartSet(Session& s) {
  s.con.SetColor(s.palette.normalFg, s.palette.normalBg);
  StartSetRecord(s.ledger, s.question);
  if (s.settings.quiz) s.con.HideCursor();
  // The set runs until its results (and the review list) are over, or it is left.
  s.con.SetRunning(true);
  for (;;) {
    if (std::optional<Next> next = RunQuestion(s)) {
      s.con.SetRunning(false);
      return *next;
    }
  }
}

}  // namespace iondril
