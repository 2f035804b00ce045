// The 16 PC text colours: their RGB values, and the colour numbers that show
// them on terminals with 8, 16 or 256 colours.
#pragma once

#include <array>

namespace iondril {

struct Rgb {
  unsigned char r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The PC (VGA) text palette, indexed by PC colour 0-15.
inline constexpr std::array<Rgb, 16> kPcPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The colour number that shows PC colour `pc` (0-15; a blink bit is ignored)
// on a terminal with `colours` colours: the nearest fixed colour on 256, the
// ANSI order with its bright half on 16, the dim colour on 8 (the caller shows
// brightness another way).
int TerminalColour(int pc, int colours);

// Whether a display without colours shows a cell of PC colours `fg` on `bg`
// in reverse (dark on light): a light grey background, or dark letters on any
// background but black.
bool ShownInReverse(int fg, int bg);

}  // namespace iondril
