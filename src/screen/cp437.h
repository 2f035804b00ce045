// Code page 437: the character set in which every text of the system is held,
// the named characters it draws with, and the mapping to what a modern
// terminal can show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace iondril {

// Box drawing, single lines.
inline constexpr char kBoxHorizontal = '\xC4';        // 196
inline constexpr char kBoxVertical = '\xB3';          // 179
inline constexpr char kBoxTopLeft = '\xDA';           // 218
inline constexpr char kBoxTopRight = '\xBF';          // 191
inline constexpr char kBoxBottomLeft = '\xC0';        // 192
inline constexpr char kBoxBottomRight = '\xD9';       // 217
inline constexpr char kBoxTeeRight = '\xC3';          // 195 (vertical line with a branch right)
inline constexpr char kBoxTeeLeft = '\xB4';           // 180
inline constexpr char kBoxTeeDown = '\xC2';           // 194
inline constexpr char kBoxTeeUp = '\xC1';             // 193
inline constexpr char kBoxCross = '\xC5';             // 197
inline constexpr char kBoxDoubleHorizontal = '\xCD';  // 205

// Arrows and triangles.
inline constexpr char kArrowUp = '\x18';       // 24
inline constexpr char kArrowDown = '\x19';     // 25
inline constexpr char kArrowRight = '\x1A';    // 26
inline constexpr char kArrowLeft = '\x1B';     // 27
inline constexpr char kPointerRight = '\x10';  // 16, the menu bar's pointer
inline constexpr char kTriangleUp = '\x1E';    // 30
inline constexpr char kTriangleDown = '\x1F';  // 31

// The font set's subscript and superscript codes.
inline constexpr unsigned char kSubscriptZero = 128;    // subscript digit d is 128 + d
inline constexpr unsigned char kSuperscriptZero = 144;  // superscript digit d is 144 + d
inline constexpr unsigned char kSuperscriptPlus = 155;
inline constexpr unsigned char kSuperscriptComma = 156;
inline constexpr unsigned char kSuperscriptMinus = 157;

// The character as a one-character text.
inline std::string Chr(unsigned char code) {
  return std::string(1, static_cast<char>(code));
}

// The Unicode character that shows code `code` (the font set's glyphs for 128 to 157).
char32_t Cp437ToUnicode(unsigned char code);

// A readable ASCII stand-in for code `code`, for terminals without UTF-8.
char Cp437ToAscii(unsigned char code);

// The code page 437 code of a Unicode character, if it has one.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);

// A code page 437 text as UTF-8 (for files, tests and messages).
std::string Cp437ToUtf8(const std::string& text);

// A UTF-8 text as code page 437; characters with no code become '?'.
std::string Utf8ToCp437(const std::string& text);

// Takes the user's locale (LANG, LC_ALL...) for the program; true when its
// characters are UTF-8, which the screen's characters are then shown in.
bool UseUserLocale();

// The UTF-8 character at the start of some bytes.
struct Utf8Character {
  std::size_t length = 0;             // the bytes it takes; 0 when the bytes end inside it
  std::optional<char32_t> codePoint;  // empty when the bytes there are no character (a
                                      // stray byte, a sequence broken off, an overlong
                                      // form, a surrogate): `length` bytes to pass over
};
Utf8Character DecodeUtf8(std::string_view bytes);

}  // namespace iondril
