// The tables shown after Ctrl+Enter: how the analysis read the answer, each
// value followed by the end marker so that trailing blanks can be seen.
#pragma once

#include <string>
#include <vector>

#include "judge/answer_parts.h"

namespace iondril {

// One line of a table: the column it starts in and its text.
struct TableLine {
  int column = 13;
  std::string text;
  bool operator==(const TableLine&) const = default;
};

// The metal-ion table of a NAME answer: heading, positive word, numeral and
// ending, negative word, in a staircase.
std::vector<TableLine> NameTableLines(const AnswerParts& parts, const std::string& upMarker);

// The ion table of a FORMULA answer: heading, symbol, the state its end count
// implies, negative formula, the charge its positive count implies (1 when missing).
std::vector<TableLine> FormulaTableLines(const AnswerParts& parts, const std::string& upMarker);

}  // namespace iondril
