#include "chem/chemistry_notes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/notes_stream.h"

namespace iondril {

namespace {

// A word of the notes and what it stands for.
template <class Value>
struct Word {
  Value value;
  std::string_view word;
};

constexpr std::array<Word<NoteKind>, 6> kKindWords = {{
    {NoteKind::kInventedIon, "invented"},
    {NoteKind::kNoSuchCompound, "nonexistent"},
    {NoteKind::kWrongName, "misnamed"},
    {NoteKind::kConvention, "convention"},
    {NoteKind::kWrongFormula, "formula"},
    {NoteKind::kRefusedName, "refused"},
}};
constexpr std::array<Word<std::optional<StateSelector>>, 4> kStateWords = {{
    {kSingleState, "single"},
    {kLowerState, "lower"},
    {kUpperState, "upper"},
    {std::nullopt, "any"},
}};
constexpr std::array<Word<NegativeClass>, 5> kClassWords = {{
    {NegativeClass::kSimple, "simple"},
    {NegativeClass::kOxyAcid, "oxy-acid"},
    {NegativeClass::kDerivative, "derivative"},
    {NegativeClass::kAcidOxyAcid, "acid oxy-acid"},
    {NegativeClass::kSpecial, "special"},
}};
constexpr std::array<Word<NameSlot>, 3> kNameWords = {{
    {NameSlot::kStock, "stock"},
    {NameSlot::kOusIc, "ous-ic"},
    {NameSlot::kAlternate, "alternate"},
}};

constexpr std::string_view kAnyIon = "any";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The text split at `separator`, each piece trimmed; empty pieces dropped when
// `dropEmpty`.
std::vector<std::string_view> Split(std::string_view text, char separator, bool dropEmpty) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    const std::string_view piece = Trim(text.substr(0, at));
    if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

// "expected WHAT, found 'FOUND'".
std::string Expected(std::string_view what, std::string_view found) {
  return "expected " + std::string(what) + ", found '" + std::string(found) + "'";
}

// The row of a word table that holds `word`; nullptr when none does.
template <class Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, std::string_view word) {
  for (const Row& row : rows)
    if (row.word == word) return &row;
  return nullptr;
}

// The entry 1 to `last` of an ion table that has this name; 0 when none has.
template <class Table>
int EntryNamed(const Table& table, int last, std::string_view name) {
  for (int i = 1; i <= last; ++i)
    if (table[i].name == name) return i;
  return 0;
}

// Whether a text is a name as the tables write one: small letters in words
// parted by one blank.
bool IsName(std::string_view text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == ' ' && text[i - 1] == ' ') return false;
    if (ch != ' ' && (ch < 'a' || ch > 'z')) return false;
  }
  return true;
}

// Whether a note of this kind may name a right name for --real to take, and
// whether it must.
constexpr bool MayTakeName(NoteKind kind) {
  return kind == NoteKind::kConvention || kind == NoteKind::kRefusedName;
}

// The kinds' keywords as a list: "invented, ... or formula".
std::string KindWords() {
  std::string words;
  for (std::size_t k = 0; k < kKindWords.size(); ++k) {
    if (k > 0) words += k + 1 == kKindWords.size() ? " or " : ", ";
    words += kKindWords[k].word;
  }
  return words;
}

// Reads one note's fields; each step fails with what it expected.
class NoteReader {
 public:
  NoteReader(const IonTables& ions, int line) : ions_(ions), line_(line) {}

