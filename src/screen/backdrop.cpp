#include "screen/backdrop.h"

#include <array>
#include <string>

#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/title_text.h"

namespace iondril {

namespace {

// The picture's rows from row + 7, as they look; each is made 80 wide.
const std::array<std::string, 17>& PictureRows() {
  static const std::array<std::string, 17> rows = [] {
    const std::array<const char*, 17> utf8 = {
        "  I",
        "┌───┐                                                                      ┌───┐",
        "│ H │ II                                                III  IV  V  VI  VII│ He│",
        "├───┼───┐                                              ┌───┬───┬───┬───┬───┼───┤",
        "│ Li│ Be│                                              │ B │ C │ N │ O │ F │ Ne│",
        "├───┼───┤                                              ├───┼───┼───┼───┼───┼───┤",
        "│ Na│ Mg│    III  IV  V   VI VII  ┌──VIII─┐   I   II   │ Al│ Si│ P │ S │ Cl│ Ar│",
        "├───┼───┤   ┌───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐  ├───┼───┼───┼───┼───┼───┤",
        "│ K │ Ca│   │ Sc│ Ti│ V │ Cr│ Mn│ Fe│ Co│ Ni│ Cu│ Zn│  │ Ga│ Ge│ As│ Se│ Br│ Kr│",
        "├───┼───┤   ├───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤  ├───┼───┼───┼───┼───┼───┤",
        "│ Rb│ Sr│   │ Y │ Zr│ Nb│ Mo│ Tc│ Ru│ Rh│ Pd│ Ag│ Cd│  │ In│ Sn│ Sb│ Te│ I │ Xe│",
        "├───┼───┤   ├───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤  ├───┼───┼───┼───┼───┼───┤",
        "│ Cs│ Ba│   │ La│ Hf│ Ta│ W │ Re│ Os│ Ir│ Pt│ Au│ Hg│  │ Tl│ Pb│ Bi│ Po│ At│ Rn│",
        "├───┼───┤   ├───┼───┼───┼───┴───┴───┴───┴───┴───┴───┘  └───┴───┴───┴───┴───┴───┘",
        "│ Fr│ Ra│   │ Ac│   │   │",
        "└───┴───┘   └───┴───┴───┘",
        "",
    };
    std::array<std::string, 17> cp437;
    for (size_t i = 0; i < utf8.size(); ++i) {
      cp437[i] = Utf8ToCp437(utf8[i]);
      if (i > 0) cp437[i].resize(kScreenCols, ' ');  // the first row is written as it stands
    }
    return cp437;
  }();
  return rows;
}

// The first of the picture's rows (counted from `row`) that a mode draws.
int FirstPictureRow(BackdropMode mode) {
  switch (mode) {
    case BackdropMode::kFromRow11:
      return 9;
    case BackdropMode::kFromRow14:
      return 12;
    case BackdropMode::kFromRow16:
      return 14;
    case BackdropMode::kWhole:
      break;
  }
  return 7;
}

}  // namespace

void drawBackdrop(Console& con, const ScreenPalette& palette, int row, int col, int fg, int bg,
                  BackdropMode mode) {
  con.SetColor(fg, bg);
  const int first = FirstPictureRow(mode);
  if (mode == BackdropMode::kWhole) {
    con.ClearScreen();
    con.PrintAt(row + 7, 60, palette.colourDisplay ? kRed : kBrightWhite, bg, " PERIODIC TABLE ");
    con.SetColor(fg, bg);
  }
  const auto& rows = PictureRows();
  for (int offset = first; offset <= 23; ++offset) {
    con.Locate(row + offset, col);
    con.Print(rows[offset - 7]);
  }
  con.PrintAt(1, 50, palette.colourDisplay ? kBrightWhite : kBlack, bg,
              std::string(TitleText) + " " + VersionText);
}

void DrawScreenBackdrop(Console& con, const ScreenPalette& palette, BackdropMode mode) {
  drawBackdrop(con, palette, 2, 1, kBlack, kLightGrey, mode);
}

void beep(Console& con) {
  con.Beep(100, 0.5);
}

void WaitForEnter(Console& con) {
  while (con.WaitKey() != kKeyEnter) beep(con);
}

}  // namespace iondril
