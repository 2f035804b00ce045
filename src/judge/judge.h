// The judges of NAME and FORMULA answers, the marks and the second try.
#pragma once

#include "state/session.h"

namespace iondril {

// Adapts the spelling, compares, then shows the right answer or handles the
// wrong one. True when the answer was right.
bool JudgeNameAnswer(Session& s);

// Adopts the student's acetate form, rebuilds the formula, compares exactly,
// then shows the right answer or handles the wrong one. True when the answer
// was right.
bool JudgeFormulaAnswer(Session& s);

// "YOU'RE RIGHT!!!" below the answer; adds a positive itemMark to totalMarks,
// works out successRatio and pauses 2 seconds (a key ends the pause early).
void ShowRightAnswer(Session& s);

// First wrong answer (secondTry 0): the analysis window until Enter, then the
// screen made ready for a second try (secondTry 1, reference row 6). Second
// wrong answer: the correct answer until Enter (secondTry back to 0), with the
// special help shown by itself to a student below 0.7.
void HandleWrongAnswer(Session& s);

}  // namespace iondril
