// What the student chose to practise; kept for the whole run.
#pragma once

#include <array>
#include <string>

namespace iondril {

struct SelectionSettings {
  int positiveKind = 1;  // 1 single-state, 2 two-state, 3 both
  int questionType = 1;  // 1-5 as numbered in the TYPE menu
  int negativeKind = 1;  // 1-5 one class, 6 all
  int mix = 1;           // 1 both, 2 formulas to names, 3 names to formulas
  bool quiz = false;
  int questionCount = 10;
  std::array<std::string, 4> summaryLines;  // 43-character framed lines for the F1 window
};

}  // namespace iondril
