#include "screen/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace iondril {

namespace {

// What printf wrote, with the locale's decimal point (LC_NUMERIC, which may be
// "," or longer than one byte) put back to ".". Neither %f nor %g groups
// thousands or changes its digits, so the point is all a locale changes.
std::string WithPoint(const char* printed) {
  std::string text(printed);
  const std::string_view point = std::localeconv()->decimal_point;
  if (point.empty() || point == ".") return text;
  const size_t at = text.find(point);
  if (at != std::string::npos) text.replace(at, point.size(), ".");
  return text;
}

}  // namespace

std::string NumberText(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", std::fabs(value));
  return (value < 0 ? "-" : " ") + WithPoint(digits) + " ";
}

std::string FixedPointText(double value, int decimals) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
  return WithPoint(digits);
}

}  // namespace iondril
