// How the characters of a chemical text are shown, as one rule for the screen
// and the printed worksheets: which are lowered as subscripts, which are raised
// as a charge, and the font set's codes for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace iondril {

enum class ChemicalPart {
  kPlain,      // on the line, as it stands
  kSubscript,  // digits, lowered
  kCharge,     // a sign and the character after it (a sign alone at the end), raised
  kComma,      // the comma between two charges ("+2,+4"), raised
};

// A run of a chemical text that is shown one way.
struct ChemicalPiece {
  ChemicalPart part;
  std::string text;

  bool operator==(const ChemicalPiece&) const = default;
};

// Reads a chemical text such as "Fe2(SO4)3", "SO4-2" or "+2,+4" from the first
// character to the last: a sign takes the character after it as its charge (so
// a digit after a sign is never a subscript), every other digit is a subscript
// and a comma is a comma. Neighbouring plain characters, and neighbouring
// subscript digits, make one piece; each charge and each comma is a piece.
std::vector<ChemicalPiece> SplitChemicalText(std::string_view text);

// A piece in the font set's codes: subscript digit d as 128 + d; a charge's
// sign as its code + 112 and the character after it as its code + 96 (a digit
// becomes its superscript); a comma as 156. A plain piece stays as it is.
std::string FontCodes(const ChemicalPiece& piece);

}  // namespace iondril
