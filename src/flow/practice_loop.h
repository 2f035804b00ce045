// A set of questions from start to end: practice (answer, judge, second try)
// or quiz (pause for a written answer).
#pragma once

#include <optional>

#include "flow/next.h"
#include "state/session.h"

namespace iondril {

// Starts a set with the current selections and runs it to its end; returns
// kMenus when the set is left early or after the results, or what EndOfSet returns.
Next StartSet(Session& s);

// One question of the running set: made up, shown, and answered and judged
// (practice) or paused on (quiz). Returns nothing when the set goes on with the
// next question, else where the program goes next.
std::optional<Next> RunQuestion(Session& s);

// The part of RunQuestion after the ions are chosen and the names built: the
// question screen, the direction, then the answers and their judgement with
// the star for the review (practice) or the quiz pause. Returns as RunQuestion.
std::optional<Next> AskQuestion(Session& s);

// Draws the question screen's backdrop, the function-key legend (practice
// only) and the empty question window, and makes its corner the reference.
void DrawQuestionScreen(Session& s);

}  // namespace iondril
