// Making up a question from the selections under the rules that keep a set
// varied, and recording it for the judge and the review.
#pragma once

#include <functional>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

// A uniform draw in [0, 1).
using RandomDraw = std::function<double()>;

// Starts a set's record afresh: nothing asked, no marks, nothing used yet and
// no previous formula.
void StartSetRecord(SetLedger& ledger, QuestionRecord& q);

// Counts one more question asked in the set and numbers `q` with it.
void NumberNextQuestion(SetLedger& ledger, QuestionRecord& q);

// Chooses the ions and fills `q` up to its names; records the question's
// formula, cationKey and negative formula in the ledger's used-lists.
void GenerateQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                      const IonTables& ions, const RandomDraw& random);

// Sets q.direction from MIX: the NAME or the FORMULA asked, or either at random.
void ChooseDirection(QuestionRecord& q, const SelectionSettings& settings,
                     const RandomDraw& random);

// Fills accepted, shownName and the review entry at ledger.asked.
void PrepareNameQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                         const IonTables& ions);
void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random);

// ChooseDirection, then PrepareNameQuestion or PrepareFormulaQuestion as it chose.
void PrepareQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random);

}  // namespace iondril
