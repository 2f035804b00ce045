// Bounds-checked reading of a text by positions that count from 1, as the
// analysis of an answer uses them. A position outside the text gives the part
// that exists, or nothing; no call ever reads outside the text.
#pragma once

#include <string>
#include <string_view>

namespace iondril {

// Length of a text as a position count.
inline int Length(std::string_view text) {
  return static_cast<int>(text.size());
}
// Position of the first `part` at or after `from` (below 1 counts as 1); 0 when
// absent. An empty part is found at `from` while `from` is at most length + 1.
int FindText(std::string_view text, std::string_view part, int from = 1);
// The characters at positions pos to pos + count - 1 that exist.
std::string Span(std::string_view text, int pos, int count);
// The characters before position pos.
std::string Before(std::string_view text, int pos);
// The characters after position pos.
std::string After(std::string_view text, int pos);
// The characters from position pos on.
std::string FromPos(std::string_view text, int pos);
// The character at position pos as a one-character text, or "".
std::string CharAt(std::string_view text, int pos);
// The character code at position pos (0 to 255), or -1 when there is none.
int CodeAt(std::string_view text, int pos);
// The first `count` characters (all of a shorter text).
std::string FirstChars(std::string_view text, int count);
// The last `count` characters (all of a shorter text).
std::string LastChars(std::string_view text, int count);
// The text without its last `count` characters ("" when it has no more).
std::string WithoutLast(std::string_view text, int count);
// The digit of a one-character text, 0 for anything else.
int DigitValue(std::string_view oneChar);
// True when `ch` is a one-character text found in `set`.
bool OneOf(std::string_view ch, std::string_view set);

}  // namespace iondril
