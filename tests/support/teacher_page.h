// The parts of the teachers' page (doc/teachers.md) and of the man page
// (doc/iondril.1) that are made from the loaded ion tables and chemistry
// notes, and the marked regions of a page that hold them (the layer table of
// doc/development.md and the README's question screen are such regions too).
// Documentation tooling: the program does not use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chem/chemistry_notes.h"
#include "chem/compound_catalogue.h"
#include "chem/ion_tables.h"
#include "support/questions.h"

namespace iondril::docs {

// A chemical text in the tables' plain form, with an optional charge after a
// sign, in Unicode: "Fe2(SO4)3" -> "Fe₂(SO₄)₃", "SO4-2" -> "SO₄²⁻", "Na+1" -> "Na⁺".
std::string UnicodeFormula(std::string_view plain);

// A note's line with its formulas in Unicode: counts after a symbol or bracket
// as subscripts, a sign and the charge before it as superscripts, written on
// or after a blank: "N2O2 2-" -> "N₂O₂²⁻", "NO3-" -> "NO₃⁻", "Cu2+" -> "Cu²⁺".
// A count before a formula and every other word stay as they are.
std::string UnicodeNoteText(std::string_view text);

// A plain chemical text as roff writes it, its minus signs escaped: "CO4-2" -> "CO4\-2".
std::string RoffPlain(const std::string& text);

// One generated region: its name and its text, whole lines each ending in "\n".
struct Region {
  std::string name;
  std::string text;
};

// The generated regions of doc/teachers.md, in Markdown.
std::vector<Region> TeachersPageRegions(const IonTables& ions, const ChemistryNotes& notes);

// The generated regions of doc/iondril.1, in roff.
std::vector<Region> ManPageRegions(const IonTables& ions);

// How a page marks a region: the line open + "generated: NAME" + close starts
// it, the line open + "end" + close ends it.
struct Markers {
  std::string open;
  std::string close;
};
inline const Markers kMarkdownMarkers{"<!-- ", " -->"};
inline const Markers kRoffMarkers{".\\\" ", ""};

struct RegionUpdate {
  std::string page;                // the page with every region's text replaced
  std::vector<std::string> stale;  // the regions whose text differed
  std::string error;               // a marker missing, unknown or out of order; "" when none
};

// Puts each region's text between its markers in `page`.
RegionUpdate UpdateRegions(const std::string& page, const std::vector<Region>& regions,
                           const Markers& markers);

// Fails the test when a generated region of the page at `relative` differs
// from `regions`, which `source` makes ("the ion tables"); with
// IONDRIL_UPDATE_DOCS set, rewrites those regions in place instead.
// `regenerate` is the command that rewrites them.
void CheckGeneratedRegions(const std::string& relative, const std::vector<Region>& regions,
                           const Markers& markers, const std::string& source,
                           const std::string& regenerate);

// A compound the page shows, by its ions' names.
using CompoundRef = testing::Compound;

// The compounds the page uses as examples; every one must be in the tables.
const std::vector<CompoundRef>& TypeExamples();
// The compounds whose names under real compounds only the page shows by TYPE.
const std::vector<CompoundRef>& RealExamples();

// What the page says of a kind of chemistry note: the heading of its part and
// what the kind means (whether `--real` leaves its questions out is for
// LeftOutByReal to say).
struct NoteKindText {
  NoteKind kind;
  const char* heading;
  const char* meaning;
};
const std::vector<NoteKindText>& NoteKindTexts();

// Every kind of note, in the order of the enum (as far as NoteKindKeyword
// knows a keyword).
std::vector<NoteKind> AllNoteKinds();

// A note's subject as a teacher reads it: "ion pernitrate NO₄⁻", "copper(I)
// Cu⁺ with every negative ion except chloride and bromide", "the -ous/-ic
// name of manganese(IV) Mn⁴⁺ with every negative ion", "compound
// manganese(IV) sulfide MnS₂".
std::string NoteSubjectText(const Note& note, const IonTables& ions,
                            const std::vector<AskableCompound>& catalogue);

// One compound the note concerns, as the drill asks it: the formula and the
// names of it the note is about, "NaNO₄ sodium pernitrate"; "—" for none.
std::string NoteExampleText(const Note& note, const IonTables& ions,
                            const std::vector<AskableCompound>& catalogue);

}  // namespace iondril::docs
