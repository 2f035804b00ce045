// Numbers as running text prints them.
#pragma once

#include <string>

namespace iondril {

// A number as running text shows it: sign place (blank or "-"), at most 7
// significant digits with no ".0" for whole values, and a trailing blank:
// " 30 ", "-2 ", " 62.5 ".
std::string NumberText(double value);

}  // namespace iondril
