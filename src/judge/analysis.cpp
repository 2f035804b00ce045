#include "judge/analysis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entry/formula_display.h"
#include "judge/analysis_report.h"

namespace iondril {

namespace {

// The column at which every message starts: the window's left edge plus 2.
constexpr int kMessageColumn = kAnalysisWindowCol + 2;
// The last column inside the window, left of its right frame.
constexpr int kLastInsideColumn = kAnalysisWindowCol + kAnalysisWindowWidth - 2;

// Each line starts at its column on the cursor's row and is ended, so the next
// goes one row down. A line holds parts of the answer, which may be as long as
// the answer line: what would reach the frame is cut off.
void WriteTable(Console& con, const std::vector<TableLine>& table) {
  for (const TableLine& line : table) {
    const auto room = static_cast<size_t>(std::max(kLastInsideColumn - line.column + 1, 0));
    con.Locate(0, line.column);
    con.Print(line.text.substr(0, room));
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

void AnalyseAnswer(Session& s) {
  const AnalysisSettings settings{s.settings.questionType, s.ledger.successRatio, s.fontSubscripts,
                                  s.upMarker};
  const AnalysisReport report = ComposeAnalysis(s.question, s.ions, settings);
  WriteTable(s.con, report.table);
  WriteMessages(s.con, s.fontSubscripts, s.downMarker, report.messages);
}

}  // namespace iondril
