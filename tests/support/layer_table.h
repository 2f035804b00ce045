// The layer table of doc/development.md, made from the libraries and programs
// that the build declares (iondril_library and iondril_program write them to
// layers.tsv in the build folder). Documentation tooling: the program does not
// use it.
#pragma once

#include <string>
#include <vector>

namespace iondril::docs {

// One library or program as the build declares it.
struct LayerRow {
  std::string label;               // as the table shows it: "`iondril_chem`"
  std::vector<std::string> units;  // paths from the top of the source tree: "src/chem/names"
  std::vector<std::string> uses;   // the libraries it uses: "iondril_text"
  std::string summary;             // what it holds
};

// The rows of a layer file: a line each, of the label, the units, the uses
// and the summary separated by tabs, the units and the uses by blanks.
std::vector<LayerRow> ParseLayerRows(const std::string& file);

struct LayerOrder {
  std::vector<LayerRow> rows;  // lowest first
  std::string error;           // "" when every use is a row and there is no cycle
};

// The rows lowest first: each after every row whose library it uses, and
// otherwise in the order given. A use that no row declares, or rows that use
// each other round a cycle, are an error that names them.
LayerOrder OrderLayers(const std::vector<LayerRow>& rows);

// The Markdown table of the rows as they stand: library, what, units (grouped
// by folder) and may use (the libraries by their short names).
std::string LayerTableMarkdown(const std::vector<LayerRow>& rows);

}  // namespace iondril::docs
