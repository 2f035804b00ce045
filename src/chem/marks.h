// What a question is worth and what help and a wrong answer cost it. A
// question starts at the full mark (its item mark), every cost lowers it, and
// what is left, if above 0, is added to the set's total when the answer is
// right. The judge, the help windows, the results, --help and the Moodle
// quiz's penalty for a second try read these; a test holds the instructions,
// the README, the man page and the teachers' page to them.
#pragma once

#include <string>

#include "chem/selection_settings.h"

namespace iondril::marks {

// The item mark at a question's start and what a right first answer earns; a
// set's score and the success ratio count out of this much a question.
inline constexpr int kFullMark = 4;

// What each wrong answer takes off the item mark.
inline constexpr int kWrongAnswerCost = 2;

// What a right second answer earns before any help is paid for.
inline constexpr int kSecondTryMark = kFullMark - kWrongAnswerCost;

// What each opening of an ion reference window (F2, F3) takes off; drawing an
// open one again, after another window has covered it, gives as much back.
inline constexpr int kReferenceWindowCost = 1;

// What each showing of the special help (F4) takes off.
inline constexpr int kSpecialHelpCost = 2;

// What the drill relies on between the marks.
// Every cost takes something off, so that the review list stars each question
// that had an error or paid for help (the item mark ended below the full mark).
static_assert(kWrongAnswerCost > 0 && kReferenceWindowCost > 0 && kSpecialHelpCost > 0,
              "every cost lowers the item mark");
// A right second answer earns something, and a learning platform's penalty for
// each try after the first stays below the whole question.
static_assert(kSecondTryMark > 0, "a wrong answer costs less than the full mark");
// Two wrong answers leave nothing: the question then earns nothing, and the
// special help shown after the second one costs nothing.
static_assert(2 * kWrongAnswerCost >= kFullMark, "two wrong answers take the full mark");
// The marks of a whole set have two digits, as the score window and the review
// list's total line have room for.
static_assert(kFullMark * kMostQuestions <= 99, "a set's marks fit in two digits");

// A number of marks as the texts write it: "1 mark", "2 marks".
inline std::string MarksText(int count) {
  return std::to_string(count) + (count == 1 ? " mark" : " marks");
}

}  // namespace iondril::marks
