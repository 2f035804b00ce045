#include "screen/cp437.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace iondril
