#include "chem/chemistry_notes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/notes_stream.h"

namespace iondril {

namespace {

struct KindWord {
  NoteKind kind;
  std::string_view keyword;
};
constexpr std::array<KindWord, 4> kKindWords = {{
    {NoteKind::kInventedIon, "invented"},
    {NoteKind::kNoSuchCompound, "nonexistent"},
    {NoteKind::kWrongName, "misnamed"},
    {NoteKind::kConvention, "convention"},
}};

struct StateWord {
  std::optional<StateSelector> state;
  std::string_view word;
};
constexpr std::array<StateWord, 4> kStateWords = {{
    {kSingleState, "single"},
    {kLowerState, "lower"},
    {kUpperState, "upper"},
    {std::nullopt, "any"},
}};

struct ClassWord {
  NegativeClass negativeClass;
  std::string_view word;
};
constexpr std::array<ClassWord, 5> kClassWords = {{
    {NegativeClass::kSimple, "simple"},
    {NegativeClass::kOxyAcid, "oxy-acid"},
    {NegativeClass::kDerivative, "derivative"},
    {NegativeClass::kAcidOxyAcid, "acid oxy-acid"},
    {NegativeClass::kSpecial, "special"},
}};

struct NameWord {
  NameSlot slot;
  std::string_view word;
};
constexpr std::array<NameWord, 3> kNameWords = {{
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

std::string Joined(std::string_view a, std::string_view b) {
  return std::string(a) + std::string(b);
}

// Reads one note's fields; each step fails with what it expected.
class NoteReader {
 public:
  NoteReader(const IonTables& ions, int line) : ions_(ions), line_(line) {}

  std::optional<Note> Read(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, '|', false);
    if (fields.size() != 4)
      return Fail("expected 4 fields, kind | subject | names | note, found " +
                  std::to_string(fields.size()));
    Note note;
    note.line = line_;
    const std::optional<NoteKind> kind = NoteKindOfKeyword(fields[0]);
    if (!kind)
      return Fail(Joined("expected a kind (invented, nonexistent, misnamed or convention), found '",
                         fields[0]) +
                  "'");
    note.kind = *kind;
    if (!ReadSubject(fields[1], note.subject)) return std::nullopt;
    if (!ReadNames(fields[2], note.names)) return std::nullopt;
    if (fields[3].empty()) return Fail("expected a note after the names, found none");
    note.text = std::string(fields[3]);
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
        Fail(Joined("expected nothing after the state, found '", rest) + "'");
        read = false;
      }
      if (read && form == "compound") read = ReadNegative(rest, p);
      if (read && form == "pairing") read = ReadClass(rest, p);
      if (read && form == "compound" && except != std::string_view::npos) {
        Fail("expected no exceptions to a single compound");
        read = false;
      }
    } else {
      Fail(Joined("expected a subject (ion, positive, compound or pairing), found '", form) + "'");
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
    for (int i = 1; i <= ions_.monoCount + ions_.multiCount; ++i) {
      if (ions_.positive[i].name == name) {
        subject.positiveIndex = i;
        return true;
      }
    }
    Fail(Joined("expected a positive ion of the tables or 'any', found '", name) + "'");
    return false;
  }

  bool ReadState(std::string_view word, CompoundPattern& subject) {
    const auto found = std::find_if(kStateWords.begin(), kStateWords.end(),
                                    [&](const StateWord& s) { return s.word == word; });
    if (found == kStateWords.end()) {
      Fail(Joined("expected a state (single, lower, upper or any), found '", word) + "'");
      return false;
    }
    subject.state = found->state;
    if (subject.positiveIndex == 0 || !subject.state) return true;
    const bool twoStates = subject.positiveIndex > ions_.monoCount;
    if (twoStates != (*subject.state != kSingleState)) {
      Fail(twoStates
               ? "expected the state of a two-state ion (lower or upper), found 'single'"
               : Joined("expected the state of a single-state ion (single), found '", word) + "'");
      return false;
    }
    return true;
  }

  bool ReadNegative(std::string_view name, CompoundPattern& subject) {
    const int last = ions_.classCount[1] + ions_.classCount[2] + ions_.classCount[3] +
                     ions_.classCount[4] + ions_.classCount[5];
    for (int i = 1; i <= last; ++i) {
      if (ions_.negative[i].name == name) {
        subject.negativeIndex = i;
        return true;
      }
    }
    Fail(Joined("expected a negative ion of the tables, found '", name) + "'");
    return false;
  }

  bool ReadClass(std::string_view word, CompoundPattern& subject) {
    const auto found = std::find_if(kClassWords.begin(), kClassWords.end(),
                                    [&](const ClassWord& c) { return c.word == word; });
    if (found == kClassWords.end()) {
      Fail(Joined("expected a negative class (simple, oxy-acid, derivative, acid oxy-acid or "
                  "special), found '",
                  word) +
           "'");
      return false;
    }
    subject.negativeClass = found->negativeClass;
    return true;
  }

  bool ReadNames(std::string_view field, std::vector<NameSlot>& names) {
    if (field == "all") return true;
    for (std::string_view word : Split(field, ',', true)) {
      const auto found = std::find_if(kNameWords.begin(), kNameWords.end(),
                                      [&](const NameWord& n) { return n.word == word; });
      if (found == kNameWords.end()) {
        Fail(Joined("expected 'all' or names (stock, ous-ic, alternate), found '", word) + "'");
        return false;
      }
      names.push_back(found->slot);
    }
    if (names.empty()) Fail("expected 'all' or names (stock, ous-ic, alternate), found none");
    return !names.empty();
  }

  const IonTables& ions_;
  int line_;
};

}  // namespace

std::string_view NoteKindKeyword(NoteKind kind) {
  for (const KindWord& k : kKindWords)
    if (k.kind == kind) return k.keyword;
  return "";
}

std::optional<NoteKind> NoteKindOfKeyword(std::string_view keyword) {
  for (const KindWord& k : kKindWords)
    if (k.keyword == keyword) return k.kind;
  return std::nullopt;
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

}  // namespace iondril
