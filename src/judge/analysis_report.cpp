#include "judge/analysis_report.h"

#include "judge/formula_analysis.h"
#include "judge/name_analysis.h"

namespace iondril {

namespace {

AnalysisLabels StartingLabels(const QuestionRecord& q) {
  AnalysisLabels labels;
  labels.positiveLabel = "POSITIVE ION";
  labels.elementLabel = labels.positiveLabel;
  labels.negativeLabel = q.negativeClass > NegativeClass::kSimple ? "COMPOUND ION" : "NEGATIVE ION";
  return labels;
}

}  // namespace

AnalysisReport ComposeAnalysis(QuestionRecord& q, const IonTables& ions,
                               const AnalysisSettings& settings) {
  AnalysisReport report;
  AnswerParts& parts = report.parts;
  const bool nameAnswer = q.direction == Direction::kNameAsked;
  if (nameAnswer)
    ParseNameAnswer(q, ions, settings.questionType, parts);
  else
    ParseFormulaAnswer(q, ions, parts);
  if (parts.diagnosticMode)
    report.table = nameAnswer ? NameTableLines(parts, settings.upMarker)
                              : FormulaTableLines(parts, settings.upMarker);

  AnalysisLabels labels = StartingLabels(q);
  const AnalysisContext c =
      ContextOf(q, ions, settings.questionType, settings.successRatio, settings.fontSubscripts);
  if (!nameAnswer)
    report.messages = AnalyseFormula(parts, c, labels);
  else if (UsesOusIcAnalysis(parts, c))
    report.messages = AnalyseOusIcName(parts, c, labels);
  else
    report.messages = AnalyseStockName(parts, c, labels);
  if (report.messages.size() > static_cast<size_t>(kMessageLimit))
    report.messages.resize(kMessageLimit);
  return report;
}

}  // namespace iondril
