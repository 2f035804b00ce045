// Subscripts and superscript charges on the screen: inline font codes in font
// mode, or digits on the row below in two-line mode.
#pragma once

#include <string>

#include "screen/console.h"

namespace iondril {

// Writes a chemical text at the cursor in its pieces (SplitChemicalText): in
// font mode subscripts, charges and commas as the font set's codes; in two-line
// mode subscript digits on the row below, the rest as it stands. Afterwards the
// cursor is on the starting row, just past the text.
void DrawFormula(Console& con, bool fontSubscripts, const std::string& text);

// Writes a two-character charge (sign and digit) as two cells at the cursor.
void DrawCharge(Console& con, bool fontSubscripts, const std::string& charge);

}  // namespace iondril
