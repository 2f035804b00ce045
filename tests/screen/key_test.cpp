#include "screen/key.h"

#include <gtest/gtest.h>

#include <string>

#include "support/keys.h"

namespace iondril {
namespace {

TEST(Key, UpperMakesSmallLettersCapitalsInTheCharacterOrTheScanCode) {
  struct UpperCase {
    Key key;
    Key upper;
  };
  const UpperCase cases[] = {
      {Key::Character('q'), Key::Character('Q')},
      {Key::Character('Q'), Key::Character('Q')},
      {Key::Character('7'), Key::Character('7')},
      {Key::Character('\x82'), Key::Character('\x82')},  // "é" stays as it is
      {kEnterKey, kEnterKey},
      // The scan codes of Alt+F1, Alt+F9, Alt+F4 and Alt+F6 are small letters
      // whose capitals are the arrows'.
      {Key::Extended(kScanAltF1), kUpKey},
      {Key::Extended(kScanAltF1 + 8), kDownKey},
      {Key::Extended(kScanAltF1 + 3), kLeftKey},
      {Key::Extended(kScanAltF1 + 5), kRightKey},
      {kF1Key, kF1Key},
      {kUnknownKey, kUnknownKey},
  };
  for (const UpperCase& c : cases) EXPECT_EQ(c.key.Upper(), c.upper) << c.key.Text();
}

TEST(Key, OnlyTheDigitKeysHaveADigit) {
  EXPECT_EQ(Key::Character('0').Digit(), 0);
  EXPECT_EQ(Key::Character('9').Digit(), 9);
  EXPECT_FALSE(Key::Character('a').Digit());
  EXPECT_FALSE(Key::Character('/').Digit());
  EXPECT_FALSE(Key::Character(':').Digit());
  EXPECT_FALSE(Key::Extended('1').Digit());  // an extended key whose scan code reads "1"
}

TEST(Key, TextsRoundTrip) {
  EXPECT_EQ(Key::Character('a').Text(), "a");
  EXPECT_EQ(Key::Extended(kScanF2).Text(), std::string("\0<", 2));
  EXPECT_EQ(Key::FromText(std::string("\0H", 2)), Key::Extended(kScanUp));
  EXPECT_EQ(Key::FromText("\r"), Key::Character(kKeyEnter));
  EXPECT_FALSE(Key::FromText("ab"));
  EXPECT_FALSE(Key::FromText(""));
  EXPECT_EQ(kUnknownKey.Text(), std::string(2, '\0'));
}

}  // namespace
}  // namespace iondril