  std::optional<Note> Read(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '|', false);
    if (fields.size() != 4 && fields.size() != 5)
      return Fail("expected 4 or 5 fields, kind | subject | names | note | name taken, found " +
                  std::to_string(fields.size()));
    Note note;
    note.line = line_;
    const std::optional<NoteKind> kind = NoteKindOfKeyword(fields[0]);
    if (!kind) return Fail(Expected("a kind (" + KindWords() + ")", fields[0]));
    note.kind = *kind;
    if (!ReadSubject(fields[1], note.subject)) return std::nullopt;
    if (!ReadNames(fields[2], note.names)) return std::nullopt;
    if (fields[3].empty()) return Fail("expected a note after the names, found none");
    note.text = std::string(fields[3]);
    if (fields.size() == 5 && !ReadTakes(fields[4], note)) return std::nullopt;
    if (note.kind == NoteKind::kRefusedName && note.takes.empty())
      return Fail("expected the name --real takes after the note of a refused name, found none");
    return note;
  }

  NotesError error;

 private:
  std::nullopt_t Fail(std::string message) {
    error = {line_, std::move(message)};
    return std::nullopt;
  }

  // The subject: its form and ions, then any exceptions after "except".
  bool ReadSubject(std::string_view field, NoteSubject& subject) {
    std::string_view exceptions;
    // The word may end the field, so it is looked for with a blank after the field.
    const std::size_t except = (std::string(field) + " ").find(" except ");
    if (except != std::string_view::npos) {
      exceptions = Trim(field.substr(std::min(field.size(), except + 8)));
      field = Trim(field.substr(0, except));
    }
    const std::size_t blank = field.find(' ');
    const std::string_view form = field.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? "" : Trim(field.substr(blank));
    CompoundPattern& p = subject.pattern;
    bool read = false;
    bool exceptPositives = false;
    if (form == "ion") {
      read = ReadNegative(rest, p);
      exceptPositives = true;
    } else if (form == "positive" || form == "compound" || form == "pairing") {
      read = ReadPositive(TakeWord(rest), p) && ReadState(TakeWord(rest), p);
      if (read && form == "positive" && !rest.empty()) {
        Fail(Expected("nothing after the state", rest));
        read = false;
      }
      if (read && form == "compound") read = ReadNegative(rest, p);
      if (read && form == "pairing") read = ReadClass(rest, p);
      // A compound with any positive ion may leave out some.
      exceptPositives = form == "compound";
      if (read && form == "compound" && p.positiveIndex != 0 && except != std::string_view::npos) {
        Fail("expected no exceptions to a single compound");
        read = false;
      }
    } else {
      Fail(Expected("a subject (ion, positive, compound or pairing)", form));
    }
    if (!read) return false;
    if (except == std::string_view::npos) return true;
    const std::vector<std::string_view> items = Split(exceptions, ',', true);
    if (items.empty()) {
      Fail("expected ions after 'except', found none");
      return false;
    }
    for (std::string_view item : items) {
      CompoundPattern exception;
      if (exceptPositives) {
        if (!ReadPositive(TakeWord(item), exception) || !ReadState(TakeWord(item), exception))
          return false;
      } else if (!ReadNegative(item, exception)) {
        return false;
      }
      subject.exceptions.push_back(exception);
    }
    return true;
  }

  static std::string_view TakeWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? "" : Trim(rest.substr(blank));
    return word;
  }

  bool ReadPositive(std::string_view name, CompoundPattern& subject) {
    if (name == kAnyIon) return true;
    subject.positiveIndex = EntryNamed(ions_.positive, ions_.monoCount + ions_.multiCount, name);
    if (subject.positiveIndex == 0) Fail(Expected("a positive ion of the tables or 'any'", name));
    return subject.positiveIndex != 0;
  }

  bool ReadState(std::string_view word, CompoundPattern& subject) {
    const auto* found = RowOf(kStateWords, word);
    if (!found) {
      Fail(Expected("a state (single, lower, upper or any)", word));
      return false;
    }
    subject.state = found->value;
    if (subject.positiveIndex == 0 || !subject.state) return true;
    const bool twoStates = subject.positiveIndex > ions_.monoCount;
    if (twoStates != (*subject.state != kSingleState)) {
      Fail(twoStates ? Expected("the state of a two-state ion (lower or upper)", word)
                     : Expected("the state of a single-state ion (single)", word));
      return false;
    }
    return true;
  }

  bool ReadNegative(std::string_view name, CompoundPattern& subject) {
    int last = 0;
    for (int k = 1; k <= 5; ++k) last += ions_.classCount[k];
    subject.negativeIndex = EntryNamed(ions_.negative, last, name);
    if (subject.negativeIndex == 0) Fail(Expected("a negative ion of the tables", name));
    return subject.negativeIndex != 0;
  }

  bool ReadClass(std::string_view word, CompoundPattern& subject) {
    const auto* found = RowOf(kClassWords, word);
    if (!found) {
      Fail(Expected("a negative class (simple, oxy-acid, derivative, acid oxy-acid or special)",
                    word));
      return false;
    }
    subject.negativeClass = found->value;
    return true;
  }

  // The name a convention or a refused name gives --real to take; the
  // subject says which part of the names it is (TakenPart), so it names an ion.
  bool ReadTakes(std::string_view field, Note& note) {
    if (!MayTakeName(note.kind)) {
      Fail("expected no name to take on a note of kind " + std::string(NoteKindKeyword(note.kind)) +
           " (a convention or a refused name takes one)");
      return false;
    }
    const CompoundPattern& p = note.subject.pattern;
    if (p.negativeClass) {
      Fail("expected no name to take on a pairing");
      return false;
    }
    if (p.positiveIndex == 0 && p.negativeIndex == 0) {
      Fail("expected no name to take on a subject that names no ion");
      return false;
    }
    if (!IsName(field)) {
      Fail(Expected("the name --real takes, in small letters", field));
      return false;
    }
    note.takes = std::string(field);
    return true;
  }

  bool ReadNames(std::string_view field, std::vector<NameSlot>& names) {
    if (field == "all") return true;
    for (std::string_view word : Split(field, ',', true)) {
      const auto* found = RowOf(kNameWords, word);
      if (!found) {
        Fail(Expected("'all' or names (stock, ous-ic, alternate)", word));
        return false;
      }
      names.push_back(found->value);
    }
    if (names.empty()) Fail("expected 'all' or names (stock, ous-ic, alternate), found none");
    return !names.empty();
  }

  const IonTables& ions_;
  int line_;
};

}  // namespace

