#include "sheets/markup.h"

#include <string_view>

#include "entry/chemical_text.h"

namespace iondril {

namespace {

// The element that lowers or raises a piece in HTML; "" for a plain piece.
std::string_view HtmlElement(ChemicalPart part) {
  if (part == ChemicalPart::kPlain) return "";
  return part == ChemicalPart::kSubscript ? "sub" : "sup";
}

}  // namespace

std::string EscapeMarkup(const std::string& text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string HtmlChemical(const std::string& text) {
  std::string out;
  std::string_view open;  // the element the pieces so far are in, if any
  const auto close = [&out, &open] {
    if (!open.empty()) out += "</" + std::string(open) + ">";
  };
  for (const ChemicalPiece& piece : SplitChemicalText(text)) {
    const std::string_view element = HtmlElement(piece.part);
    if (element != open) {
      close();
      if (!element.empty()) out += "<" + std::string(element) + ">";
      open = element;
    }
    out += EscapeMarkup(piece.text);
  }
  close();
  return out;
}

}  // namespace iondril
