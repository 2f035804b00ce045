// The printed worksheets: for each version the students' pages (the version's
// label, never its seed) and the key (every accepted answer, the seed and the
// command that makes it again), as plain text or as one HTML page.
#pragma once

#include <string>

#include "sheets/sheet_model.h"

namespace iondril {

// Columns of a text sheet: every line fits in them.
inline constexpr int kTextSheetColumns = 80;
// The handwriting an HTML answer line is sized for: millimetres a written
// character takes, times the longest answer the drill takes.
inline constexpr int kHandwrittenCharacterMm = 3;

// Plain text; each page after the first starts with a form feed. `utf8`:
// subscripts as the screen's subscript characters, otherwise plain digits.
std::string TextSheet(const Worksheet& sheet, bool utf8);

// One self-contained page to print on A4 or Letter, each page of the text's
// on a printed page of its own.
std::string HtmlSheet(const Worksheet& sheet);

}  // namespace iondril
