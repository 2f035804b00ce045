#include "support/teacher_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "chem/formula.h"
#include "chem/names.h"
#include "support/questions.h"
#include "support/source_files.h"
#include "text/text.h"

namespace iondril::docs {

using testing::ReadText;
using testing::SourcePath;
using testing::WriteText;

namespace {

using testing::NegativeEntry;
using testing::PositiveEntry;
using testing::Question;

constexpr std::array<const char*, 10> kSubscripts = {"₀", "₁", "₂", "₃", "₄",
                                                     "₅", "₆", "₇", "₈", "₉"};
constexpr std::array<const char*, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴",
                                                       "⁵", "⁶", "⁷", "⁸", "⁹"};

// The class headings of the negative table, simple ions first.
constexpr std::array<const char*, 5> kClassNames = {"Simple ions", "Oxy-acid ions",
                                                    "Derivative oxy-acid ions",
                                                    "Acid oxy-acid ions", "Special compound ions"};

// "a, b and c" (or "a, b or c").
std::string JoinedList(const std::vector<std::string>& items, const std::string& last = "and") {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " " + last + " " : ", ";
    out += items[i];
  }
  return out;
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i > 0 ? separator : "") + items[i];
  return out;
}

// The entries 1.. of negative class k (0 simple to 4 special).
std::pair<int, int> ClassRange(const IonTables& ions, int k) {
  int first = 1;
  for (int c = 1; c <= k; ++c) first += ions.classCount[c];
  return {first, first + ions.classCount[k + 1] - 1};
}

// The plain forms the drill's screens use: "SO4-2", "Fe+3".
std::string NegativePlain(const NegativeIon& ion) {
  return ion.formula + "-" + ion.charge;
}
std::string PositivePlain(const PositiveIon& ion, StateSelector selector) {
  return ion.symbol + "+" + ion.charge[selector];
}

// The last two-state ions, which are asked only with the simple ions.
std::vector<std::string> NonmetalTail(const IonTables& ions) {
  std::vector<std::string> names;
  const int last = ions.monoCount + ions.multiCount;
  for (int i = last - ions.nonmetalTail + 1; i <= last; ++i) names.push_back(ions.positive[i].name);
  return names;
}

std::string StockName(const PositiveIon& ion, StateSelector selector) {
  std::string numeral = ion.charge[selector];
  MakeRomanNumeral(numeral);
  return ion.name + numeral;
}

// The accepted names of a compound in one TYPE, in slot order, each once.
std::vector<std::string> AcceptedNames(const IonTables& ions, const CompoundRef& ref, int type) {
  QuestionRecord q = Question(ions, ref);
  FillAcceptedNames(q, ions, testing::Type(type));
  std::vector<std::string> names;
  for (const std::string& name : q.accepted) {
    bool seen = false;
    for (const std::string& earlier : names) seen = seen || earlier == name;
    if (!name.empty() && !seen) names.push_back(name);
  }
  return names;
}

bool InTables(const IonTables& ions, const CompoundRef& ref) {
  return PositiveEntry(ions, ref.positive) != 0 && NegativeEntry(ions, ref.negative) != 0;
}

// ---- Markdown -------------------------------------------------------------

std::string Row(const std::vector<std::string>& cells) {
  return "| " + Joined(cells, " | ") + " |\n";
}

std::string Header(const std::vector<std::string>& cells) {
  std::string rule = "|";
  for (std::size_t i = 0; i < cells.size(); ++i) rule += "---|";
  return Row(cells) + rule + "\n";
}

std::string PositiveIonsMarkdown(const IonTables& ions) {
  std::string out = "### One oxidation state\n\n" + Header({"Ion", "Name"});
  for (int i = 1; i <= ions.monoCount; ++i) {
    const PositiveIon& ion = ions.positive[i];
    out += Row({UnicodeFormula(PositivePlain(ion, kSingleState)), ion.name});
  }
  out += "\n### Two oxidation states\n\n";
  out += Header({"Element", "Lower state", "Stock name", "Classical name", "Upper state",
                 "Stock name", "Classical name"});
  const int first = ions.monoCount + 1;
  const int last = ions.monoCount + ions.multiCount;
  for (int i = first; i <= last; ++i) {
    const PositiveIon& ion = ions.positive[i];
    out +=
        Row({ion.name, UnicodeFormula(PositivePlain(ion, kLowerState)), StockName(ion, kLowerState),
             ion.ousName, UnicodeFormula(PositivePlain(ion, kUpperState)),
             StockName(ion, kUpperState), ion.icName});
  }
  const std::vector<std::string> tail = NonmetalTail(ions);
  if (!tail.empty())
    out += "\nAsked only with the simple negative ions: " + JoinedList(tail) + ".\n";
  return out;
}

