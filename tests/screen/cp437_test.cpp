#include "screen/cp437.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace iondril {
namespace {

TEST(Cp437, FontCodesShowAsSubscriptsAndSuperscripts) {
  EXPECT_EQ(Cp437ToUtf8(std::string("\x82\x84", 2)), "₂₄");
  EXPECT_EQ(Cp437ToUtf8(std::string("\x9B\x92\x9C\x9D\x91", 5)), "⁺²ʼ⁻¹");
  EXPECT_EQ(Cp437ToUtf8(std::string(1, kBoxTopLeft) + kBoxHorizontal + kTriangleDown), "┌─▼");
}

TEST(Cp437, AsciiFallbackIsReadable) {
  const std::string text = std::string(1, kBoxTopLeft) + kBoxHorizontal + kBoxVertical + kArrowUp +
                           kArrowDown + kArrowRight + kArrowLeft + '\x82' + '\x9B' + '\x93';
  std::string ascii;
  for (char c : text) ascii += Cp437ToAscii(static_cast<unsigned char>(c));
  EXPECT_EQ(ascii, "+-|^v><2+3");
}

TEST(Cp437, Utf8RoundTrip) {
  const std::string utf8 = "│ Na│ Mg│ ═ ► ñ Al₂(SO₄)₃";
  EXPECT_EQ(Cp437ToUtf8(Utf8ToCp437(utf8)), utf8);
  EXPECT_EQ(Utf8ToCp437("日"), "?");
}

// Each code's character reads back as that code, but where two codes show
// one character: the blank of code 0 reads back as 32, and the font set's
// superscript two as the font's code, not as the standard 253.
TEST(Cp437, EveryCodeReadsBackFromTheCharacterItShows) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const int expected = code == 0 ? 32 : code == 253 ? kSuperscriptZero + 2 : code;
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(Chr(c))), Chr(static_cast<unsigned char>(expected)))
        << "code " << code;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u00B2'), 253);  // the standard code alone
  EXPECT_EQ(UnicodeToCp437(U'\u2082'), std::nullopt);
}

TEST(Cp437, NoCodeShowsAsAControlCharacter) {
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<unsigned char>(code);
    const char32_t unicode = Cp437ToUnicode(c);
    EXPECT_TRUE(unicode >= 32 && unicode != 127) << "code " << code;
    const char ascii = Cp437ToAscii(c);
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << "code " << code;
  }
}

struct Utf8Case {
  std::string bytes;
  std::size_t length;
  std::optional<char32_t> codePoint;
};

TEST(Cp437, DecodeUtf8TakesOneCharacterAndSaysHowFarToGoOn) {
  const Utf8Case cases[] = {
      {"a\xc3\xa9", 1, U'a'},
      {"\xc3\xa9", 2, U'é'},
      {"\xe2\x99\xaa!", 3, U'♪'},
      {"\xf0\x9f\x98\x80", 4, U'\U0001F600'},
      {"\xe2\x99", 0, std::nullopt},  // the bytes end inside it
      {"", 0, std::nullopt},
      {"\x80!", 1, std::nullopt},             // a stray continuation byte
      {"\xc0\xaf", 1, std::nullopt},          // a lead byte no character has
      {"\xe2\x99!", 2, std::nullopt},         // broken off before the "!"
      {"\xe0\x80\x80", 3, std::nullopt},      // an overlong form
      {"\xed\xa0\x80", 3, std::nullopt},      // a surrogate
      {"\xf4\x90\x80\x80", 4, std::nullopt},  // past Unicode
  };
  for (const Utf8Case& c : cases) {
    const Utf8Character character = DecodeUtf8(c.bytes);
    EXPECT_EQ(character.length, c.length) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(character.codePoint, c.codePoint) << ::testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace iondril
