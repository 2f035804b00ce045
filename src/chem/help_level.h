// Thresholds on the success ratio (a float) that decide how much detail the
// analysis and the special help give, the weaker the student the more, and
// when the end of a set insists on the review list.
#pragma once

namespace iondril {

inline constexpr float kHelpNamesBelow = 0.5f;     // below: the ions are named
inline constexpr float kHelpHintsBelow = 0.7f;     // below: states, numerals, endings
inline constexpr float kHelpNumeralAbove = 0.69f;  // above: "(XX)" instead of the numeral
inline constexpr float kReviewForcedBelow = 0.5f;  // a set's score below: the review list follows

}  // namespace iondril
