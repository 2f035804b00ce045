// The chemistry notes: each ion, pairing or compound of the drill that a
// chemist would object to, with the kind of objection and one line on what a
// chemist writes instead; read from a small line format, with errors as values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/compound_catalogue.h"
#include "chem/draw_rules.h"
#include "chem/ion_tables.h"
#include "chem/real_compounds.h"

namespace iondril {

// What is wrong, as the notes' first field names it.
enum class NoteKind {
  kInventedIon,     // "invented": an ion the pattern makes up
  kNoSuchCompound,  // "nonexistent": the pairing gives no compound that exists
  kWrongName,       // "misnamed": a name that teaches a wrong state, or that chemists do not use
  kConvention,      // "convention": a way of the drill that textbooks do not share
  kWrongFormula,    // "formula": the compound exists, but not with the drill's formula
  kRefusedName,     // "refused": a right name the drill does not take
};

// Whether real compounds only (--real) leaves out what a note of this kind
// concerns: the compound, or the names the note is about. Not the conventions
// and the refused names, which are about what exists.
constexpr bool LeftOutByReal(NoteKind kind) {
  return kind != NoteKind::kConvention && kind != NoteKind::kRefusedName;
}

// The keyword of a kind in the notes, and the kind of a keyword.
std::string_view NoteKindKeyword(NoteKind kind);
std::optional<NoteKind> NoteKindOfKeyword(std::string_view keyword);

// A compound, or a group of them: those that match every part that is set.
struct CompoundPattern {
  int positiveIndex = 0;                       // 0: any positive ion
  std::optional<StateSelector> state;          // empty: any state
  int negativeIndex = 0;                       // 0: any negative ion
  std::optional<NegativeClass> negativeClass;  // set: every ion the class holds

  bool Matches(const AskableCompound& compound) const;
};

// The compounds a note is about: those of the pattern but its exceptions (an
// ion's note, and a compound's with any positive ion, may leave out positive
// ions; a positive ion's note negative ions).
struct NoteSubject {
  CompoundPattern pattern;
  std::vector<CompoundPattern> exceptions;
};

struct Note {
  int line = 0;  // where the note stands in its text, from 1
  NoteKind kind = NoteKind::kConvention;
  NoteSubject subject;
  // The names of the compound the note is about; empty: the compound itself,
  // and so every name it has.
  std::vector<NameSlot> names;
  std::string text;  // what a chemist writes instead, in one line
  // The right name real compounds only takes besides the tables' (a convention
  // it lifts, or a refused name): the positive ion's name of a note on a
  // positive ion, the negative ion's of one on a negative ion with any positive
  // ion, or the name of a single compound; "": none.
  std::string takes;
};

struct ChemistryNotes {
  std::vector<Note> notes;
};

// Why a notes text was refused: the line (from 1) and what it should have held.
struct NotesError {
  int line = 0;
  std::string message;
};

// The notes read from a text, or the first error in it.
struct NotesOrError {
  ChemistryNotes notes;
  std::optional<NotesError> error;
};

// Reads notes, one a line: "kind | subject | names | note", and for a
// convention or a refused name "| the name --real takes", as the head of
// chemistry_notes.txt describes them. Blank lines and lines that begin with #
// are skipped. The ions are named as `ions` names them.
NotesOrError LoadChemistryNotesFrom(std::string_view text, const IonTables& ions);

// Reads the notes built into the program.
NotesOrError LoadBuiltInChemistryNotes(const IonTables& ions);

// Whether the note is about this compound (any of its names).
bool NoteConcerns(const Note& note, const AskableCompound& compound);
// Whether the note is about this compound under this name: a note on the
// compound itself covers all of its names.
bool NoteConcerns(const Note& note, const AskableCompound& compound, NameSlot name);

// The notes about a compound (about any of its names), in the order of the text.
std::vector<const Note*> NotesFor(const ChemistryNotes& notes, const AskableCompound& compound);

// What real compounds only makes of the compounds. A note of a kind
// LeftOutByReal on a compound as a whole leaves it out in every TYPE; one on
// some of its names withholds them, and leaves the compound out of a TYPE in
// which none of the names it accepts by the tables remains. Each note's
// `takes` is taken, and the ions of "invented" notes on an ion are made up.
RealCompounds RealCompoundsOnly(const ChemistryNotes& notes,
                                const std::vector<AskableCompound>& compounds);

}  // namespace iondril
