#include "support/layer_table.h"

#include <cstddef>
#include <sstream>

namespace iondril::docs {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char ch : line) {
    if (ch == '\t')
      fields.emplace_back();
    else
      fields.back() += ch;
  }
  return fields;
}

// The library a row declares: its label without the backticks.
std::string LibraryOf(const LayerRow& row) {
  std::string name;
  for (char ch : row.label)
    if (ch != '`') name += ch;
  return name;
}

// "iondril_entry_display" -> "entry display".
std::string ShortName(const std::string& library) {
  const std::string prefix = "iondril_";
  std::string name = library.rfind(prefix, 0) == 0 ? library.substr(prefix.size()) : library;
  for (char& ch : name)
    if (ch == '_') ch = ' ';
  return name;
}

// "`src/chem`: formula, names; `src/judge`: help_level".
std::string UnitsCell(const std::vector<std::string>& units) {
  std::vector<std::string> folders;
  std::vector<std::string> names;
  for (const std::string& unit : units) {
    const std::size_t slash = unit.rfind('/');
    const std::string folder = unit.substr(0, slash);
    const std::string name = unit.substr(slash + 1);
    std::size_t k = 0;
    while (k < folders.size() && folders[k] != folder) ++k;
    if (k == folders.size()) {
      folders.push_back(folder);
      names.push_back(name);
    } else {
      names[k] += ", " + name;
    }
  }
  std::string cell;
  for (std::size_t k = 0; k < folders.size(); ++k)
    cell += (k == 0 ? "`" : "; `") + folders[k] + "`: " + names[k];
  return cell;
}

std::string UsesCell(const std::vector<std::string>& uses) {
  if (uses.empty()) return "—";
  std::string cell;
  for (const std::string& use : uses) cell += (cell.empty() ? "" : ", ") + ShortName(use);
  return cell;
}

void AddError(LayerOrder& order, const std::string& error) {
  order.error += (order.error.empty() ? "" : "; ") + error;
}

}  // namespace

std::vector<LayerRow> ParseLayerRows(const std::string& file) {
  std::vector<LayerRow> rows;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    std::vector<std::string> fields = Fields(line);
    fields.resize(4);
    rows.push_back({fields[0], Words(fields[1]), Words(fields[2]), fields[3]});
  }
  return rows;
}

LayerOrder OrderLayers(const std::vector<LayerRow>& rows) {
  LayerOrder order;
  for (const LayerRow& row : rows) {
    for (const std::string& use : row.uses) {
      bool declared = false;
      for (const LayerRow& other : rows) declared = declared || LibraryOf(other) == use;
      if (!declared) AddError(order, row.label + " uses " + use + ", which no row declares");
    }
  }
  std::vector<bool> placed(rows.size(), false);
  auto below = [&](const std::string& library) -> bool {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (LibraryOf(rows[i]) == library) return placed[i];
    return true;  // reported above
  };
  // Each pass places the first row whose uses are all placed.
  while (order.rows.size() < rows.size()) {
    std::size_t next = 0;
    while (next < rows.size()) {
      bool ready = !placed[next];
      for (const std::string& use : rows[next].uses) ready = ready && below(use);
      if (ready) break;
      ++next;
    }
    if (next == rows.size()) {
      std::string left;
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (!placed[i]) left += " " + rows[i].label;
      AddError(order, "a cycle: none of these can stand below all it uses:" + left);
      return order;
    }
    placed[next] = true;
    order.rows.push_back(rows[next]);
  }
  return order;
}

std::string LayerTableMarkdown(const std::vector<LayerRow>& rows) {
  std::string table = "| library | what | units | may use |\n|---|---|---|---|\n";
  for (const LayerRow& row : rows) {
    table += "| " + row.label + " | " + row.summary + " | " + UnitsCell(row.units) + " | " +
             UsesCell(row.uses) + " |\n";
  }
  return table;
}

}  // namespace iondril::docs