std::string_view NoteKindKeyword(NoteKind kind) {
  for (const auto& k : kKindWords)
    if (k.value == kind) return k.word;
  return "";
}

std::optional<NoteKind> NoteKindOfKeyword(std::string_view keyword) {
  const auto* found = RowOf(kKindWords, keyword);
  if (!found) return std::nullopt;
  return found->value;
}

NotesOrError LoadChemistryNotesFrom(std::string_view text, const IonTables& ions) {
  NotesOrError result;
  int line = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view content = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
    ++line;
    if (content.empty() || content.front() == '#') continue;
    NoteReader reader(ions, line);
    std::optional<Note> note = reader.Read(content);
    if (!note) {
      result.notes = {};
      result.error = reader.error;
      return result;
    }
    result.notes.notes.push_back(std::move(*note));
  }
  return result;
}

NotesOrError LoadBuiltInChemistryNotes(const IonTables& ions) {
  return LoadChemistryNotesFrom(BuiltInChemistryNotes(), ions);
}

bool CompoundPattern::Matches(const AskableCompound& compound) const {
  if (positiveIndex != 0 && positiveIndex != compound.positiveIndex) return false;
  if (state && *state != compound.state) return false;
  if (negativeIndex != 0 && negativeIndex != compound.negativeIndex) return false;
  if (negativeClass && *negativeClass != compound.negativeClass) return false;
  return true;
}

bool NoteConcerns(const Note& note, const AskableCompound& compound) {
  const NoteSubject& s = note.subject;
  if (!s.pattern.Matches(compound)) return false;
  for (const CompoundPattern& exception : s.exceptions)
    if (exception.Matches(compound)) return false;
  return true;
}

