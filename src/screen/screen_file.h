// The screen written out as text: what printing the screen does on a modern system.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

namespace iondril {

// The 25 rows as UTF-8 text lines, trailing blanks kept.
std::string ScreenAsText(const ScreenBuffer& screen);

// Writes the screen to a new file in the current directory named
// <stem>-YYYYMMDD-HHMMSS.txt (a counter is added rather than overwrite a file);
// false when no file could be written.
bool WriteScreenToNewFile(const ScreenBuffer& screen, const std::string& stem);

}  // namespace iondril
