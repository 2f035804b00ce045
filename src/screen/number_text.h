// Numbers as running text and the classroom files write them: always in the
// C locale's form ("62.5", never "62,5"), whatever locale the user's
// environment gives the program.
#pragma once

#include <string>

namespace iondril {

// A number as running text shows it: sign place (blank or "-"), at most 7
// significant digits with no ".0" for whole values, and a trailing blank:
// " 30 ", "-2 ", " 62.5 ".
std::string NumberText(double value);

// A number with `decimals` digits after the point, as in a file that a
// program reads back: "0.5000000" for 0.5 with 7.
std::string FixedPointText(double value, int decimals);

}  // namespace iondril
