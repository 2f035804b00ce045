// The practice screen's question window, which places the editor, the judge
// and the help windows, and the repair of the screen below it after a help
// window has covered that part.
#pragma once

#include "screen/window.h"
#include "state/session.h"

namespace iondril {

// The question window's box. Its top left corner is where the editor, the judge
// and the help windows measure their own positions from.
inline constexpr int kQuestionWindowRow = 2;
inline constexpr int kQuestionWindowCol = 10;
inline constexpr int kQuestionWindowHeight = 12;
inline constexpr int kQuestionWindowWidth = 46;

// The question window's footer: the editing keys in a practice set, the Space
// prompt in a quiz set.
TextParts QuestionWindowFooter(bool quiz);

// The question window's bottom line, where the footer is.
inline constexpr ScreenRegion kQuestionWindowFooterRegion{
    kQuestionWindowRow + kQuestionWindowHeight, kQuestionWindowCol,
    kQuestionWindowRow + kQuestionWindowHeight, kQuestionWindowCol + kQuestionWindowWidth - 1};

// The cells of an answer typed on `row` of the question window: the row inside
// the frame, with the row below when a formula's subscripts go there (the
// font's glyphs off).
inline ScreenRegion AnswerLineRegion(int row, bool fontSubscripts) {
  return {row, kQuestionWindowCol + 1, fontSubscripts ? row : row + 1,
          kQuestionWindowCol + kQuestionWindowWidth - 2};
}

// Puts back the practice screen from row 14 down after a help window there:
// the backdrop, the question window's bottom line from column `questionCol`,
// an open F2/F3 window (at no cost) and a pinned F1 window; the normal colours
// are left set.
void RestorePracticeScreenFromRow14(Session& s, int questionCol);

}  // namespace iondril
