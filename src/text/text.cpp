#include "text/text.h"

namespace iondril {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCase(c);
  return out;
}

std::string QuotedForMessage(std::string_view value) {
  std::string shown;
  for (char ch : value) {
    const auto code = static_cast<unsigned char>(ch);
    shown += code < 32 || code == 127 ? '?' : ch;
  }
  if (shown.size() > kQuotedLength) {
    std::size_t cut = kQuotedLength;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "...";
  }
  return "'" + shown + "'";
}

}  // namespace iondril