// The derivative ions as series: for each oxy-acid ion X-ate, per-X-ate,
// X-ite and hypo-X-ite; ions outside the pattern are listed after.
std::string DerivativeSeriesMarkdown(const IonTables& ions) {
  const auto [parentFirst, parentLast] = ClassRange(ions, 1);
  const std::pair<int, int> derivatives = ClassRange(ions, 2);
  const int first = derivatives.first, last = derivatives.second;
  auto find = [&](const std::string& name) {
    for (int i = first; i <= last; ++i)
      if (ions.negative[i].name == name) return i;
    return 0;
  };
  auto cell = [&](int i) {
    if (i == 0) return std::string("—");
    return UnicodeFormula(NegativePlain(ions.negative[i])) + " " + ions.negative[i].name;
  };
  std::set<int> placed;
  std::string out = Header({"Parent oxy-acid ion", "per-…-ate", "-ite", "hypo-…-ite"});
  for (int p = parentFirst; p <= parentLast; ++p) {
    const std::string& name = ions.negative[p].name;
    if (!EndsWith(name, "ate")) continue;
    const std::string stem = name.substr(0, name.size() - 3);
    const std::array<int, 3> series = {find("per" + name), find(stem + "ite"),
                                       find("hypo" + stem + "ite")};
    if (series == std::array<int, 3>{0, 0, 0}) continue;
    for (int i : series) placed.insert(i);
    out += Row({cell(p), cell(series[0]), cell(series[1]), cell(series[2])});
  }
  std::vector<std::string> others;
  for (int i = first; i <= last; ++i)
    if (!placed.count(i)) others.push_back(cell(i));
  if (!others.empty()) out += "\nOutside these series: " + JoinedList(others) + ".\n";
  return out;
}

std::string NegativeIonsMarkdown(const IonTables& ions) {
  std::string out;
  for (int k = 0; k < 5; ++k) {
    out += std::string(k > 0 ? "\n" : "") + "### " + kClassNames[k] + "\n\n";
    if (k == 2) {
      out += DerivativeSeriesMarkdown(ions);
      continue;
    }
    out += Header({"Ion", "Name"});
    const auto [first, last] = ClassRange(ions, k);
    for (int i = first; i <= last; ++i)
      out += Row({UnicodeFormula(NegativePlain(ions.negative[i])), ions.negative[i].name});
  }
  return out;
}

std::string SpellingsMarkdown(const IonTables& ions) {
  std::string out = Header({"The tables write", "Also accepted"});
  std::vector<std::string> single;
  auto add = [&](const std::string& written, const std::string& other) {
    if (written == other)
      single.push_back(written);
    else
      out += Row({written, other});
  };
  for (int g = 1; g < static_cast<int>(ions.positiveSulphur.size()); ++g) {
    const SulphurSlot& slot = ions.positiveSulphur[g];
    if (slot.entry == 0) continue;
    add(NameInState(ions.positive[slot.entry], static_cast<StateSelector>(g - 1)), slot.text);
  }
  for (const SulphurSlot& slot : ions.negativeSulphur) {
    if (slot.entry == 0) continue;
    add(ions.negative[slot.entry].name, slot.text);
  }
  if (!single.empty()) out += "\nOne spelling only: " + JoinedList(single) + ".\n";

  // The acetate forms, shown on sodium acetate.
  const NegativeIon& acetate = ions.negative[ions.acetateEntry];
  std::vector<std::string> forms = {UnicodeFormula(acetate.formula)};
  std::vector<std::string> compounds;
  const CompoundRef sodiumAcetate{"sodium", kSingleState, acetate.name};
  if (InTables(ions, sodiumAcetate))
    compounds.push_back(UnicodeFormula(Question(ions, sodiumAcetate).formula));
  for (int k = 1; k <= 2; ++k) {
    forms.push_back(UnicodeFormula(ions.acetateFormulas[k]));
    if (!InTables(ions, sodiumAcetate)) continue;
    IonTables adopted = ions;
    AdoptAcetateForm(adopted, ions.acetateFormulas[k]);
    compounds.push_back(UnicodeFormula(Question(adopted, sodiumAcetate).formula));
  }
  out += "\nThe " + acetate.name + " ion may be written " + JoinedList(forms, "or");
  if (!compounds.empty())
    out += " (sodium " + acetate.name + ": " + JoinedList(compounds, "or") + ")";
  out += ".\n";
  return out;
}

std::string TypeExamplesMarkdown(const IonTables& ions) {
  std::vector<std::array<std::string, 6>> rows;  // formula, TYPE 1 to 5
  for (const CompoundRef& ref : TypeExamples()) {
    if (!InTables(ions, ref)) continue;
    std::array<std::string, 6> row;
    row[0] = UnicodeFormula(Question(ions, ref).formula);
    for (int type = 1; type <= 5; ++type) row[type] = Joined(AcceptedNames(ions, ref, type), ", ");
    rows.push_back(row);
  }
  bool middleSame = true;  // TYPES 2, 3 and 4 accept the same names for every example
  for (const auto& row : rows) middleSame = middleSame && row[2] == row[3] && row[3] == row[4];
  std::string out = middleSame
                        ? Header({"Formula", "TYPE 1", "TYPES 2, 3, 4", "TYPE 5"})
                        : Header({"Formula", "TYPE 1", "TYPE 2", "TYPE 3", "TYPE 4", "TYPE 5"});
  for (const auto& row : rows) {
    if (middleSame)
      out += Row({row[0], row[1], row[2], row[5]});
    else
      out += Row({row[0], row[1], row[2], row[3], row[4], row[5]});
  }
  return out;
}

