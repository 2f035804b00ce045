// The drill's names read by a second reader: lists every name the drill
// accepts for every compound it can ask, with or without real compounds only,
// and compares OPSIN's structures for them (as SMILES) with the drill's
// formulas, element by element. A disagreement must be in the chemistry notes
// or in OPSIN's limits (opsin_limits.txt beside this file), each tied to the
// compounds it covers.
//
//   opsin_review names                  every accepted name, one a line
//   opsin_review check SMILES LIMITS    fails on a disagreement nothing covers
//   opsin_review report SMILES LIMITS   every name with both formulas, tab-separated
//
// SMILES is OPSIN's output with -osmi -n: the SMILES, a tab and the name, one
// line for each name it was given (no SMILES when it could not read the name).
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chem/chemistry_notes.h"
#include "chem/compound_catalogue.h"
#include "chem/ion_tables.h"

namespace iondril {
namespace {

using ElementCounts = std::map<std::string, int>;

// The element counts of a formula as the drill writes it: symbols, counts and
// brackets with a count after them ("Fe2(SO4)3", "(NH4)2S").
ElementCounts CountFormula(const std::string& formula) {
  std::vector<ElementCounts> open(1);
  std::size_t i = 0;
  const auto number = [&]() {
    int n = 0;
    bool any = false;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i]))) {
      n = n * 10 + (formula[i++] - '0');
      any = true;
    }
    return any ? n : 1;
  };
  while (i < formula.size()) {
    const char c = formula[i];
    if (c == '(') {
      ++i;
      open.emplace_back();
    } else if (c == ')') {
      ++i;
      const int n = number();
      ElementCounts inner = open.back();
      open.pop_back();
      for (const auto& [element, count] : inner) open.back()[element] += count * n;
    } else {
      std::string element(1, formula[i++]);
      while (i < formula.size() && std::islower(static_cast<unsigned char>(formula[i])))
        element += formula[i++];
      open.back()[element] += number();
    }
  }
  return open.front();
}

// The lowest normal valences of the atoms SMILES writes without brackets.
const std::vector<int>& NormalValences(const std::string& element) {
  static const std::map<std::string, std::vector<int>> kValences = {
      {"B", {3}},       {"C", {4}}, {"N", {3, 5}}, {"O", {2}},  {"P", {3, 5}},
      {"S", {2, 4, 6}}, {"F", {1}}, {"Cl", {1}},   {"Br", {1}}, {"I", {1}},
  };
  static const std::vector<int> kNone;
  const auto found = kValences.find(element);
  return found == kValences.end() ? kNone : found->second;
}

