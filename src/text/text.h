// Helpers on byte strings that every layer shares: plain substring searches,
// digits and capital letters. Texts are code page 437 bytes; only the ASCII letters a-z
// have capitals here, so no other byte ever changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace iondril {

// True when `part` occurs anywhere in `text` (an empty part always does).
bool Contains(std::string_view text, std::string_view part);
// True when `text` ends with `tail`.
bool EndsWith(std::string_view text, std::string_view tail);

// True for the digits 0-9.
bool IsDigit(char c);

// The capital of an ASCII letter a-z; any other byte as it is.
char UpperCase(char c);
// The text with its ASCII letters a-z in capitals.
std::string UpperCase(std::string_view text);

// A value from outside (an argument, an environment variable) as a one-line
// message shows it: in single quotes, each control code as '?', and cut with
// "..." after kQuotedLength bytes (never inside a UTF-8 character).
inline constexpr std::size_t kQuotedLength = 40;
std::string QuotedForMessage(std::string_view value);

}  // namespace iondril
