// A set of questions from start to end: practice (answer, judge, second try)
// or quiz (pause for a written answer).
#pragma once

#include "flow/session.h"

namespace iondril {

// Starts a set with the current selections and runs it to its end; returns
// kMenus (after the results or when left early) or kExitQuestion (quiz sets).
Next StartSet(Session& s);

// Draws the question screen's backdrop, legend and question window (the
// window's footer by the set's kind).
TextParts QuestionWindowFooter(bool quiz);

}  // namespace iondril