// The element counts of a SMILES, the hydrogens that organic-subset atoms
// carry implicitly included; empty when it cannot be read.
std::optional<ElementCounts> CountSmiles(const std::string& smiles) {
  struct Atom {
    std::string element;
    bool bracket = false;
    bool aromatic = false;
    int hydrogens = 0;  // bracket atoms: as written
    double bonds = 0;
  };
  std::vector<Atom> atoms;
  std::vector<int> branch;
  std::map<int, std::pair<int, double>> rings;  // ring number -> atom, bond order
  int previous = -1;
  double bond = 0;  // 0: none written
  std::size_t i = 0;
  const auto join = [&](int a, int b, double order) {
    atoms[a].bonds += order;
    atoms[b].bonds += order;
  };
  const auto defaultOrder = [&](int a, int b) {
    return atoms[a].aromatic && atoms[b].aromatic ? 1.5 : 1.0;
  };
  const auto addAtom = [&](Atom atom) {
    atoms.push_back(std::move(atom));
    const int now = static_cast<int>(atoms.size()) - 1;
    if (previous >= 0) join(previous, now, bond != 0 ? bond : defaultOrder(previous, now));
    previous = now;
    bond = 0;
  };
  while (i < smiles.size()) {
    const char c = smiles[i];
    if (c == '(') {
      branch.push_back(previous);
      ++i;
    } else if (c == ')') {
      if (branch.empty()) return std::nullopt;
      previous = branch.back();
      branch.pop_back();
      ++i;
    } else if (c == '.') {
      previous = -1;
      ++i;
    } else if (c == '-' || c == '/' || c == '\\') {
      bond = 1, ++i;
    } else if (c == '=') {
      bond = 2, ++i;
    } else if (c == '#') {
      bond = 3, ++i;
    } else if (c == '$') {
      bond = 4, ++i;
    } else if (c == ':') {
      bond = 1.5, ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '%') {
      int number = 0;
      if (c == '%') {
        if (i + 2 >= smiles.size()) return std::nullopt;
        number = (smiles[i + 1] - '0') * 10 + (smiles[i + 2] - '0');
        i += 3;
      } else {
        number = c - '0';
        ++i;
      }
      if (previous < 0) return std::nullopt;
      const auto open = rings.find(number);
      if (open == rings.end()) {
        rings[number] = {previous, bond};
      } else {
        const double order = bond != 0 ? bond
                             : open->second.second != 0
                                 ? open->second.second
                                 : defaultOrder(open->second.first, previous);
        join(open->second.first, previous, order);
        rings.erase(open);
      }
      bond = 0;
    } else if (c == '[') {
      const std::size_t close = smiles.find(']', i);
      if (close == std::string::npos) return std::nullopt;
      const std::string inside = smiles.substr(i + 1, close - i - 1);
      i = close + 1;
      std::size_t k = 0;
      while (k < inside.size() && std::isdigit(static_cast<unsigned char>(inside[k]))) ++k;
      Atom atom;
      atom.bracket = true;
      if (k >= inside.size()) return std::nullopt;
      if (std::islower(static_cast<unsigned char>(inside[k]))) {
        atom.aromatic = true;
        atom.element = std::string(1, static_cast<char>(std::toupper(inside[k++])));
        if (k < inside.size() && std::islower(static_cast<unsigned char>(inside[k])) &&
            atom.element == "S" && inside[k] == 'e')
          atom.element += inside[k++];
      } else {
        atom.element = std::string(1, inside[k++]);
        if (k < inside.size() && std::islower(static_cast<unsigned char>(inside[k])))
          atom.element += inside[k++];
      }
      while (k < inside.size() && inside[k] == '@') ++k;
      if (k < inside.size() && inside[k] == 'H') {
        ++k;
        atom.hydrogens = 1;
        if (k < inside.size() && std::isdigit(static_cast<unsigned char>(inside[k])))
          atom.hydrogens = inside[k++] - '0';
      }
      addAtom(std::move(atom));
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      Atom atom;
      if (c == 'C' && i + 1 < smiles.size() && smiles[i + 1] == 'l') {
        atom.element = "Cl", i += 2;
      } else if (c == 'B' && i + 1 < smiles.size() && smiles[i + 1] == 'r') {
        atom.element = "Br", i += 2;
      } else if (std::islower(static_cast<unsigned char>(c))) {
        atom.aromatic = true;
        atom.element = std::string(1, static_cast<char>(std::toupper(c)));
        ++i;
      } else {
        atom.element = std::string(1, c);
        ++i;
      }
      if (NormalValences(atom.element).empty()) return std::nullopt;
      addAtom(std::move(atom));
    } else {
      return std::nullopt;
    }
  }
  if (!branch.empty() || !rings.empty()) return std::nullopt;
  ElementCounts counts;
  for (const Atom& atom : atoms) {
    ++counts[atom.element];
    int hydrogens = atom.hydrogens;
    if (!atom.bracket) {
      const int used = static_cast<int>(atom.bonds + (atom.aromatic ? 1.0 : 0.0) + 0.01);
      for (int valence : NormalValences(atom.element)) {
        if (valence >= used) {
          hydrogens = valence - used;
          break;
        }
      }
    }
    if (hydrogens > 0) counts["H"] += hydrogens;
  }
  return counts;
}

// A formula in Hill order (C, H, then the others alphabetically), for reading.
std::string HillFormula(const ElementCounts& counts) {
  std::string out;
  const auto put = [&](const std::string& element, int count) {
    out += element;
    if (count != 1) out += std::to_string(count);
  };
  const bool carbon = counts.count("C") > 0;
  if (carbon) put("C", counts.at("C"));
  if (carbon && counts.count("H")) put("H", counts.at("H"));
  for (const auto& [element, count] : counts)
    if (!(carbon && (element == "C" || element == "H"))) put(element, count);
  return out;
}

enum class Verdict { kAgrees, kUnparsed, kUnbalanced, kMisread };

