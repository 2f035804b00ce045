/*
 * Lays out the parts of a parsed answer as lines of start column and text, without drawing them; a
 * part that was not read leaves its cell blank, except for the formula counts.
 */
#include "judge/diagnostic_table.h"

namespace iondril {

namespace {

// A missing count stands for 1.
std::string CountOrOne(const std::string& count) {
  return count.empty() ? "1" : count;
}

}  // namespace

std::vector<TableLine> NameTableLines(const AnswerParts& parts, const std::string& upMarker) {
  return {
      {13, upMarker + "Metal ion     Ox. state     Non-metal ion"},
      {13, parts.positivePart + upMarker},
      {27, " " + parts.numeralPart + " " + parts.ousIcPart + upMarker},
      {41, parts.negativePart + " " + upMarker},
  };
}

// The counts cross over: in Al2O3 the final 3 gives the metal +3, and the 2 after Al gives the
// oxide -2.
std::vector<TableLine> FormulaTableLines(const AnswerParts& parts, const std::string& upMarker) {
  return {
      {13, upMarker + "Positive ion  Ox. state  Negative ion  Ox. state"},
      {16, parts.positivePart + upMarker},
      {30, "+" + CountOrOne(parts.anionCountPart) + upMarker},
      {41, parts.negativePart + upMarker},
      {55, "-" + CountOrOne(parts.cationCountPart) + upMarker},
  };
}

}  // namespace iondril