// Hydrogen with every negative ion of the classes it is asked with.
std::string AcidNamesMarkdown(const IonTables& ions) {
  const int hydrogen = PositiveEntry(ions, "hydrogen");
  if (hydrogen == 0) return "";
  const std::string& symbol = ions.positive[hydrogen].symbol;
  std::string out = Header({"Negative ion", "Formula", "Stock name", "Acid name"});
  const int last = ClassRange(ions, 2).second;
  for (int i = 1; i <= last; ++i) {
    const NegativeIon& neg = ions.negative[i];
    if (Contains(neg.formula, symbol)) continue;
    const QuestionRecord q = Question(ions, hydrogen, kSingleState, i);
    out += Row({UnicodeFormula(NegativePlain(neg)) + " " + neg.name, UnicodeFormula(q.formula),
                q.names[0], q.names[3].empty() ? "—" : q.names[3]});
  }
  return out;
}

// The two-state ions that take prefix names, with oxide and chloride, and the
// simple ions that take them.
std::string PrefixNamesMarkdown(const IonTables& ions) {
  const int oxide = NegativeEntry(ions, "oxide");
  const int chloride = NegativeEntry(ions, "chloride");
  if (oxide == 0 || chloride == 0) return "";
  std::vector<int> elements;
  for (int i = ions.monoCount + 1; i <= ions.monoCount + ions.multiCount; ++i)
    if (!Question(ions, i, kLowerState, oxide).names[3].empty()) elements.push_back(i);
  if (elements.empty()) return "";

  std::vector<std::string> elementNames, simpleNames;
  for (int i : elements) elementNames.push_back(ions.positive[i].name);
  const auto [first, last] = ClassRange(ions, 0);
  for (int n = first; n <= last; ++n)
    if (!Question(ions, elements.front(), kLowerState, n).names[3].empty())
      simpleNames.push_back(ions.negative[n].name);

  std::string out = "Prefix names are made for " + JoinedList(elementNames) + " with " +
                    JoinedList(simpleNames) + ".\n\n";
  out += Header({"Ion", "With oxide", "Prefix name", "With chloride", "Prefix name"});
  for (int i : elements) {
    for (StateSelector selector : {kLowerState, kUpperState}) {
      std::vector<std::string> row = {UnicodeFormula(PositivePlain(ions.positive[i], selector))};
      for (int n : {oxide, chloride}) {
        if (Contains(ions.negative[n].formula, ions.positive[i].symbol)) {
          row.insert(row.end(), {"—", "(never asked)"});
          continue;
        }
        const QuestionRecord q = Question(ions, i, selector, n);
        row.insert(row.end(), {UnicodeFormula(q.formula), q.names[3]});
      }
      out += Row(row);
    }
  }
  return out;
}

// ---- chemistry notes -----------------------------------------------------

// The name of a positive ion in a state: "sodium", "copper(I)"; "copper" in
// any state.
std::string PositiveName(const PositiveIon& ion, const std::optional<StateSelector>& state) {
  if (!state || *state == kSingleState) return ion.name;
  return StockName(ion, *state);
}

// The positive ion of a pattern with its formula: "copper(I) Cu⁺".
std::string PositiveWords(const IonTables& ions, const CompoundPattern& p) {
  if (p.positiveIndex == 0) return "every positive ion";
  const PositiveIon& ion = ions.positive[p.positiveIndex];
  const bool twoStates = p.positiveIndex > ions.monoCount;
  if (twoStates && !p.state) return ion.name;
  return PositiveName(ion, p.state) + " " +
         UnicodeFormula(PositivePlain(ion, p.state.value_or(kSingleState)));
}

std::string NegativeWords(const IonTables& ions, int entry) {
  const NegativeIon& ion = ions.negative[entry];
  return ion.name + " " + UnicodeFormula(NegativePlain(ion));
}

// The ions a subject leaves out, by name: "beryllium and copper(I)".
std::string ExceptionNames(const IonTables& ions, const NoteSubject& subject) {
  std::vector<std::string> names;
  for (const CompoundPattern& e : subject.exceptions) {
    if (e.negativeIndex != 0)
      names.push_back(ions.negative[e.negativeIndex].name);
    else if (e.positiveIndex != 0)
      names.push_back(PositiveName(ions.positive[e.positiveIndex], e.state));
  }
  return JoinedList(names);
}

// "the Stock name of ", "the -ous/-ic and prefix names of "; "" for all names.
std::string NamesWords(const IonTables& ions, const Note& note) {
  if (note.names.empty()) return "";
  const int hydrogen = PositiveEntry(ions, "hydrogen");
  const int positive = note.subject.pattern.positiveIndex;
  std::vector<std::string> words;
  for (NameSlot slot : note.names) {
    switch (slot) {
      case NameSlot::kStock:
        words.push_back("Stock");
        break;
      case NameSlot::kOusIc:
        words.push_back("-ous/-ic");
        break;
      case NameSlot::kAlternate:
        words.push_back(positive == 0          ? "prefix or acid"
                        : positive == hydrogen ? "acid"
                                               : "prefix");
        break;
      case NameSlot::kRealOnly:  // the notes name no such slot
        break;
    }
  }
  return "the " + JoinedList(words) + (words.size() > 1 ? " names of " : " name of ");
}

// The compound of the catalogue that a pattern names, if it names one.
const AskableCompound* CatalogueCompound(const std::vector<AskableCompound>& catalogue,
                                         const CompoundPattern& p) {
  if (p.positiveIndex == 0 || !p.state || p.negativeIndex == 0) return nullptr;
  for (const AskableCompound& c : catalogue)
    if (p.Matches(c)) return &c;
  return nullptr;
}

