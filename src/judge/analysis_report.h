// The RESPONSE ANALYSIS of a wrong first answer, composed without drawing: the
// answer read apart, the rule list that fits it, and the messages it yields.
#pragma once

#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "judge/answer_parts.h"
#include "judge/diagnostic_table.h"

namespace iondril {

// The most messages an analysis shows; later ones are dropped.
inline constexpr int kMessageLimit = 5;

// What the analysis of one answer writes: the Ctrl+Enter table (empty without
// it), then at most five messages.
struct AnalysisReport {
  AnswerParts parts;
  std::vector<TableLine> table;
  std::vector<Message> messages;
};

// The help level and display settings the analysis reads.
struct AnalysisSettings {
  QuestionType questionType = QuestionType::kStockOnly;
  float successRatio = 0.0f;
  bool fontSubscripts = false;
  std::string upMarker;
};

// Reads q.answer as a NAME or a FORMULA by q.direction, chooses the rule list and
// collects its first five messages; removes a trailing "*" from the answer.
AnalysisReport ComposeAnalysis(QuestionRecord& q, const IonTables& ions,
                               const AnalysisSettings& settings);

}  // namespace iondril
