#include "screen/cp437.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>

namespace iondril {

namespace {

// The standard glyphs of code page 437.
constexpr std::array<char16_t, 256> kGlyphs = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
    u' ',      u'!',      u'"',      u'#',      u'$',      u'%',      u'&',      u'\'',
    u'(',      u')',      u'*',      u'+',      u',',      u'-',      u'.',      u'/',
    u'0',      u'1',      u'2',      u'3',      u'4',      u'5',      u'6',      u'7',
    u'8',      u'9',      u':',      u';',      u'<',      u'=',      u'>',      u'?',
    u'@',      u'A',      u'B',      u'C',      u'D',      u'E',      u'F',      u'G',
    u'H',      u'I',      u'J',      u'K',      u'L',      u'M',      u'N',      u'O',
    u'P',      u'Q',      u'R',      u'S',      u'T',      u'U',      u'V',      u'W',
    u'X',      u'Y',      u'Z',      u'[',      u'\\',     u']',      u'^',      u'_',
    u'`',      u'a',      u'b',      u'c',      u'd',      u'e',      u'f',      u'g',
    u'h',      u'i',      u'j',      u'k',      u'l',      u'm',      u'n',      u'o',
    u'p',      u'q',      u'r',      u's',      u't',      u'u',      u'v',      u'w',
    u'x',      u'y',      u'z',      u'{',      u'|',      u'}',      u'~',      u'\u2302',
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

constexpr std::array<char16_t, 10> kSubscriptDigits = {u'\u2080', u'\u2081', u'\u2082', u'\u2083',
                                                       u'\u2084', u'\u2085', u'\u2086', u'\u2087',
                                                       u'\u2088', u'\u2089'};
constexpr std::array<char16_t, 10> kSuperscriptDigits = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3',
                                                         u'\u2074', u'\u2075', u'\u2076', u'\u2077',
                                                         u'\u2078', u'\u2079'};

// The font set's glyph for a special code, or 0 when the code keeps its standard glyph.
constexpr char32_t FontGlyph(unsigned char code) {
  if (code >= kSubscriptZero && code <= kSubscriptZero + 9)
    return kSubscriptDigits[code - kSubscriptZero];
  if (code >= kSuperscriptZero && code <= kSuperscriptZero + 9) {
    return kSuperscriptDigits[code - kSuperscriptZero];
  }
  if (code == kSuperscriptPlus) return U'\u207A';
  if (code == kSuperscriptMinus) return U'\u207B';
  if (code == kSuperscriptComma) return U'\u02BC';
  return 0;
}

// A character that a code shows, and the code; a font code is ranked before
// the standard ones.
struct GlyphCode {
  char32_t glyph = 0;
  bool standard = false;
  unsigned char code = 0;

  constexpr bool operator<(const GlyphCode& other) const {
    if (glyph != other.glyph) return glyph < other.glyph;
    if (standard != other.standard) return !standard;
    return code < other.code;
  }
};

// Every code from 1 by the character it shows, the font set's first and then
// the lowest code, so that the first entry of a character is the code that
// reads it back; sorted when the program is compiled, and searched by halving.
constexpr int kFontCodes = kSuperscriptMinus - kSubscriptZero + 1;
constexpr auto kCodesByGlyph = [] {
  std::array<GlyphCode, 255 + kFontCodes> codes{};
  std::size_t n = 0;
  for (int code = kSubscriptZero; code <= kSuperscriptMinus; ++code)
    codes[n++] = {FontGlyph(static_cast<unsigned char>(code)), false,
                  static_cast<unsigned char>(code)};
  for (int code = 1; code < 256; ++code)
    codes[n++] = {kGlyphs[code], true, static_cast<unsigned char>(code)};
  std::sort(codes.begin(), codes.end());
  return codes;
}();

// The first entry of kCodesByGlyph for `ch` that `standardOnly` allows.
std::optional<unsigned char> CodeShowing(char32_t ch, bool standardOnly) {
  auto entry =
      std::lower_bound(kCodesByGlyph.begin(), kCodesByGlyph.end(), GlyphCode{ch, standardOnly, 0});
  if (entry == kCodesByGlyph.end() || entry->glyph != ch) return std::nullopt;
  return entry->code;
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

}  // namespace

char32_t Cp437ToUnicode(unsigned char code) {
  if (char32_t glyph = FontGlyph(code)) return glyph;
  return kGlyphs[code];
}

char Cp437ToAscii(unsigned char code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  if (code >= kSubscriptZero && code <= kSubscriptZero + 9)
    return static_cast<char>('0' + code - kSubscriptZero);
  if (code >= kSuperscriptZero && code <= kSuperscriptZero + 9) {
    return static_cast<char>('0' + code - kSuperscriptZero);
  }
  switch (code) {
    case kSuperscriptPlus:
      return '+';
    case kSuperscriptMinus:
      return '-';
    case kSuperscriptComma:
      return ',';
    case 16:
      return '>';
    case 17:
      return '<';
    case 24:
    case 30:
      return '^';
    case 25:
    case 31:
      return 'v';
    case 26:
      return '>';
    case 27:
      return '<';
    case 0:
    case 255:
      return ' ';
    default:
      break;
  }
  if (code >= 179 && code <= 218) {
    // Box drawing: lines and corners.
    switch (code) {
      case 179:
      case 186:
        return '|';
      case 196:
        return '-';
      case 205:
        return '=';
      default:
        return '+';
    }
  }
  if (code >= 176 && code <= 178) return '#';
  if (code >= 219 && code <= 223) return '#';
  return '?';
}

std::optional<unsigned char> UnicodeToCp437(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<unsigned char>(ch);
  return CodeShowing(ch, true);
}

std::string Cp437ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp437(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t ch = lead;
    int extra = 0;
    if (lead >= 0xF0) {
      ch = lead & 0x07;
      extra = 3;
    } else if (lead >= 0xE0) {
      ch = lead & 0x0F;
      extra = 2;
    } else if (lead >= 0xC0) {
      ch = lead & 0x1F;
      extra = 1;
    }
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
      ch = (ch << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    if (ch < 32) {
      out += static_cast<char>(ch);
      continue;
    }
    // The font set's glyphs read back as their codes.
    const std::optional<unsigned char> code = CodeShowing(ch, false);
    out += code ? static_cast<char>(*code) : '?';
  }
  return out;
}

bool UseUserLocale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

Utf8Character DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
  } else {
    return {1, std::nullopt};  // not the first byte of a character
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {};
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return {i, std::nullopt};
    cp = (cp << 6) | (b & 0x3F);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {length, std::nullopt};
  return {length, cp};
}

}  // namespace iondril
