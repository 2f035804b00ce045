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

void DarkenRightOf(Console& con, const WindowSpec& spec, int row) {
  DarkenCell(con, row, spec.col + spec.width);
  DarkenCell(con, row, spec.col + spec.width + 1);
}

}  // namespace

std::string HorizontalLine(int count) {
  return std::string(std::max(count, 0), kBoxHorizontal);
}

void DarkenCell(Console& con, int row, int col) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
  con.PrintAt(row, col, kDarkGrey, kBlack, Chr(con.CharAt(row, col)));
}

void drawWindow(Console& con, const WindowSpec& spec) {
  if (spec.mode == WindowMode::kWholeBox) {
    con.PrintAt(spec.row, spec.col, spec.frameFg, spec.bg, Chr(kBoxTopLeft));
    WriteParts(con, spec.title, spec.frameFg, spec.bg);
    con.Print(HorizontalLine(spec.width - TotalLength(spec.title) - 2) + kBoxTopRight);
  }
  if (spec.mode != WindowMode::kBottomLineOnly) {
    const std::string side =
        kBoxVertical + std::string(std::max(spec.width - 2, 0), ' ') + kBoxVertical;
    for (int r = spec.row + 1; r <= spec.row + spec.height - 1; ++r) {
      con.PrintAt(r, spec.col, spec.frameFg, spec.bg, side);
      if (spec.shadow) DarkenRightOf(con, spec, r);
    }
  }
  const int bottom = spec.mode == WindowMode::kBottomLineOnly ? spec.row : spec.row + spec.height;
  con.PrintAt(bottom, spec.col, spec.frameFg, spec.bg,
              kBoxBottomLeft + HorizontalLine(spec.width - TotalLength(spec.footer) - 2));
  WriteParts(con, spec.footer, spec.frameFg, spec.bg);
  con.Print(Chr(kBoxBottomRight));
  if (spec.shadow) {
    DarkenRightOf(con, spec, bottom);
    for (int c = spec.col + 2; c <= spec.col + spec.width + 1; ++c) DarkenCell(con, bottom + 1, c);
  }
  con.SetColor(spec.endFg, spec.endBg);
}

}  // namespace iondril
