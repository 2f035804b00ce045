#include "screen/colour_table.h"

namespace iondril {

namespace {

// The PC's colour order (blue first) to the ANSI order (red first).
constexpr std::array<int, 8> kPcToAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The nearest of the 240 fixed colours (cube and grey ramp) of a 256-colour terminal.
int Nearest256(const Rgb& want) {
  static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto distance = [&](int r, int g, int b) {
    const int dr = r - want.r, dg = g - want.g, db = b - want.b;
    return dr * dr + dg * dg + db * db;
  };
  int best = 16, bestDistance = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    const int d = distance(kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]);
    if (d < bestDistance) bestDistance = d, best = 16 + i;
  }
  for (int i = 0; i < 24; ++i) {
    const int level = 8 + 10 * i;
    const int d = distance(level, level, level);
    if (d < bestDistance) bestDistance = d, best = 232 + i;
  }
  return best;
}

}  // namespace

int TerminalColour(int pc, int colours) {
  pc &= 15;
  if (colours >= 256) return Nearest256(kPcPalette[pc]);
  const int ansi = kPcToAnsi[pc & 7];
  if (colours >= 16 && (pc & 8)) return ansi + 8;
  return ansi;
}

bool ShownInReverse(int fg, int bg) {
  bg &= 7;
  return bg == 7 || (bg != 0 && (fg & 15) == 0);
}

}  // namespace iondril
