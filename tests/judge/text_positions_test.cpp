#include "judge/text_positions.h"

#include <gtest/gtest.h>

namespace iondril {
namespace {

TEST(TextPositions, PositionsOutsideTheTextGiveWhatExists) {
  const std::string text = "iron";
  EXPECT_EQ(FromPos(text, 0), "iron");
  EXPECT_EQ(FromPos(text, -3), "iron");
  EXPECT_EQ(FromPos(text, 3), "on");
  EXPECT_EQ(FromPos(text, 5), "");
  EXPECT_EQ(Span(text, -1, 3), "i");
  EXPECT_EQ(Span(text, 4, 9), "n");
  EXPECT_EQ(Before(text, 1), "");
  EXPECT_EQ(Before(text, 9), "iron");
  EXPECT_EQ(After(text, 0), "iron");
  EXPECT_EQ(After(text, 4), "");
  EXPECT_EQ(LastChars(text, 9), "iron");
  EXPECT_EQ(WithoutLast(text, 9), "");
  EXPECT_EQ(CodeAt(text, 0), -1);
  EXPECT_EQ(CodeAt(text, 5), -1);
  EXPECT_EQ(FindText(text, "", 5), 5);
  EXPECT_EQ(FindText(text, "", 6), 0);
  EXPECT_EQ(FindText(text, "o", -2), 3);
}

}  // namespace
}  // namespace iondril
