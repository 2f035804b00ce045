// The screen written out as text: what printing the screen does on a modern system.
#pragma once

#include <ctime>
#include <string>

#include "screen/screen_buffer.h"

namespace iondril {

// The first part of every screen file's name.
inline constexpr char kScreenFileStem[] = "iondril-screen";

// The 25 rows as UTF-8 text lines, trailing blanks kept.
std::string ScreenAsText(const ScreenBuffer& screen);

// The name of a screen file made at `when`: <stem>-YYYYMMDD-HHMMSS.txt in
// local time, with "-<counter>" before ".txt" when `counter` is above 0.
std::string ScreenFileName(const std::string& stem, std::time_t when, int counter = 0);

// Writes the screen to a new file in the current directory named
// <stem>-YYYYMMDD-HHMMSS.txt (a counter is added rather than overwrite a file);
// false when no file could be written.
bool WriteScreenToNewFile(const ScreenBuffer& screen, const std::string& stem);

}  // namespace iondril
