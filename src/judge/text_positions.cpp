/*
 * Turns the 1-based positions used on an answer into offsets of the underlying text. The substring
 * helpers end in Span, which clips the wanted range to the characters that exist, so the others
 * may compute positions or counts that fall outside the text. Searches and code lookups check
 * their own bounds.
 */
#include "judge/text_positions.h"

#include <algorithm>

namespace iondril {

int FindText(std::string_view text, std::string_view part, int from) {
  if (from < 1) from = 1;
  // Length + 1 is let through because an empty part is still found there; one further would make
  // string_view::find report npos anyway.
  if (from > Length(text) + 1) return 0;
  const size_t at = text.find(part, static_cast<size_t>(from - 1));
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Span(std::string_view text, int pos, int count) {
  if (count <= 0) return "";
  // A position below 1 uses up part of the count: Span("ABC", 0, 2) covers positions 0 and 1 and
  // gives "A".
  const long first = std::max<long>(pos, 1);
  const long last = std::min<long>(static_cast<long>(pos) + count - 1, Length(text));
  if (first > last) return "";
  return std::string(
      text.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)));
}

std::string Before(std::string_view text, int pos) {
  return Span(text, 1, pos - 1);
}

std::string After(std::string_view text, int pos) {
  return FromPos(text, pos + 1);
}

std::string FromPos(std::string_view text, int pos) {
  pos = std::max(pos, 1);
  return Span(text, pos, Length(text) - pos + 1);
}

std::string CharAt(std::string_view text, int pos) {
  return Span(text, pos, 1);
}

int CodeAt(std::string_view text, int pos) {
  if (pos < 1 || pos > Length(text)) return -1;
  return static_cast<unsigned char>(text[static_cast<size_t>(pos - 1)]);
}

std::string FirstChars(std::string_view text, int count) {
  return Span(text, 1, count);
}

std::string LastChars(std::string_view text, int count) {
  // For "AB" and a count of 5 the start is -2 and the end 2, which Span clips to the whole text.
  return Span(text, Length(text) - std::max(count, 0) + 1, count);
}

std::string WithoutLast(std::string_view text, int count) {
  return Span(text, 1, Length(text) - std::max(count, 0));
}

int DigitValue(std::string_view oneChar) {
  if (oneChar.size() != 1 || oneChar[0] < '0' || oneChar[0] > '9') return 0;
  return oneChar[0] - '0';
}

bool OneOf(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos;
}

}  // namespace iondril
