// The PC colour numbers, and the colour choices that a monochrome display
// makes differently.
#pragma once

namespace iondril {

enum PcColor : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kYellow = 14,
  kBrightWhite = 15,
  kBlink = 16,  // added to a foreground
};

struct ScreenPalette {
  bool colourDisplay = true;
  int normalFg = kLightGrey;
  int normalBg = kBlue;
  int highlightFg = kBrightWhite;
  int highlightBg = kRed;

  // The start-up palette for a colour (true) or monochrome display.
  static ScreenPalette For(bool colourDisplay);
};

}  // namespace iondril