// The names of a compound that a note is about, in the tables' spelling.
std::vector<std::string> NotedNames(const Note& note, const AskableCompound& c) {
  std::vector<std::string> names;
  for (const CatalogueName& name : c.names)
    if (!name.sulphurSpelling && NoteConcerns(note, c, name.slot)) names.push_back(name.text);
  return names;
}

// What real compounds only does with the questions the notes of a kind are
// about, as far as these notes need it said.
std::string WhatRealDoes(NoteKind kind, const std::vector<const Note*>& notes) {
  const bool onNames = std::any_of(notes.begin(), notes.end(),
                                   [](const Note* note) { return !note->names.empty(); });
  const bool takes = std::any_of(notes.begin(), notes.end(),
                                 [](const Note* note) { return !note->takes.empty(); });
  if (LeftOutByReal(kind)) {
    if (!onNames) return "`iondril --real` leaves these questions out.";
    return "`iondril --real` leaves out the questions on a compound such a note is about as a "
           "whole; the names a note is about it neither shows nor takes, and it asks the compound "
           "in each TYPE that has another of its names to show and take.";
  }
  if (kind == NoteKind::kRefusedName)
    return "`iondril --real` takes the right name each gives, beside the drill's, in every TYPE "
           "that takes the names it is about.";
  return std::string("`iondril --real` keeps these questions") +
         (takes ? "; where a note gives a right name, it takes that name too, and its key does not "
                  "mark the convention."
                : ".");
}

std::string NotesMarkdown(const IonTables& ions, const ChemistryNotes& notes,
                          const std::vector<AskableCompound>& catalogue) {
  std::string out;
  for (NoteKind kind : AllNoteKinds()) {
    std::vector<const Note*> ofKind;
    for (const Note& note : notes.notes)
      if (note.kind == kind) ofKind.push_back(&note);
    if (ofKind.empty()) continue;
    const NoteKindText* text = nullptr;
    for (const NoteKindText& t : NoteKindTexts())
      if (t.kind == kind) text = &t;
    out += out.empty() ? "" : "\n";
    if (text == nullptr) {
      out += "### " + std::string(NoteKindKeyword(kind)) + "\n\n";
    } else {
      out += "### " + std::string(text->heading) + "\n\n" + text->meaning + " " +
             WhatRealDoes(kind, ofKind) + "\n\n";
    }
    out += Header({"About", "The drill asks, for example", "A chemist writes"});
    for (const Note* note : ofKind) {
      const std::string takes =
          note->takes.empty() ? "" : " (`iondril --real` takes " + note->takes + ")";
      out += Row({NoteSubjectText(*note, ions, catalogue), NoteExampleText(*note, ions, catalogue),
                  UnicodeNoteText(note->text) + takes});
    }
  }
  return out;
}

// What real compounds only asks and takes: how many of the compounds it asks,
// and for some of them the names it takes in each TYPE, "—" where it does not
// ask the compound.
std::string RealNamesMarkdown(const IonTables& ions, const ChemistryNotes& notes,
                              const std::vector<AskableCompound>& catalogue) {
  const RealCompounds real = RealCompoundsOnly(notes, catalogue);
  int someType = 0, everyType = 0;
  for (const AskableCompound& c : catalogue) {
    int types = 0;
    for (int type = 1; type <= 5; ++type)
      types +=
          real.LeavesOut(testing::Type(type), c.positiveIndex, c.state, c.negativeIndex) ? 0 : 1;
    someType += types > 0 ? 1 : 0;
    everyType += types == 5 ? 1 : 0;
  }
  std::string out = "Of the " + std::to_string(catalogue.size()) +
                    " compounds the tables can ask, `iondril --real` asks " +
                    std::to_string(someType) + " in at least one TYPE, " +
                    std::to_string(everyType) + " of them in every TYPE.\n\n";
  out += Header({"Formula", "TYPE 1", "TYPE 2", "TYPE 3", "TYPE 4", "TYPE 5"});
  for (const CompoundRef& ref : RealExamples()) {
    if (!InTables(ions, ref)) continue;
    QuestionRecord q = Question(ions, ref);
    q.real = real.NamingOf(q.positiveIndex, q.stateSelector, q.negativeIndex);
    std::vector<std::string> row = {UnicodeFormula(q.formula)};
    for (int type = 1; type <= 5; ++type) {
      if (real.LeavesOut(testing::Type(type), q.positiveIndex, q.stateSelector, q.negativeIndex)) {
        row.push_back("—");
        continue;
      }
      FillAcceptedNames(q, ions, testing::Type(type));
      std::vector<std::string> names;
      for (const std::string& name : q.accepted)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
          names.push_back(name);
      names.insert(names.end(), q.alsoAccepted.begin(), q.alsoAccepted.end());
      row.push_back(Joined(names, ", "));
    }
    out += Row(row);
  }
  return out;
}

