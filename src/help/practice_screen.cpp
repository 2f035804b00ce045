#include "help/practice_screen.h"

#include <string>

#include "help/ion_reference.h"
#include "help/settings_window.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"

namespace iondril {

TextParts QuestionWindowFooter(bool quiz) {
  if (quiz) return {" Press ", "<SPACE>", " for next question "};
  return {" Use ", std::string{kArrowLeft, ' ', kArrowRight} + " BkSp Del", " to EDIT "};
}

void RestorePracticeScreenFromRow14(Session& s, const AnswerLine& line) {
  DrawScreenBackdrop(s.con, s.palette, BackdropMode::kFromRow14);
  s.window.fg = s.palette.normalFg;
  s.window.bg = s.palette.normalBg;
  drawWindow(s.con, {.footer = QuestionWindowFooter(s.settings.quiz),
                     .row = kQuestionWindowRow + kQuestionWindowHeight,
                     .col = line.col - kAnswerLineIndent,
                     .width = kQuestionWindowWidth,
                     .bg = s.palette.normalBg,
                     .mode = WindowMode::kBottomLineOnly});
  RedrawOpenReference(s);
  if (s.ledger.f1Pinned) ShowSettingsWindow(s);
  s.con.SetColor(s.palette.normalFg, s.palette.normalBg);
}

}  // namespace iondril
