#include "entry/chemical_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screen/cp437.h"

namespace iondril {

// How a failing test shows a piece.
inline void PrintTo(const ChemicalPiece& piece, std::ostream* os) {
  static const char* const kNames[] = {"plain", "subscript", "charge", "comma"};
  *os << kNames[static_cast<int>(piece.part)] << " '" << piece.text << "'";
}

namespace {

using Part = ChemicalPart;

// The font set's code of a superscript or subscript digit.
std::string Super(int digit) {
  return Chr(static_cast<unsigned char>(kSuperscriptZero + digit));
}
std::string Sub(int digit) {
  return Chr(static_cast<unsigned char>(kSubscriptZero + digit));
}

TEST(SplitChemicalText, DigitsLowSignsAndCommasRaised) {
  struct Case {
    std::string text;
    std::vector<ChemicalPiece> pieces;
  };
  const Case cases[] = {
      {"Fe2(SO4)3",
       {{Part::kPlain, "Fe"},
        {Part::kSubscript, "2"},
        {Part::kPlain, "(SO"},
        {Part::kSubscript, "4"},
        {Part::kPlain, ")"},
        {Part::kSubscript, "3"}}},
      {"NH4+1", {{Part::kPlain, "NH"}, {Part::kSubscript, "4"}, {Part::kCharge, "+1"}}},
      {"+2,+4", {{Part::kCharge, "+2"}, {Part::kComma, ","}, {Part::kCharge, "+4"}}},
      // The digit after a sign is the charge's; the next one a subscript again.
      {"-10", {{Part::kCharge, "-1"}, {Part::kSubscript, "0"}}},
      {"C12H22O11",
       {{Part::kPlain, "C"},
        {Part::kSubscript, "12"},
        {Part::kPlain, "H"},
        {Part::kSubscript, "22"},
        {Part::kPlain, "O"},
        {Part::kSubscript, "11"}}},
      {"Na+", {{Part::kPlain, "Na"}, {Part::kCharge, "+"}}},  // a sign at the end alone
      {"Cl-1 chloride", {{Part::kPlain, "Cl"}, {Part::kCharge, "-1"}, {Part::kPlain, " chloride"}}},
      {"sodium", {{Part::kPlain, "sodium"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitChemicalText(c.text), c.pieces) << c.text;
}

TEST(FontCodes, TheFontSetsCodesForRaisedAndLoweredPieces) {
  struct Case {
    ChemicalPiece piece;
    std::string codes;
  };
  const Case cases[] = {
      {{Part::kSubscript, "0"}, Sub(0)},
      {{Part::kSubscript, "19"}, Sub(1) + Sub(9)},
      {{Part::kCharge, "+2"}, Chr(kSuperscriptPlus) + Super(2)},
      {{Part::kCharge, "-3"}, Chr(kSuperscriptMinus) + Super(3)},
      {{Part::kCharge, "+"}, Chr(kSuperscriptPlus)},
      {{Part::kComma, ","}, Chr(kSuperscriptComma)},
      {{Part::kPlain, "Fe(SO"}, "Fe(SO"},
      {{Part::kCharge, ""}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FontCodes(c.piece), c.codes) << c.piece.text;
}

}  // namespace
}  // namespace iondril
