#include "entry/formula_display.h"

#include "screen/cp437.h"
#include "text/text.h"

namespace iondril {

namespace {

// Two-line mode: a blank on the formula's row, the digit on the row below.
void WriteLowDigit(Console& con, char digit) {
  const int row = con.CursorRow();
  const int col = con.CursorCol();
  con.Print(" ");
  con.Locate(row + 1, col);
  con.Print(std::string(1, digit));
  con.Locate(row, col + 1);
}

}  // namespace

void DrawFormula(Console& con, bool fontSubscripts, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (IsDigit(ch)) {
      if (fontSubscripts)
        con.Print(Chr(static_cast<unsigned char>(kSubscriptZero + (ch - '0'))));
      else
        WriteLowDigit(con, ch);
    } else if (ch == '+' || ch == '-') {
      // A sign and the character after it form a charge; a sign at the very
      // end stands alone.
      DrawCharge(con, fontSubscripts, text.substr(i, 2));
      ++i;
    } else if (ch == ',') {
      con.Print(fontSubscripts ? Chr(kSuperscriptComma) : ",");
    } else {
      con.Print(std::string(1, ch));
    }
  }
}

void DrawCharge(Console& con, bool fontSubscripts, const std::string& charge) {
  if (charge.empty()) return;
  const unsigned char sign = static_cast<unsigned char>(charge.front());
  if (charge.size() == 1) {
    con.Print(fontSubscripts ? Chr(static_cast<unsigned char>(sign + 112)) : charge);
    return;
  }
  const unsigned char last = static_cast<unsigned char>(charge.back());
  if (fontSubscripts) {
    con.Print(Chr(static_cast<unsigned char>(sign + 112)) +
              Chr(static_cast<unsigned char>(last + 96)));
  } else {
    con.Print(Chr(sign) + Chr(last));
  }
}

}  // namespace iondril
