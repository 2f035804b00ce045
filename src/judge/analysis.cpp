#include "judge/analysis.h"

#include "entry/formula_display.h"
#include "judge/formula_analysis.h"
#include "judge/name_analysis.h"

namespace iondril {

namespace {

// The column at which every message starts: the window's left edge plus 2.
constexpr int kMessageColumn = 13;

AnalysisLabels StartingLabels(const QuestionRecord& q) {
  AnalysisLabels labels;
  labels.positiveLabel = "POSITIVE ION";
  labels.elementLabel = labels.positiveLabel;
  labels.negativeLabel = q.negativeClass > 0 ? "COMPOUND ION" : "NEGATIVE ION";
  return labels;
}

// Each line starts at its column on the cursor's row and is ended, so the next
// goes one row down.
void WriteTable(Console& con, const std::vector<TableLine>& table) {
  for (const TableLine& line : table) {
    con.Locate(0, line.column);
    con.Print(line.text);
    con.PrintLine();
  }
}

// A message longer than the window runs on over its frame; the screen drops
// what passes column 80.
void WriteMessages(Console& con, bool fontSubscripts, const std::string& downMarker,
                   const std::vector<Message>& messages) {
  for (const Message& message : messages) {
    con.Locate(0, kMessageColumn);
    con.Print(downMarker);
    for (const MessagePiece& piece : message) {
      if (piece.formula)
        DrawFormula(con, fontSubscripts, piece.text);
      else
        con.Print(piece.text);
    }
    con.PrintLine();
  }
}

}  // namespace

AnalysisReport ComposeAnalysis(QuestionRecord& q, const IonTables& ions,
                               const AnalysisSettings& settings) {
  AnalysisReport report;
  AnswerParts& parts = report.parts;
  const bool nameAnswer = q.direction != 2;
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

void AnalyseAnswer(Session& s) {
  const AnalysisSettings settings{s.settings.questionType, s.ledger.successRatio, s.fontSubscripts,
                                  s.upMarker};
  const AnalysisReport report = ComposeAnalysis(s.question, s.ions, settings);
  WriteTable(s.con, report.table);
  WriteMessages(s.con, s.fontSubscripts, s.downMarker, report.messages);
}

}  // namespace iondril
