#include "screen/backdrop.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace iondril {
namespace {

using testing::Rig;

const char* const kPicture[] = {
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
    "│ Fr│ Ra│   │ Ac│   │   │                                                       ",
    "└───┴───┘   └───┴───┴───┘                                                       ",
    "                                                                                ",
};

TEST(Backdrop, WholePictureCellForCell) {
  Rig rig;
  drawBackdrop(rig.con, ScreenPalette::For(true), 2, 1, kBlack, kLightGrey, BackdropMode::kWhole);
  EXPECT_EQ(rig.Row(1), std::string(49, ' ') + "BINARIUM (1.0)" + std::string(17, ' '));
  for (int r = 2; r <= 8; ++r) EXPECT_EQ(rig.Row(r), std::string(80, ' ')) << r;
  EXPECT_EQ(rig.Row(9), "  I" + std::string(56, ' ') + " PERIODIC TABLE " + std::string(5, ' '));
  for (int r = 10; r <= 25; ++r) EXPECT_EQ(rig.Row(r), kPicture[r - 10]) << r;
  EXPECT_EQ(rig.At(12, 40), (Cell{' ', kBlack, kLightGrey}));
  EXPECT_EQ(rig.At(9, 61).fg, kRed);
  EXPECT_EQ(rig.At(1, 50), (Cell{'B', kBrightWhite, kLightGrey}));
}

TEST(Backdrop, MonochromeLabelAndTitleColours) {
  Rig rig;
  drawBackdrop(rig.con, ScreenPalette::For(false), 2, 1, kBlack, kLightGrey, BackdropMode::kWhole);
  EXPECT_EQ(rig.At(9, 61).fg, kBrightWhite);
  EXPECT_EQ(rig.At(1, 50).fg, kBlack);
}

TEST(Backdrop, RedrawModesStartLowerWithoutClearing) {
  struct Case {
    BackdropMode mode;
    int firstRow;
  };
  for (const Case c : {Case{BackdropMode::kFromRow11, 11}, Case{BackdropMode::kFromRow14, 14},
                       Case{BackdropMode::kFromRow16, 16}}) {
    Rig rig;
    for (int r = 1; r <= 25; ++r) rig.con.PrintAt(r, 1, 2, 3, std::string(80, '#'));
    drawBackdrop(rig.con, ScreenPalette::For(true), 2, 1, kBlack, kLightGrey, c.mode);
    for (int r = 2; r < c.firstRow; ++r) EXPECT_EQ(rig.Row(r), std::string(80, '#')) << c.firstRow;
    for (int r = c.firstRow; r <= 25; ++r) EXPECT_EQ(rig.Row(r), kPicture[r - 10]) << c.firstRow;
    EXPECT_EQ(rig.Text(1, 50, 14), "BINARIUM (1.0)");
    EXPECT_EQ(rig.Text(1, 1, 49), std::string(49, '#'));
  }
}

}  // namespace
}  // namespace iondril
