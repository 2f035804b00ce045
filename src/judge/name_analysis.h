// The analysis of a wrong NAME answer: the parse into pieces and the two rule
// lists, for names written with a Roman numeral and with OUS/IC endings.
#pragma once

#include <optional>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "judge/answer_parts.h"

namespace iondril {

// Reads q.answer apart into `parts`; removes a trailing "*" from the answer
// (editPosition follows) and sets diagnosticMode. Never fails, whatever the text.
void ParseNameAnswer(QuestionRecord& q, const IonTables& ions, QuestionType questionType,
                     AnswerParts& parts);

// True when the OUS/IC rules judge this name rather than the Roman-numeral rules.
bool UsesOusIcAnalysis(const AnswerParts& parts, const AnalysisContext& c);

// The Roman-numeral (Stock) rules in their order: every message whose test holds.
std::vector<Message> AnalyseStockName(const AnswerParts& parts, const AnalysisContext& c,
                                      AnalysisLabels& labels);

// The OUS/IC rules in their order; the ion is in one of its two states.
std::vector<Message> AnalyseOusIcName(const AnswerParts& parts, const AnalysisContext& c,
                                      AnalysisLabels& labels);

// The ending rule shared by both lists: a message when the negative word ends
// wrongly, none when it ends right or the ion is an oxide or hydroxide.
std::optional<Message> CheckEnding(const AnswerParts& parts, const AnalysisContext& c,
                                   const AnalysisLabels& labels);

}  // namespace iondril
