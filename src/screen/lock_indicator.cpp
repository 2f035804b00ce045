#include "screen/lock_indicator.h"

#include "screen/key.h"
#include "screen/palette.h"

namespace iondril {

void LockIndicator(Console& con, int fg, int bg) {
  const int row = con.CursorRow();
  const int col = con.CursorCol();
  const LockKeys locks = con.LockState();
  std::string letters;
  letters += locks.capsLock ? 'C' : 'c';
  letters += locks.numLock ? 'N' : 'n';
  con.PrintAt(25, 78, kBrightWhite, kRed, letters);
  con.SetColor(fg, bg);
  con.Locate(row, col);
}

}  // namespace iondril
