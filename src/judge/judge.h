// The judges of NAME and FORMULA answers, the marks and the second try.
#pragma once

#include <string>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "state/session.h"

namespace iondril {

// Whether a NAME answer equals one of the accepted names of its question
// (accepted[0], accepted[stateSelector], accepted[3]); an empty slot holds no
// answer, so an empty answer is never right.
bool NameAnswerMatches(const QuestionRecord& q, const std::string& answer);

// Brings the tables to the student's sulfur spelling when the answer uses the
// other one ("sulf" while "sulphur" is in force, then "sulph" while "sulfur"
// is); the current question's names follow.
void AdoptSulfurSpelling(Session& s, const std::string& answer);

// Adapts the spelling, compares, then shows the right answer or handles the wrong one.
void JudgeNameAnswer(Session& s);

// Adopts the student's acetate form, rebuilds the formula, compares exactly,
// then shows the right answer or handles the wrong one.
void JudgeFormulaAnswer(Session& s);

// "YOU'RE RIGHT!!!" below the answer; adds a positive itemMark to totalMarks,
// works out successRatio and pauses 2 seconds (a key ends the pause early).
void ShowRightAnswer(Session& s);

// First wrong answer (secondTry 0): the analysis window until Enter, then the
// screen made ready for a second try (secondTry 1, reference row 6). Second
// wrong answer: the correct answer until Enter (secondTry back to 0), with the
// special help shown by itself to a student below 0.7.
void HandleWrongAnswer(Session& s);

}  // namespace iondril
