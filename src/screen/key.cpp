/*
 * Derives digits and capitals from a key's two bytes, and turns keys into texts and back without
 * loss.
 */
#include "screen/key.h"

#include "text/text.h"

namespace iondril {

std::optional<int> Key::Digit() const {
  if (IsExtended() || code_ < '0' || code_ > '9') return std::nullopt;
  return code_ - '0';
}

Key Key::Upper() const {
  if (IsExtended())
    return Extended(static_cast<unsigned char>(UpperCase(static_cast<char>(scan_))));
  return Character(UpperCase(code_));
}

std::string Key::Text() const {
  std::string text(1, code_);
  if (IsExtended()) text += static_cast<char>(scan_);
  return text;
}

std::optional<Key> Key::FromText(const std::string& text) {
  // A lone code 0 is refused: Character would make it equal to kUnknownKey.
  if (text.size() == 1 && text[0] != kKeyExtended) return Character(text[0]);
  if (text.size() == 2 && text[0] == kKeyExtended) {
    return Extended(static_cast<unsigned char>(text[1]));
  }
  // Empty text ends here, as does "ab", a pair without the leading code 0.
  return std::nullopt;
}

}  // namespace iondril
