/*
 * Starts from the default colours and replaces only the highlight pair to suit the display.
 */
#include "screen/palette.h"

namespace iondril {

ScreenPalette ScreenPalette::For(bool colourDisplay) {
  ScreenPalette p;
  p.colourDisplay = colourDisplay;
  p.highlightFg = colourDisplay ? kBrightWhite : kBlack;
  p.highlightBg = colourDisplay ? kRed : kLightGrey;
  return p;
}

}  // namespace iondril
