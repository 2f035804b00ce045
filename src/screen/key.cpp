#include "screen/key.h"

namespace iondril {

std::string Key::Text() const {
  std::string text(1, code_);
  if (IsExtended()) text += static_cast<char>(scan_);
  return text;
}

std::optional<Key> Key::FromText(const std::string& text) {
  if (text.size() == 1 && text[0] != kKeyExtended) return Character(text[0]);
  if (text.size() == 2 && text[0] == kKeyExtended) {
    return Extended(static_cast<unsigned char>(text[1]));
  }
  return std::nullopt;
}

}  // namespace iondril
