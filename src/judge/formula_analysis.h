// The analysis of a wrong FORMULA answer: the parse into symbols, counts and
// brackets, and the rules that compare them with the correct formula.
#pragma once

#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "judge/answer_parts.h"

namespace iondril {

// Reads q.answer apart into `parts`; removes a trailing "*" from the answer
// (editPosition lowered by 1) and sets diagnosticMode. Never fails, whatever the text.
void ParseFormulaAnswer(QuestionRecord& q, const IonTables& ions, AnswerParts& parts);

// The formula rules in their order: every message whose test holds; labels
// marked as formulas are to be drawn with DrawFormula.
std::vector<Message> AnalyseFormula(const AnswerParts& parts, const AnalysisContext& c,
                                    AnalysisLabels& labels);

}  // namespace iondril
