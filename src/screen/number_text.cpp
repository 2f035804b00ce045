/*
 * Formats the magnitude alone, so that the sign place can be filled separately.
 */
#include "screen/number_text.h"

#include <cmath>
#include <cstdio>

namespace iondril {

std::string NumberText(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", std::fabs(value));
  return (value < 0 ? "-" : " ") + std::string(digits) + " ";
}

}  // namespace iondril
