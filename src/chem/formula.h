// The correct formula of an ion pair: balanced, cancelled down, bracketed where
// needed, counts of 1 left out; and the acetate forms the student may use.
#pragma once

#include <string>

#include "chem/ion_tables.h"
#include "chem/question_record.h"

namespace iondril {

// Fills the counts, count texts, brackets and formula of `q` from its
// positiveIndex, stateSelector, negativeIndex and negativeClass.
void BuildFormula(QuestionRecord& q, const IonTables& ions);

// Joins the stored pieces again with the negative ion's current table formula
// into q.formula, q.accepted[q.shownName] and ledger.firstAnswer[ledger.asked].
void RebuildFormula(QuestionRecord& q, SetLedger& ledger, const IonTables& ions);

// Makes an acetate form found in `answer` the table's acetate formula (an exchange).
void AdoptAcetateForm(IonTables& ions, const std::string& answer);

}  // namespace iondril
