#include "screen/window.h"

#include <algorithm>

#include "screen/cp437.h"
#include "screen/palette.h"

namespace iondril {

namespace {

int TotalLength(const TextParts& parts) {
  return static_cast<int>(parts[0].size() + parts[1].size() + parts[2].size());
}

void WriteParts(Console& con, const TextParts& parts, int frameFg, int bg) {
  con.SetColor(frameFg, bg);
  con.Print(parts[0]);
  con.SetColor(kYellow, bg);
  con.Print(parts[1]);
  con.SetColor(frameFg, bg);
  con.Print(parts[2]);
}

void DarkenRightOf(Console& con, const WindowSpec& box, int row) {
  DarkenCell(con, row, box.col + box.width);
  DarkenCell(con, row, box.col + box.width + 1);
}

}  // namespace

std::string HorizontalLine(int count) {
  return std::string(std::max(count, 0), kBoxHorizontal);
}

void DarkenCell(Console& con, int row, int col) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
  con.PrintAt(row, col, kDarkGrey, kBlack, Chr(con.CharAt(row, col)));
}

void drawWindow(Console& con, const WindowSpec& box) {
  if (box.mode == WindowMode::kWholeBox) {
    con.PrintAt(box.row, box.col, box.frameFg, box.bg, Chr(kBoxTopLeft));
    WriteParts(con, box.title, box.frameFg, box.bg);
    con.Print(HorizontalLine(box.width - TotalLength(box.title) - 2) + kBoxTopRight);
  }
  if (box.mode != WindowMode::kBottomLineOnly) {
    const std::string side =
        kBoxVertical + std::string(std::max(box.width - 2, 0), ' ') + kBoxVertical;
    for (int r = box.row + 1; r <= box.row + box.height - 1; ++r) {
      con.PrintAt(r, box.col, box.frameFg, box.bg, side);
      if (box.shadow) DarkenRightOf(con, box, r);
    }
  }
  const int bottom = box.mode == WindowMode::kBottomLineOnly ? box.row : box.row + box.height;
  con.PrintAt(bottom, box.col, box.frameFg, box.bg,
              kBoxBottomLeft + HorizontalLine(box.width - TotalLength(box.footer) - 2));
  WriteParts(con, box.footer, box.frameFg, box.bg);
  con.Print(Chr(kBoxBottomRight));
  if (box.shadow) {
    DarkenRightOf(con, box, bottom);
    for (int c = box.col + 2; c <= box.col + box.width + 1; ++c) DarkenCell(con, bottom + 1, c);
  }
  con.SetColor(box.endFg, box.endBg);
}

}  // namespace iondril
