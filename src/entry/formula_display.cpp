/*
 * Prints a chemical text piece by piece at the cursor, one column per character in both modes, so
 * a caller can work out a column from the text's length.
 */
#include "entry/formula_display.h"

#include "entry/chemical_text.h"

namespace iondril {

namespace {

// Two-line mode: a blank on the formula's row, the digit on the row below.
void WriteLowDigit(Console& con, char digit) {
  // The position is read before printing moves the cursor; ending at col + 1 on this row lets the
  // next piece follow on.
  const int row = con.CursorRow();
  const int col = con.CursorCol();
  con.Print(" ");
  con.Locate(row + 1, col);
  con.Print(std::string(1, digit));
  con.Locate(row, col + 1);
}

}  // namespace

void DrawFormula(Console& con, bool fontSubscripts, const std::string& text) {
  for (const ChemicalPiece& piece : SplitChemicalText(text)) {
    switch (piece.part) {
      case ChemicalPart::kSubscript:
        if (fontSubscripts) {
          con.Print(FontCodes(piece));
        } else {
          for (char digit : piece.text) WriteLowDigit(con, digit);
        }
        break;
      case ChemicalPart::kCharge:
        DrawCharge(con, fontSubscripts, piece.text);
        break;
      case ChemicalPart::kComma:
      case ChemicalPart::kPlain:
        con.Print(fontSubscripts ? FontCodes(piece) : piece.text);
        break;
    }
  }
}

void DrawCharge(Console& con, bool fontSubscripts, const std::string& charge) {
  if (charge.empty()) return;
  if (fontSubscripts) {
    con.Print(FontCodes({ChemicalPart::kCharge, charge}));
  } else {
    // A lone sign is both front and back, so without the size test "+" would come out as "++".
    con.Print(charge.size() == 1 ? charge : std::string{charge.front(), charge.back()});
  }
}

}  // namespace iondril
