#include "entry/formula_display.h"

#include <gtest/gtest.h>

#include "support/rig.h"

namespace iondril {
namespace {

using testing::Rig;

std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

TEST(DrawFormula, FontModeWritesTheSpecialCodesInline) {
  struct Case {
    std::string text;
    std::string codes;
  };
  const Case cases[] = {
      {"Fe2(SO4)3", "Fe" + Codes({130}) + "(SO" + Codes({132}) + ")" + Codes({131})},
      {"NH4+1", "NH" + Codes({132, 155, 145})},
      {"SO4-2", "SO" + Codes({132, 157, 146})},
      {"+2,+4", Codes({155, 146, 156, 155, 148})},
      {"Fe+3", "Fe" + Codes({155, 147})},
      {"H2O0", "H" + Codes({130}) + "O" + Codes({128})},
      {"sodium", "sodium"},
      {"-10", Codes({157, 145, 128})},  // the 1 is the charge's digit, the 0 a subscript
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.con.Locate(5, 10);
    DrawFormula(rig.con, true, c.text);
    EXPECT_EQ(rig.RowBytes(5).substr(9, c.codes.size()), c.codes) << c.text;
    EXPECT_EQ(rig.con.CursorCol(), 10 + static_cast<int>(c.codes.size())) << c.text;
    EXPECT_EQ(rig.Row(6), std::string(80, ' ')) << c.text;
  }
}

TEST(DrawFormula, TwoLineModePutsSubscriptsOnTheRowBelow) {
  struct Case {
    std::string text;
    std::string line;
    std::string below;
  };
  const Case cases[] = {
      {"Fe2(SO4)3", "Fe (SO ) ", "  2   4 3"},
      {"NH4+1", "NH +1", "  4  "},
      {"SO4-2", "SO -2", "  4  "},
      {"+2,+4", "+2,+4", "     "},
      {"Fe+3", "Fe+3", "    "},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.con.PrintAt(6, 1, 7, 1, std::string(80, '.'));
    rig.con.Locate(5, 10);
    DrawFormula(rig.con, false, c.text);
    EXPECT_EQ(rig.Text(5, 10, c.line.size()), c.line) << c.text;
    std::string below = rig.Text(6, 10, c.below.size());
    for (size_t i = 0; i < c.below.size(); ++i) {
      if (c.below[i] == ' ')
        EXPECT_EQ(below[i], '.') << c.text << " " << i;
      else
        EXPECT_EQ(below[i], c.below[i]) << c.text << " " << i;
    }
    EXPECT_EQ(rig.con.CursorRow(), 5);
    EXPECT_EQ(rig.con.CursorCol(), 10 + static_cast<int>(c.line.size())) << c.text;
  }
}

TEST(DrawFormula, TwoLineModeOnTheLastRowNeverScrolls) {
  Rig rig;
  rig.con.Locate(25, 78);
  DrawFormula(rig.con, false, "H2O2");
  EXPECT_EQ(rig.con.CursorRow(), 25);
  EXPECT_EQ(rig.Text(25, 78, 3), "H2O");
}

TEST(DrawCharge, SignAndDigitAsTwoCells) {
  Rig rig;
  rig.con.Locate(1, 1);
  DrawCharge(rig.con, true, "+2");
  DrawCharge(rig.con, false, "-3");
  EXPECT_EQ(rig.RowBytes(1).substr(0, 4), Codes({155, 146}) + "-3");
  EXPECT_EQ(rig.con.CursorCol(), 5);
}

}  // namespace
}  // namespace iondril
