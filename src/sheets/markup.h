// Texts for HTML and XML: escaped, and chemical texts with their subscripts
// and charges marked up.
#pragma once

#include <string>

namespace iondril {

// The text with & < > " ' as character references, safe in HTML and XML
// content and attribute values alike.
std::string EscapeMarkup(const std::string& text);

// A chemical text as HTML: subscripts in <sub>, charges and commas in <sup>,
// one element for each run of neighbouring pieces lowered or raised alike.
std::string HtmlChemical(const std::string& text);

}  // namespace iondril
