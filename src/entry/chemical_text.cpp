/*
 * Cuts a chemical text into runs in one left-to-right pass and turns a run into font codes, so
 * "SO4-2" becomes plain "SO", subscript "4" and charge "-2".
 */
#include "entry/chemical_text.h"

#include "screen/cp437.h"
#include "text/text.h"

namespace iondril {

namespace {

unsigned char Code(char ch) {
  return static_cast<unsigned char>(ch);
}

}  // namespace

std::vector<ChemicalPiece> SplitChemicalText(std::string_view text) {
  std::vector<ChemicalPiece> pieces;
  // Plain characters and subscript digits join the piece before them when it
  // is of their part.
  const auto extend = [&pieces](ChemicalPart part, char ch) {
    if (pieces.empty() || pieces.back().part != part)
      pieces.push_back({part, std::string(1, ch)});
    else
      pieces.back().text += ch;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '+' || ch == '-') {
      // substr stops at the end of the text, so a final sign gives a one-character piece. The
      // extra step below keeps the charge character from being read again as a subscript.
      pieces.push_back({ChemicalPart::kCharge, std::string(text.substr(i, 2))});
      ++i;
    } else if (ch == ',') {
      pieces.push_back({ChemicalPart::kComma, ","});
    } else {
      extend(IsDigit(ch) ? ChemicalPart::kSubscript : ChemicalPart::kPlain, ch);
    }
  }
  return pieces;
}

std::string FontCodes(const ChemicalPiece& piece) {
  const std::string& text = piece.text;
  // front() and back() below need at least one character.
  if (text.empty()) return text;
  switch (piece.part) {
    case ChemicalPart::kSubscript: {
      std::string codes;
      for (char digit : text)
        codes += Chr(static_cast<unsigned char>(kSubscriptZero + (digit - '0')));
      return codes;
    }
    case ChemicalPart::kCharge: {
      // For "+2" this gives 43 + 112 = 155 and then 50 + 96 = 146; a lone sign gets no second
      // code.
      std::string codes = Chr(static_cast<unsigned char>(Code(text.front()) + 112));
      if (text.size() > 1) codes += Chr(static_cast<unsigned char>(Code(text.back()) + 96));
      return codes;
    }
    case ChemicalPart::kComma:
      return Chr(kSuperscriptComma);
    case ChemicalPart::kPlain:
    default:
      return text;
  }
}

}  // namespace iondril
