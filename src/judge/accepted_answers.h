// What the judge accepts: its verdict on an answer, after it has brought the
// tables to the student's sulfur spelling or acetate form, and the list of
// every answer it accepts for a question, whatever spelling and form are in
// force (the answer key).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/compound_catalogue.h"
#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

// Whether a NAME answer equals one of the accepted names of its question
// (accepted[0], accepted[stateSelector], accepted[3], and under real compounds
// only alsoAccepted); an empty slot holds no answer, so an empty answer is
// never right.
bool NameAnswerMatches(const QuestionRecord& q, const std::string& answer);

// Brings the tables to the student's sulfur spelling when the answer uses the
// other one ("sulf" while "sulphur" is in force, then "sulph" while "sulfur"
// is); the current question's names, accepted answers and review entry follow.
void AdoptSulfurSpelling(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                         const std::string& answer);

// The name judge's verdict: the spelling adopted, then the names compared.
bool NameAnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                       const std::string& answer);

// The formula judge's verdict: the answer's acetate form adopted, the formula
// rebuilt with it, then compared exactly.
bool FormulaAnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger,
                          const std::string& answer);

// The verdict of the judge of the question's direction.
bool AnswerIsRight(IonTables& ions, QuestionRecord& q, SetLedger& ledger, QuestionType type,
                   const std::string& answer);

// One answer the drill accepts, as a student types it: a name in small
// letters, or a formula with plain digits and its capitals.
struct KeyAnswer {
  std::string text;
  std::optional<NameSlot> slot;  // which of the compound's names; empty for a formula
  // Accepted by a convention of the drill that textbooks do not share (the
  // chemistry notes say which); set by the sheets that mark it.
  bool byConvention = false;
};

// Every answer the judge accepts for the prepared question `q`, in whichever
// sulfur spelling and acetate form are in force when it is answered: first the
// review list's first answer, then its second, then the others, each once.
// NAME: the accepted names in the tables' spelling (alsoAccepted last, as
// kRealOnly), then in the other one.
// FORMULA: the formula, then with each other acetate form.
std::vector<KeyAnswer> AcceptedAnswers(const QuestionRecord& q, const IonTables& ions,
                                       QuestionType type);

}  // namespace iondril