// The hydrides the drill asks both ways: hydrogen with an element's simple
// ion, and the element as a positive ion of the same charge with hydride.
std::string HydridesMarkdown(const IonTables& ions, const std::vector<AskableCompound>& catalogue) {
  const int hydrogen = PositiveEntry(ions, "hydrogen");
  const int hydride = NegativeEntry(ions, "hydride");
  if (hydrogen == 0 || hydride == 0) return "";
  auto names = [](const AskableCompound& c) {
    std::vector<std::string> out;
    for (const CatalogueName& name : c.names)
      if (!name.sulphurSpelling) out.push_back(name.text);
    return Joined(out, ", ");
  };
  std::string out;
  const auto [first, last] = ClassRange(ions, 0);
  for (int n = first; n <= last; ++n) {
    const NegativeIon& neg = ions.negative[n];
    const AskableCompound* hydrogenFirst =
        CatalogueCompound(catalogue, {hydrogen, kSingleState, n, std::nullopt});
    if (hydrogenFirst == nullptr) continue;
    for (int p = 1; p <= ions.monoCount + ions.multiCount; ++p) {
      const PositiveIon& pos = ions.positive[p];
      if (pos.symbol != neg.formula) continue;
      const std::vector<StateSelector> states =
          p <= ions.monoCount ? std::vector<StateSelector>{kSingleState}
                              : std::vector<StateSelector>{kLowerState, kUpperState};
      for (StateSelector state : states) {
        const AskableCompound* elementFirst =
            CatalogueCompound(catalogue, {p, state, hydride, std::nullopt});
        if (pos.charge[state] != neg.charge || elementFirst == nullptr) continue;
        if (out.empty())
          out = Header({"Hydrogen first", "Its name", "The element first", "Its names"});
        out += Row({UnicodeFormula(hydrogenFirst->formulas[0]), names(*hydrogenFirst),
                    UnicodeFormula(elementFirst->formulas[0]), names(*elementFirst)});
      }
    }
  }
  return out;
}

// ---- roff -----------------------------------------------------------------

std::string IonsRoff(const IonTables& ions) {
  std::string out = ".TP\n.B Positive ions, one oxidation state\n";
  std::vector<std::string> items;
  for (int i = 1; i <= ions.monoCount; ++i)
    items.push_back(ions.positive[i].name + " " +
                    RoffPlain(PositivePlain(ions.positive[i], kSingleState)));
  out += Joined(items, ", ") + ".\n";
  out += ".TP\n.B Positive ions, two oxidation states\n";
  items.clear();
  for (int i = ions.monoCount + 1; i <= ions.monoCount + ions.multiCount; ++i) {
    const PositiveIon& ion = ions.positive[i];
    items.push_back(ion.name + " " + ion.symbol + "+" + ion.charge[1] + ",+" + ion.charge[2] +
                    " (" + StockName(ion, kLowerState) + " or " + ion.ousName + ", " +
                    StockName(ion, kUpperState) + " or " + ion.icName + ")");
  }
  out += Joined(items, ", ") + ".\n";
  std::vector<std::string> tail = NonmetalTail(ions);
  if (!tail.empty()) {
    tail.front()[0] = UpperCase(tail.front()[0]);
    out += JoinedList(tail) + " are asked only with the simple ions.\n";
  }
  for (int k = 0; k < 5; ++k) {
    out += std::string(".TP\n.B ") + kClassNames[k] + "\n";
    items.clear();
    const auto [first, last] = ClassRange(ions, k);
    for (int i = first; i <= last; ++i)
      items.push_back(ions.negative[i].name + " " + RoffPlain(NegativePlain(ions.negative[i])));
    out += Joined(items, ", ") + ".\n";
  }
  return out;
}

std::string SpellingsRoff(const IonTables& ions) {
  std::vector<std::string> pairs;
  for (int g = 1; g < static_cast<int>(ions.positiveSulphur.size()); ++g) {
    const SulphurSlot& slot = ions.positiveSulphur[g];
    if (slot.entry != 0)
      pairs.push_back(NameInState(ions.positive[slot.entry], static_cast<StateSelector>(g - 1)) +
                      " or " + slot.text);
  }
  for (const SulphurSlot& slot : ions.negativeSulphur) {
    if (slot.entry != 0 && slot.text != ions.negative[slot.entry].name)
      pairs.push_back(ions.negative[slot.entry].name + " or " + slot.text);
  }
  const NegativeIon& acetate = ions.negative[ions.acetateEntry];
  return "Either spelling is accepted: " + Joined(pairs, ", ") + ". The " + acetate.name +
         " ion may be written " + acetate.formula + ", " + ions.acetateFormulas[1] + " or " +
         ions.acetateFormulas[2] + ".\n";
}

// ---- regions --------------------------------------------------------------

std::string MarkerLine(const Markers& m, const std::string& body) {
  return m.open + body + m.close;
}

}  // namespace

std::string RoffPlain(const std::string& text) {
  std::string out;
  for (char ch : text) out += ch == '-' ? std::string("\\-") : std::string(1, ch);
  return out;
}

std::string UnicodeFormula(std::string_view plain) {
  std::string out;
  std::size_t i = 0;
  while (i < plain.size()) {
    const char ch = plain[i];
    if ((ch == '+' || ch == '-') && i + 1 < plain.size() && IsDigit(plain[i + 1])) {
      std::size_t end = i + 1;
      while (end < plain.size() && IsDigit(plain[end])) ++end;
      const std::string_view digits = plain.substr(i + 1, end - i - 1);
      if (digits != "1")
        for (char d : digits) out += kSuperscripts[d - '0'];
      out += ch == '+' ? "⁺" : "⁻";
      i = end;
      continue;
    }
    if (IsDigit(ch))
      out += kSubscripts[ch - '0'];
    else
      out += ch;
    ++i;
  }
  return out;
}

