// Quizzes for learning platforms: each question of every version with every
// answer the drill accepts, formulas typed with plain digits and shown with
// <sub> and <sup>. Names are taken in any case, formulas only with their
// capitals, where the format can say so.
#pragma once

#include <string>

#include "sheets/sheet_model.h"

namespace iondril {

// Moodle XML: a category named after the selections (one below it for each
// version when there are several), one shortanswer question per item, with a
// penalty for each try after the first.
std::string MoodleQuiz(const Worksheet& sheet);

// Moodle's GIFT text: the same categories and questions; GIFT cannot say
// that a formula's capitals count.
std::string GiftQuiz(const Worksheet& sheet);

// An IMS QTI 2.1 package, a zip archive: imsmanifest.xml, one item per
// question with a text entry scored by a mapping of every accepted answer,
// and one test per version.
std::string QtiPackage(const Worksheet& sheet);

// Blackboard's question upload: one tab-separated FIB line per question.
std::string BlackboardQuiz(const Worksheet& sheet);

// The share of a question's marks a platform takes off for each wrong try, as
// the drill does: what a wrong answer costs of the marks a question starts with.
double SecondTryPenalty();

}  // namespace iondril
