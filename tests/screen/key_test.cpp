#include "screen/key.h"

#include <gtest/gtest.h>

#include "support/rig.h"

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

}  // namespace
}  // namespace iondril
