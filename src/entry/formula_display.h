// Subscripts and superscript charges on the screen: inline font codes in font
// mode, or digits on the row below in two-line mode.
#pragma once

#include <string>

#include "screen/console.h"

namespace iondril {

// Writes a chemical text at the cursor: digits as subscripts, a sign with the
// character after it as a charge, a comma raised in font mode. The cursor ends
// on the text's row after the last cell written there.
void DrawFormula(Console& con, bool fontSubscripts, const std::string& text);

// Writes a two-character charge (sign and digit) as two cells at the cursor.
void DrawCharge(Console& con, bool fontSubscripts, const std::string& charge);

}  // namespace iondril
