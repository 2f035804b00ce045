// Numbers as running text prints them.
#pragma once

#include <string>

namespace iondril {

// The classic print form: a blank (or minus), up to 7 significant digits
// without a decimal point when whole, then a blank (" 30 ", "-2 ", " 62.5 ").
std::string NumberText(double value);

}  // namespace iondril