namespace {

bool IsUpper(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
bool IsLower(char ch) {
  return ch >= 'a' && ch <= 'z';
}

// The superscripts of a charge: "2-" -> "²⁻", "-" -> "⁻".
std::string ChargeSuperscripts(std::string_view digits, char sign) {
  std::string out;
  for (char d : digits) out += kSuperscripts[d - '0'];
  return out + (sign == '+' ? "⁺" : "⁻");
}

// A word of a note split into what stands before a formula, the formula and
// what stands after it: the brackets that do not pair up within it and the
// punctuation after it.
struct WordParts {
  std::string_view before, core, after;
};

WordParts SplitWord(std::string_view word) {
  std::size_t first = 0, last = word.size();
  while (last > first && std::string_view(",;:.").find(word[last - 1]) != std::string_view::npos)
    --last;
  auto count = [&](char ch) { return std::count(word.begin() + first, word.begin() + last, ch); };
  while (last > first && word[last - 1] == ')' && count(')') > count('(')) --last;
  while (first < last && word[first] == '(' && count('(') > count(')')) ++first;
  return {word.substr(0, first), word.substr(first, last - first), word.substr(last)};
}

// Whether the core of a word is a formula: it starts with a count, a capital
// or a bracket, holds letters, digits, brackets and the dot of a hydrate, may
// end in a sign, and has a digit or a sign to write.
bool IsFormula(std::string_view core) {
  if (core.empty()) return false;
  std::size_t i = 0;
  while (i < core.size() && IsDigit(core[i])) ++i;
  if (i == core.size() || !(IsUpper(core[i]) || core[i] == '(')) return false;
  bool marked = false;
  for (std::size_t k = i; k < core.size(); ++k) {
    const char ch = core[k];
    const bool last = k + 1 == core.size();
    if ((ch == '+' || ch == '-') && last) {
      marked = true;
      continue;
    }
    if (IsDigit(ch)) marked = true;
    const bool dot = core.compare(k, 2, "·") == 0;
    if (dot) ++k;
    if (!(dot || IsDigit(ch) || IsUpper(ch) || IsLower(ch) || ch == '(' || ch == ')')) return false;
  }
  return marked;
}

// Whether a word is written in element symbols only, a capital and at most
// one small letter each, with counts and brackets: "CO", "HCOOH", not "Stock".
bool InSymbols(std::string_view core) {
  for (std::size_t i = 0; i < core.size(); ++i) {
    if (IsLower(core[i]) && (i == 0 || !IsUpper(core[i - 1]))) return false;
    if (!(IsUpper(core[i]) || IsLower(core[i]) || IsDigit(core[i]) || core[i] == '(' ||
          core[i] == ')'))
      return false;
  }
  return !core.empty() && IsUpper(core[0]);
}

// A single element with a charge, "Cu2+": its digits are the charge.
bool IsElementIon(std::string_view core) {
  std::size_t i = 0;
  if (i == core.size() || !IsUpper(core[i])) return false;
  ++i;
  if (i < core.size() && IsLower(core[i])) ++i;
  while (i < core.size() && IsDigit(core[i])) ++i;
  return i + 1 == core.size() && (core[i] == '+' || core[i] == '-');
}

std::string FormulaInUnicode(std::string_view core) {
  std::string out;
  std::size_t i = 0;
  if (IsElementIon(core)) {
    while (!IsDigit(core[i]) && core[i] != '+' && core[i] != '-') out += core[i++];
    const std::size_t sign = core.size() - 1;
    return out + ChargeSuperscripts(core.substr(i, sign - i), core[sign]);
  }
  bool afterSymbol = false;  // a count here is a subscript
  for (; i < core.size(); ++i) {
    const char ch = core[i];
    if ((ch == '+' || ch == '-') && i + 1 == core.size()) {
      out += ChargeSuperscripts("", ch);
    } else if (IsDigit(ch)) {
      out += afterSymbol ? kSubscripts[ch - '0'] : std::string(1, ch);
    } else {
      out += ch;
      afterSymbol = IsUpper(ch) || IsLower(ch) || ch == ')';
    }
  }
  return out;
}

// A charge written after a formula and a blank: "2-", "3+".
bool IsCharge(std::string_view core) {
  if (core.size() < 2 || (core.back() != '+' && core.back() != '-')) return false;
  for (std::size_t i = 0; i + 1 < core.size(); ++i)
    if (!IsDigit(core[i])) return false;
  return true;
}

}  // namespace

std::string UnicodeNoteText(std::string_view text) {
  std::string out;
  bool afterFormula = false;  // the last word was a formula without a sign, ending in its core
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t blank = std::min(text.find(' ', pos), text.size());
    const std::string_view word = text.substr(pos, blank - pos);
    WordParts parts = SplitWord(word);
    // A formula in brackets of its own: "(NH4+)".
    if (!IsFormula(parts.core) && parts.core.size() > 2 && parts.core.front() == '(' &&
        parts.core.back() == ')' && IsFormula(parts.core.substr(1, parts.core.size() - 2))) {
      const std::size_t at = parts.core.data() - word.data();
      parts = {word.substr(0, at + 1), parts.core.substr(1, parts.core.size() - 2),
               word.substr(at + parts.core.size() - 1)};
    }
    if (afterFormula && parts.before.empty() && IsCharge(parts.core)) {
      out.pop_back();  // the blank before the charge
      out += ChargeSuperscripts(parts.core.substr(0, parts.core.size() - 1), parts.core.back());
      out += std::string(parts.after);
      afterFormula = false;
    } else if (IsFormula(parts.core)) {
      out += std::string(parts.before) + FormulaInUnicode(parts.core) + std::string(parts.after);
      const char end = parts.core.back();
      afterFormula = parts.after.empty() && end != '+' && end != '-';
    } else {
      out += word;
      afterFormula = parts.before.empty() && parts.after.empty() && InSymbols(parts.core);
    }
    if (blank == text.size()) break;
    out += ' ';
    pos = blank + 1;
  }
  return out;
}