// The verdicts as the limits and the report name them.
const char* VerdictWord(Verdict v) {
  static const char* kWords[] = {"agrees", "unparsed", "unbalanced", "misread"};
  return kWords[static_cast<int>(v)];
}

// One of OPSIN's limits: names with these words that it cannot read, reads
// with the right elements in other proportions, or reads as something else,
// for the compounds of these formulas (any compound when `formulas` is empty).
struct Limit {
  int line = 0;
  Verdict verdict = Verdict::kUnparsed;
  std::string words;
  std::vector<std::string> formulas;
  std::string reason;
};

// Whether the limit is about the compound of this formula, and which of its
// formulas that is (-1 for a limit on any compound, or none).
int FormulaIndex(const Limit& limit, const std::string& formula) {
  for (std::size_t k = 0; k < limit.formulas.size(); ++k)
    if (limit.formulas[k] == formula) return static_cast<int>(k);
  return -1;
}

bool CoversFormula(const Limit& limit, const std::string& formula) {
  return limit.formulas.empty() || FormulaIndex(limit, formula) >= 0;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ReadLimits(const std::string& path, std::vector<Limit>& limits) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "opsin_review: cannot read " << path << "\n";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '|');) fields.push_back(Trimmed(field));
    Limit limit{number, Verdict::kAgrees, "", {}, ""};
    for (Verdict v : {Verdict::kUnparsed, Verdict::kUnbalanced, Verdict::kMisread})
      if (!fields.empty() && fields[0] == VerdictWord(v)) limit.verdict = v;
    if (fields.size() != 4 || limit.verdict == Verdict::kAgrees || fields[1].empty() ||
        fields[2].empty() || fields[3].empty()) {
      std::cerr << path << ":" << number
                << ": expected unparsed, unbalanced or misread | words of the name | formulas or "
                   "any | reason\n";
      return false;
    }
    limit.words = fields[1];
    if (fields[2] != "any") {
      std::stringstream formulas(fields[2]);
      for (std::string formula; std::getline(formulas, formula, ',');)
        limit.formulas.push_back(Trimmed(formula));
    }
    limit.reason = fields[3];
    limits.push_back(std::move(limit));
  }
  return true;
}

// Whether the words stand in the name as whole words, in either spelling of
// sulfur (the limits are written in the tables' spelling).
bool HasWords(const std::string& name, const std::string& words) {
  std::string padded = " " + name + " ";
  for (std::size_t at; (at = padded.find("sulph")) != std::string::npos;)
    padded.replace(at, 5, "sulf");
  return padded.find(" " + words + " ") != std::string::npos;
}

bool ReadSmiles(const std::string& path, std::map<std::string, std::string>& smiles) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "opsin_review: cannot read " << path << "\n";
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    smiles[line.substr(tab + 1)] = line.substr(0, tab);
  }
  return true;
}

struct Reading {
  Verdict verdict = Verdict::kUnparsed;
  std::string opsinFormula;  // Hill order; "" when unparsed
};

Reading Read(const std::map<std::string, std::string>& smiles, const std::string& name,
             const std::string& formula) {
  Reading r;
  const auto found = smiles.find(name);
  if (found == smiles.end() || found->second.empty()) return r;
  const std::optional<ElementCounts> counts = CountSmiles(found->second);
  if (!counts) {
    r.opsinFormula = "?" + found->second;
    r.verdict = Verdict::kMisread;
    return r;
  }
  r.opsinFormula = HillFormula(*counts);
  const ElementCounts drill = CountFormula(formula);
  const auto sameElements = [&] {
    if (counts->size() != drill.size()) return false;
    for (const auto& [element, count] : drill)
      if (counts->count(element) == 0) return false;
    return true;
  };
  r.verdict = *counts == drill ? Verdict::kAgrees
              : sameElements() ? Verdict::kUnbalanced
                               : Verdict::kMisread;
  return r;
}

std::string PositiveLabel(const IonTables& ions, const AskableCompound& c) {
  const PositiveIon& p = ions.positive[c.positiveIndex];
  static const char* kStates[] = {"single", "lower", "upper"};
  return p.name + " " + kStates[c.state];
}

