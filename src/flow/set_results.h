// Quiz pauses, the score at the end of a set, and the review list.
#pragma once

#include <string>

#include "flow/next.h"
#include "screen/number_text.h"
#include "state/session.h"

namespace iondril {

// The pause after a quiz question: drains waiting keys, then waits for Space
// (true) or Esc (false: the set is left); other keys are ignored silently.
bool QuizPause(Session& s);

// The end of a set over a fresh backdrop. Quiz set: kExitQuestion. Practice
// set: the score window, successRatio set, the review list for a small "y" or
// a score below one half (then the backdrop again); kMenus.
Next EndOfSet(Session& s);

// The questions and their correct answers (texts cut in the ledger) until
// Enter; "p" allows Print Screen and, in font mode, redraws in two-line mode
// until Enter restores it. Print Screen is blocked again on leaving.
void ShowReviewList(Session& s);

// The highest marks of a set of `count` questions.
int SetHighestMarks(int count);

// The three score texts (rows 4, 6 and 8 of the score window) for `earned` marks of
// `count` questions.
struct ScoreLines {
  std::string marks;
  std::string percentage;
  std::string prompt;
};
ScoreLines MakeScoreLines(int earned, int count);

// The score's percentage of a success ratio, INT(1000 x ratio + 0.5) / 10, in
// single precision; ScoreTenths is the same in tenths, INT(1000 x ratio + 0.5).
float ScorePercentage(float ratio);
int ScoreTenths(float ratio);

// The review list's heading rows 1 and 2, 80 characters each.
std::string ReviewHeadingKinds(const Session& s);
std::string ReviewHeadingMix(const Session& s);

// The dot leader after a review question of `length` characters (none above 36).
std::string ReviewLeader(int length);

}  // namespace iondril