std::vector<Region> TeachersPageRegions(const IonTables& ions, const ChemistryNotes& notes) {
  const std::vector<AskableCompound> catalogue = AllAskableCompounds(ions);
  return {
      {"positive ions", PositiveIonsMarkdown(ions)},
      {"negative ions", NegativeIonsMarkdown(ions)},
      {"names by type", TypeExamplesMarkdown(ions)},
      {"acid names", AcidNamesMarkdown(ions)},
      {"prefix names", PrefixNamesMarkdown(ions)},
      {"spellings", SpellingsMarkdown(ions)},
      {"hydrides", HydridesMarkdown(ions, catalogue)},
      {"simplifications", NotesMarkdown(ions, notes, catalogue)},
      {"real names", RealNamesMarkdown(ions, notes, catalogue)},
  };
}

std::vector<Region> ManPageRegions(const IonTables& ions) {
  return {
      {"ions", IonsRoff(ions)},
      {"spellings", SpellingsRoff(ions)},
  };
}

RegionUpdate UpdateRegions(const std::string& page, const std::vector<Region>& regions,
                           const Markers& markers) {
  // The page as lines, each with its line end.
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < page.size();) {
    const std::size_t lineEnd = page.find('\n', pos);
    const std::size_t next = lineEnd == std::string::npos ? page.size() : lineEnd + 1;
    lines.push_back(page.substr(pos, next - pos));
    pos = next;
  }
  const std::string openPrefix = markers.open + "generated: ";
  const std::string endLine = MarkerLine(markers, "end");
  auto bare = [](const std::string& line) {
    return EndsWith(line, "\n") ? line.substr(0, line.size() - 1) : line;
  };
  // The region a line opens, or "" when it opens none.
  auto opened = [&](const std::string& line) {
    const std::string text = bare(line);
    if (text.rfind(openPrefix, 0) != 0 || !EndsWith(text, markers.close)) return std::string();
    return text.substr(openPrefix.size(), text.size() - openPrefix.size() - markers.close.size());
  };

  RegionUpdate update;
  std::set<std::string> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    update.page += lines[i];
    if (bare(lines[i]) == endLine) {
      update.error = "an end marker without a start marker";
      return update;
    }
    const std::string name = opened(lines[i]);
    if (name.empty()) continue;
    const Region* region = nullptr;
    for (const Region& r : regions)
      if (r.name == name) region = &r;
    if (region == nullptr) {
      update.error = "the page has a region that is not generated: \"" + name + "\"";
      return update;
    }
    if (!found.insert(name).second) {
      update.error = "the region \"" + name + "\" appears twice";
      return update;
    }
    std::size_t close = i + 1;
    std::string body;
    while (close < lines.size() && bare(lines[close]) != endLine && opened(lines[close]).empty())
      body += lines[close++];
    if (close == lines.size() || bare(lines[close]) != endLine) {
      update.error = "the region \"" + name + "\" has no end marker";
      return update;
    }
    if (body != region->text) update.stale.push_back(name);
    update.page += region->text + lines[close];
    i = close;
  }
  for (const Region& r : regions) {
    if (!found.count(r.name)) {
      update.error = "the page has no region \"" + r.name + "\"";
      return update;
    }
  }
  return update;
}

void CheckGeneratedRegions(const std::string& relative, const std::vector<Region>& regions,
                           const Markers& markers, const std::string& source,
                           const std::string& regenerate) {
  std::string page;
  ASSERT_TRUE(ReadText(SourcePath(relative), page)) << "cannot read " << SourcePath(relative);
  const RegionUpdate update = UpdateRegions(page, regions, markers);
  ASSERT_EQ(update.error, "") << relative << ": " << update.error;
  if (update.stale.empty()) return;
  std::string stale;
  for (const std::string& name : update.stale) stale += " \"" + name + "\"";
  const char* rewrite = std::getenv("IONDRIL_UPDATE_DOCS");
  if (rewrite != nullptr && *rewrite != '\0') {
    ASSERT_TRUE(WriteText(SourcePath(relative), update.page)) << "cannot write " << relative;
    std::cout << "rewrote the regions" << stale << " of " << relative << "\n";
    return;
  }
  ADD_FAILURE() << relative << " is out of step with " << source << " in the regions" << stale
                << ".\nRegenerate it from the top of the source tree with\n  " << regenerate
                << "\nthen read the prose around those regions again and commit the page.";
}

const std::vector<CompoundRef>& TypeExamples() {
  static const std::vector<CompoundRef> examples = {
      {"iron", kUpperState, "sulfate"},       {"copper", kLowerState, "oxide"},
      {"carbon", kLowerState, "oxide"},       {"sodium", kSingleState, "chloride"},
      {"hydrogen", kSingleState, "chloride"}, {"hydrogen", kSingleState, "oxide"},
  };
  return examples;
}

