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

// Where the editor writes the answer: the start of its line. The editor called
// with the current window at row Y, column X (the question window's corner at
// the first try, the second try's reference after a wrong answer) writes it
// from row Y + 5, column X + 2; the question window's left edge is 2 columns
// left of it.
struct AnswerLine {
  int row;
  int col;
};
inline constexpr int kAnswerLineRowsDown = 5;
inline constexpr int kAnswerLineIndent = 2;

// The answer line of the editor called with the current window at `reference`.
constexpr AnswerLine AnswerLineFrom(const CurrentWindow& reference) {
  return {reference.row + kAnswerLineRowsDown, reference.col + kAnswerLineIndent};
}

// The answer line of the editor that runs now: while it runs, the current
// window stands at its start (session.h).
inline AnswerLine RunningAnswerLine(const Session& s) {
  return {s.window.row, s.window.col};
}

// Puts back the practice screen from row 14 down after a help window opened
// from the answer line `line` covered it: the backdrop, the question window's
// bottom line, an open F2/F3 window (at no cost) and a pinned F1 window; the
// normal colours are left set.
void RestorePracticeScreenFromRow14(Session& s, const AnswerLine& line);

}  // namespace iondril