bool NoteConcerns(const Note& note, const AskableCompound& compound, NameSlot name) {
  if (!NoteConcerns(note, compound)) return false;
  return note.names.empty() ||
         std::find(note.names.begin(), note.names.end(), name) != note.names.end();
}

std::vector<const Note*> NotesFor(const ChemistryNotes& notes, const AskableCompound& compound) {
  std::vector<const Note*> found;
  for (const Note& note : notes.notes)
    if (NoteConcerns(note, compound)) found.push_back(&note);
  return found;
}

namespace {

// The slots of QuestionRecord::names that a note's names are, for a compound
// in `state`; every slot for a note on the compound itself.
std::array<bool, 4> NotedSlots(const Note& note, StateSelector state) {
  std::array<bool, 4> slots{};
  if (note.names.empty()) slots.fill(true);
  for (const NameSlot name : note.names) {
    if (name == NameSlot::kStock) slots[0] = true;
    if (name == NameSlot::kOusIc && state != kSingleState) slots[state] = true;
    if (name == NameSlot::kAlternate) slots[3] = true;
  }
  return slots;
}

// The part of the names a note's `takes` stands for, by the ion its subject
// names: the positive ion's name, the negative ion's, or for a compound the
// whole name.
TakenName::Part TakenPart(const CompoundPattern& p) {
  if (p.negativeIndex == 0) return TakenName::Part::kPositive;
  if (p.positiveIndex == 0) return TakenName::Part::kNegative;
  return TakenName::Part::kWhole;
}

// The slot of a catalogue name in QuestionRecord::names; -1 for a name only
// real compounds only takes.
int SlotIndex(NameSlot slot, StateSelector state) {
  switch (slot) {
    case NameSlot::kStock:
      return 0;
    case NameSlot::kOusIc:
      return state;
    case NameSlot::kAlternate:
      return 3;
    case NameSlot::kRealOnly:
      break;
  }
  return -1;
}

}  // namespace

RealCompounds RealCompoundsOnly(const ChemistryNotes& notes,
                                const std::vector<AskableCompound>& compounds) {
  RealCompounds real;
  for (const Note& note : notes.notes) {
    const CompoundPattern& p = note.subject.pattern;
    const bool onIon = p.positiveIndex == 0 && !p.state && p.negativeIndex != 0;
    if (note.kind == NoteKind::kInventedIon && onIon && note.names.empty())
      real.MarkMadeUp(p.negativeIndex);
  }
  for (const AskableCompound& c : compounds) {
    RealNaming naming;
    bool wholeLeftOut = false;
    for (const Note* note : NotesFor(notes, c)) {
      const std::array<bool, 4> slots = NotedSlots(*note, c.state);
      if (LeftOutByReal(note->kind)) {
        wholeLeftOut = wholeLeftOut || note->names.empty();
        for (std::size_t k = 0; k < slots.size(); ++k)
          naming.withheld[k] = naming.withheld[k] || slots[k];
      }
      if (!note->takes.empty())
        naming.taken.push_back({TakenPart(note->subject.pattern), note->takes, slots});
    }
    for (int line = MenuLine(QuestionType::kStockOnly); line <= MenuLine(QuestionType::kOusIcOnly);
         ++line) {
      const auto type = OnMenuLine<QuestionType>(line);
      const bool nameLeft =
          std::any_of(c.names.begin(), c.names.end(), [&](const CatalogueName& n) {
            const int slot = SlotIndex(n.slot, c.state);
            return slot >= 0 && n.AcceptedIn(type) && !naming.withheld[slot];
          });
      if (wholeLeftOut || !nameLeft) real.LeaveOut(type, c.positiveIndex, c.state, c.negativeIndex);
    }
    real.Name(c.positiveIndex, c.state, c.negativeIndex, std::move(naming));
  }
  return real;
}

}  // namespace iondril