const std::vector<CompoundRef>& RealExamples() {
  static const std::vector<CompoundRef> examples = {
      {"carbon", kUpperState, "oxide"},        {"nitrogen", kUpperState, "oxide"},
      {"nitrogen", kLowerState, "oxide"},      {"nitrogen", kLowerState, "bromide"},
      {"antimony", kLowerState, "chloride"},   {"boron", kSingleState, "fluoride"},
      {"hydrogen", kSingleState, "phosphate"}, {"hydrogen", kSingleState, "persulfate"},
      {"aluminum", kSingleState, "sulfate"},   {"sodium", kSingleState, "monohydrogen phosphite"},
      {"mercury", kLowerState, "sulfate"},     {"mercury", kLowerState, "chloride"},
      {"manganese", kUpperState, "oxide"},     {"iron", kUpperState, "nitrite"},
  };
  return examples;
}

const std::vector<NoteKindText>& NoteKindTexts() {
  static const std::vector<NoteKindText> texts = {
      {NoteKind::kInventedIon, "Ions the pattern makes up",
       "The tables' pattern gives these ions, but with this formula and charge they are unknown "
       "or known only in solution: the salts the drill builds of them are not real."},
      {NoteKind::kNoSuchCompound, "Compounds that do not exist",
       "The drill pairs ions by their charges alone, so it also asks for these compounds, which "
       "do not exist, fall apart or are known only for moments."},
      {NoteKind::kWrongName, "Names that mislead",
       "These names teach a wrong oxidation state, or are names chemists do not use for the "
       "compound."},
      {NoteKind::kConvention, "Ways of the drill that textbooks do not share",
       "The drill's answer here is a choice of its own: textbooks write the formula or the name "
       "another way. A worksheet's key marks the answers only such a choice takes with `*`, and "
       "gives the note's line under the question."},
      {NoteKind::kWrongFormula, "Formulas that are not the compound's",
       "The drill writes the ion otherwise than chemists, so its formulas are not the "
       "compounds' own, although the compounds exist. A worksheet's key marks these formulas "
       "with `*`, and gives the note's line under the question."},
      {NoteKind::kRefusedName, "Right names the drill does not take",
       "Chemists use these names, which the drill refuses without `--real`."},
  };
  return texts;
}

std::vector<NoteKind> AllNoteKinds() {
  std::vector<NoteKind> kinds;
  for (int k = 0; !NoteKindKeyword(static_cast<NoteKind>(k)).empty(); ++k)
    kinds.push_back(static_cast<NoteKind>(k));
  return kinds;
}

std::string NoteSubjectText(const Note& note, const IonTables& ions,
                            const std::vector<AskableCompound>& catalogue) {
  const CompoundPattern& p = note.subject.pattern;
  const std::string names = NamesWords(ions, note);
  const std::string except = ExceptionNames(ions, note.subject);
  if (p.negativeIndex != 0 && p.positiveIndex == 0 && !p.state) {
    return names + "ion " + NegativeWords(ions, p.negativeIndex) +
           (except.empty() ? "" : ", except with " + except);
  }
  if (p.negativeIndex != 0 && p.positiveIndex == 0) {
    // A negative ion with the positive ions in a state.
    static const char* const kInState[] = {" of one oxidation state", " in its lower state",
                                           " in its upper state"};
    return names + NegativeWords(ions, p.negativeIndex) + " with every positive ion" +
           kInState[*p.state] + (except.empty() ? "" : " except " + except);
  }
  if (p.negativeIndex != 0) {
    std::string text = (names.empty() ? "compound " : names) +
                       PositiveName(ions.positive[p.positiveIndex], p.state) + " " +
                       ions.negative[p.negativeIndex].name;
    if (const AskableCompound* c = CatalogueCompound(catalogue, p))
      text += " " + UnicodeFormula(c->formulas[0]);
    return text;
  }
  std::string text = names + PositiveWords(ions, p);
  if (p.negativeClass) {
    std::string className = kClassNames[static_cast<int>(*p.negativeClass)];
    if (className[0] >= 'A' && className[0] <= 'Z')
      className[0] = static_cast<char>(className[0] - 'A' + 'a');
    text += " with the " + className;
  } else {
    text += " with every negative ion";
  }
  return text + (except.empty() ? "" : " except " + except);
}

std::string NoteExampleText(const Note& note, const IonTables& ions,
                            const std::vector<AskableCompound>& catalogue) {
  // Sodium, chloride and then oxide make the most familiar examples.
  const int sodium = PositiveEntry(ions, "sodium");
  const int chloride = NegativeEntry(ions, "chloride");
  const int oxide = NegativeEntry(ions, "oxide");
  const AskableCompound* best = nullptr;
  int bestScore = -1;
  for (const AskableCompound& c : catalogue) {
    if (NotedNames(note, c).empty()) continue;
    const int score = 2 * (c.positiveIndex == sodium) + 2 * (c.negativeIndex == chloride) +
                      (c.negativeIndex == oxide);
    if (score > bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  if (best == nullptr) return "—";
  return UnicodeFormula(best->formulas[0]) + " " + Joined(NotedNames(note, *best), ", ");
}

}  // namespace iondril::docs