int Run(int argc, char** argv) {
  LoadedData data;
  if (const LoadStatus status = loadIonTables(false, data); !status.IsOk()) {
    std::cerr << "opsin_review: the built-in tables do not load: " << status.Text() << "\n";
    return 1;
  }
  const IonTables& ions = data.ions;
  const NotesOrError notes = LoadBuiltInChemistryNotes(ions);
  if (notes.error) {
    std::cerr << "chemistry_notes.txt:" << notes.error->line << ": " << notes.error->message
              << "\n";
    return 1;
  }
  std::vector<AskableCompound> all = AllAskableCompounds(ions);
  AddNamesTakenByReal(RealCompoundsOnly(notes.notes, all), ions, all);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "names" && argc == 2) {
    std::set<std::string> names;
    for (const AskableCompound& c : all)
      for (const CatalogueName& n : c.names) names.insert(n.text);
    for (const std::string& n : names) std::cout << n << "\n";
    return 0;
  }
  if ((mode != "check" && mode != "report") || argc != 4) {
    std::cerr << "usage: opsin_review names | check SMILES LIMITS | report SMILES LIMITS\n";
    return 2;
  }
  std::map<std::string, std::string> smiles;
  std::vector<Limit> limits;
  if (!ReadSmiles(argv[2], smiles) || !ReadLimits(argv[3], limits)) return 2;
  std::vector<bool> limitUsed(limits.size());
  std::vector<std::vector<bool>> formulaUsed;
  for (const Limit& limit : limits) formulaUsed.emplace_back(limit.formulas.size());
  int names = 0, parsed = 0, agreed = 0, uncovered = 0;
  for (const AskableCompound& c : all) {
    const std::string& formula = c.formulas.front();
    for (const CatalogueName& n : c.names) {
      ++names;
      const Reading r = Read(smiles, n.text, formula);
      parsed += r.verdict != Verdict::kUnparsed;
      agreed += r.verdict == Verdict::kAgrees;
      std::string covered;
      if (r.verdict != Verdict::kAgrees) {
        for (const Note& note : notes.notes.notes)
          if (NoteConcerns(note, c, n.slot))
            covered += (covered.empty() ? "note " : ", ") + std::to_string(note.line);
        for (std::size_t k = 0; k < limits.size(); ++k) {
          if (limits[k].verdict != r.verdict) continue;
          if (!HasWords(n.text, limits[k].words) || !CoversFormula(limits[k], formula)) continue;
          limitUsed[k] = true;
          if (const int f = FormulaIndex(limits[k], formula); f >= 0) formulaUsed[k][f] = true;
          covered += (covered.empty() ? "limit " : ", limit ") + std::to_string(limits[k].line);
        }
      }
      if (mode == "report") {
        std::cout << PositiveLabel(ions, c) << "\t" << ions.negative[c.negativeIndex].name << "\t"
                  << formula << "\t" << n.text << "\t" << VerdictWord(r.verdict) << "\t"
                  << r.opsinFormula << "\t" << covered << "\n";
      } else if (r.verdict != Verdict::kAgrees && covered.empty()) {
        ++uncovered;
        std::cout << "not covered: " << n.text << " (" << PositiveLabel(ions, c) << " "
                  << ions.negative[c.negativeIndex].name << "): the drill writes " << formula
                  << ", OPSIN "
                  << (r.verdict == Verdict::kUnparsed ? "reads no structure" : r.opsinFormula)
                  << "\n";
      }
    }
  }
  if (mode == "report") return 0;
  int stale = 0;
  for (std::size_t k = 0; k < limits.size(); ++k) {
    if (!limitUsed[k]) {
      ++stale;
      std::cout << "opsin_limits.txt:" << limits[k].line << ": no name needs this limit any more ("
                << limits[k].words << ")\n";
      continue;
    }
    for (std::size_t f = 0; f < limits[k].formulas.size(); ++f) {
      if (formulaUsed[k][f]) continue;
      ++stale;
      std::cout << "opsin_limits.txt:" << limits[k].line << ": no name of " << limits[k].formulas[f]
                << " needs this limit any more (" << limits[k].words << ")\n";
    }
  }
  std::cout << all.size() << " compounds, " << names << " names; OPSIN read " << parsed
            << " and agreed on " << agreed << "; " << uncovered << " disagreements not covered\n";
  return uncovered == 0 && stale == 0 ? 0 : 1;
}

}  // namespace
}  // namespace iondril

int main(int argc, char** argv) {
  return iondril::Run(argc, argv);
}
