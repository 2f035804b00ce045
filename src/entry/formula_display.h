// Subscripts and superscript charges on the screen: inline font codes in font
// mode, or digits on the row below in two-line mode.
#pragma once

#include <string>

#include "screen/console.h"

namespace iondril {

// Writes a chemical text at the cursor with its digits lowered and each sign
// plus the next character raised as a charge (in font mode a comma is raised
// too). Afterwards the cursor is on the starting row, just past the text.
void DrawFormula(Console& con, bool fontSubscripts, const std::string& text);

// Writes a two-character charge (sign and digit) as two cells at the cursor.
void DrawCharge(Console& con, bool fontSubscripts, const std::string& charge);

}  // namespace iondril
