#include "screen/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace iondril {
namespace {

TEST(NumberText, ClassicPrintForm) {
  const std::pair<double, std::string> cases[] = {
      {30, " 30 "},     {0, " 0 "},        {10, " 10 "},    {-2, "-2 "},
      {62.5, " 62.5 "}, {47.5f, " 47.5 "}, {8.3f, " 8.3 "}, {33.3f, " 33.3 "},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
}

TEST(FixedPointText, RoundsToItsDecimals) {
  EXPECT_EQ(FixedPointText(0.5, 7), "0.5000000");
  EXPECT_EQ(FixedPointText(1.0 / 3, 7), "0.3333333");
  EXPECT_EQ(FixedPointText(2.0 / 3, 2), "0.67");
  EXPECT_EQ(FixedPointText(1, 0), "1");
}

}  // namespace
}  // namespace iondril
