#include "text/text.h"

#include <gtest/gtest.h>

namespace iondril {
namespace {

TEST(Text, ContainsIsAPlainSubstringSearch) {
  EXPECT_TRUE(Contains("NaCl", "N"));  // a short text is found inside a longer one
  EXPECT_TRUE(Contains("sulfate", "sulf"));
  EXPECT_TRUE(Contains("iron", ""));
  EXPECT_FALSE(Contains("iron", "Iron"));  // case counts
  EXPECT_FALSE(Contains("", "a"));
  EXPECT_TRUE(EndsWith("sulfate", "ate"));
  EXPECT_TRUE(EndsWith("ate", "ate"));
  EXPECT_FALSE(EndsWith("te", "ate"));  // a tail longer than the text
  EXPECT_FALSE(EndsWith("sulfite", "ate"));
}

TEST(Text, DigitsAreZeroToNine) {
  EXPECT_TRUE(IsDigit('0'));
  EXPECT_TRUE(IsDigit('9'));
  EXPECT_FALSE(IsDigit('/'));  // the codes either side
  EXPECT_FALSE(IsDigit(':'));
  EXPECT_FALSE(IsDigit('\x83'));  // a subscript three of the font set is no digit
}

TEST(Text, OnlyAsciiLettersGetCapitals) {
  EXPECT_EQ(UpperCase("/vGa x1"), "/VGA X1");
  EXPECT_EQ(UpperCase('q'), 'Q');
  EXPECT_EQ(UpperCase('{'), '{');  // the byte after z
  EXPECT_EQ(UpperCase('`'), '`');  // the byte before a
  // Code page 437 letters above 127 stay as they are: "é" (130), "ä" (132).
  EXPECT_EQ(UpperCase(std::string("\x82\x84")), "\x82\x84");
  EXPECT_EQ(UpperCase(std::string(1, '\0')), std::string(1, '\0'));
}

}  // namespace
}  // namespace iondril
