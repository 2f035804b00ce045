#include "screen/colour_table.h"

#include <gtest/gtest.h>

namespace iondril {
namespace {

struct ColourCase {
  int pc;
  int colours;
  int shown;
};

TEST(ColourTable, PcColoursMapToTheTerminalsNumbers) {
  const ColourCase cases[] = {
      {1, 8, 4},                                   // blue is ANSI 4
      {4, 8, 1},                                   // red is ANSI 1
      {6, 8, 3},                                   // brown is ANSI yellow
      {14, 8, 3},                                  // yellow is bright brown: dim on 8 colours
      {14, 16, 11},                                // and bright on 16
      {7, 16, 7},     {15, 16, 15}, {31, 16, 15},  // the blink bit is not a colour
      {0, 256, 16},                                // black
      {15, 256, 231},                              // white
      {1, 256, 19},                                // #0000AA is nearest #0000AF
      {7, 256, 248},                               // #AAAAAA is nearest the grey #A8A8A8
      {8, 256, 240},                               // #555555 is nearest the grey #585858
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(TerminalColour(c.pc, c.colours), c.shown)
        << "PC colour " << c.pc << " on " << c.colours << " colours";
  }
}

TEST(ColourTable, PaletteIsTheVgaTextPalette) {
  EXPECT_EQ(kPcPalette[6], (Rgb{0xAA, 0x55, 0x00}));  // brown, not dark yellow
  EXPECT_EQ(kPcPalette[14], (Rgb{0xFF, 0xFF, 0x55}));
}

TEST(ColourTable, WithoutColoursLightBackgroundsAndDarkLettersShowInReverse) {
  EXPECT_TRUE(ShownInReverse(0, 7));    // the backdrop
  EXPECT_TRUE(ShownInReverse(15, 7));   // bright letters on it
  EXPECT_TRUE(ShownInReverse(0, 3));    // dark letters on a window
  EXPECT_TRUE(ShownInReverse(16, 1));   // blinking black is still black
  EXPECT_FALSE(ShownInReverse(7, 1));   // the answer typed
  EXPECT_FALSE(ShownInReverse(15, 3));  // a frame
  EXPECT_FALSE(ShownInReverse(8, 0));   // a shadow
  EXPECT_FALSE(ShownInReverse(0, 0));
}

}  // namespace
}  // namespace iondril
