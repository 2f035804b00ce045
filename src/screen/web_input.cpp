#include "screen/web_input.h"

#include <array>
#include <utility>

#include "screen/cp437.h"
#include "text/text.h"

namespace iondril {

namespace {

// The browser's names of the keys the PC keyboard has, as KeyboardEvent.key gives them.
constexpr std::array<std::pair<std::string_view, NamedKey>, 24> kNamedKeys = {{
    {"F1", NamedKey::kF1},
    {"F2", NamedKey::kF2},
    {"F3", NamedKey::kF3},
    {"F4", NamedKey::kF4},
    {"F5", NamedKey::kF5},
    {"F6", NamedKey::kF6},
    {"F7", NamedKey::kF7},
    {"F8", NamedKey::kF8},
    {"F9", NamedKey::kF9},
    {"F10", NamedKey::kF10},
    {"ArrowUp", NamedKey::kUp},
    {"ArrowDown", NamedKey::kDown},
    {"ArrowLeft", NamedKey::kLeft},
    {"ArrowRight", NamedKey::kRight},
    {"Home", NamedKey::kHome},
    {"End", NamedKey::kEnd},
    {"PageUp", NamedKey::kPgUp},
    {"PageDown", NamedKey::kPgDn},
    {"Insert", NamedKey::kIns},
    {"Delete", NamedKey::kDel},
    {"Tab", NamedKey::kTab},
    {"Enter", NamedKey::kEnter},
    {"Backspace", NamedKey::kBackspace},
    {"Escape", NamedKey::kEscape},
}};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `part` with every "%XX" turned into its byte; a "%" without two hex digits stays.
std::string PercentDecoded(std::string_view part) {
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '%' && i + 2 < part.size() && HexValue(part[i + 1]) >= 0 &&
        HexValue(part[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(part[i + 1]) * 16 + HexValue(part[i + 2]));
      i += 2;
    } else {
      out += part[i];
    }
  }
  return out;
}

bool IsMonoPart(const std::string& part) {
  return UpperCase(part) == "MONO";
}

}  // namespace

std::optional<Key> PcKeyForWebKey(std::string_view name, KeyModifiers mods) {
  for (const auto& [webName, key] : kNamedKeys) {
    if (name == webName) return PcKeyFor(key, mods);
  }
  // The typed character: one, whole.
  const Utf8Character typed = DecodeUtf8(name);
  if (typed.length != name.size() || !typed.codePoint) return std::nullopt;
  const char32_t ch = *typed.codePoint;
  if (ch < 0x20 || ch == 0x7F) return std::nullopt;
  return PcKeyForCharacter(ch, mods);
}

int WebKeyNumber(Key key) {
  if (key.IsExtended()) return 256 + key.ScanCode();
  return static_cast<unsigned char>(key.Code());
}

Key KeyFromWebNumber(int number) {
  if (number >= 256) return Key::Extended(static_cast<unsigned char>(number - 256));
  return Key::Character(static_cast<char>(number));
}

PageOptions OptionsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PageOptions options;
  std::string tail;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string part = PercentDecoded(query.substr(0, end));
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    if (part.empty()) continue;
    if (IsMonoPart(part)) {
      options.monochrome = true;
      continue;
    }
    if (!tail.empty()) tail += ' ';
    tail += part;
  }
  options.commandTail = tail.empty() ? "/vga" : tail;
  return options;
}

}  // namespace iondril
