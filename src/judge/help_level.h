// Thresholds on the success ratio (a float) that decide how much detail the
// analysis and the special help give: the weaker the student, the more.
#pragma once

namespace iondril {

inline constexpr float kHelpNamesBelow = 0.5f;     // below: the ions are named
inline constexpr float kHelpHintsBelow = 0.7f;     // below: states, numerals, endings
inline constexpr float kHelpNumeralAbove = 0.69f;  // above: "(XX)" instead of the numeral

// The ratio after a wrong answer or the special help: the total plus a
// positive item mark, over 4 marks a question asked.
inline float RatioWithItemMark(int totalMarks, int itemMark, int asked) {
  const int earned = totalMarks + (itemMark > 0 ? itemMark : 0);
  return static_cast<float>(earned) / static_cast<float>(4 * asked);
}

}  // namespace iondril
