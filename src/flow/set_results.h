// Quiz pauses, the score at the end of a set, and the review list.
#pragma once

#include "flow/session.h"

namespace iondril {

// The pause after a quiz question; false when Esc leaves the set.
bool QuizPause(Session& s);

// The end of a set: score, review prompt and list; returns kMenus or kExitQuestion.
Next EndOfSet(Session& s);

// The questions and their correct answers until Enter; "p" allows printing.
void ShowReviewList(Session& s);

// A number in the classic print form: a blank (or minus), the digits, a blank.
std::string NumberText(double value);

}  // namespace iondril
