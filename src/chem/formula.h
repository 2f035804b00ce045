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

// Rebuilds q.formula from the counts and brackets already in `q` and the
// negative ion's formula in the tables now (after an acetate exchange),
// and copies it to q.accepted[q.shownName] and ledger.firstAnswer[ledger.asked].
void RebuildFormula(QuestionRecord& q, SetLedger& ledger, const IonTables& ions);

// Makes an acetate form found in `answer` the table's acetate formula (an exchange).
void AdoptAcetateForm(IonTables& ions, const std::string& answer);

}  // namespace iondril
