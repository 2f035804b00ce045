#include "chem/ion_tables.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "data/data_stream.h"
#include "text/text.h"

namespace iondril {

std::string& NameInState(PositiveIon& ion, StateSelector state) {
  return state == kLowerState ? ion.ousName : state == kUpperState ? ion.icName : ion.name;
}
const std::string& NameInState(const PositiveIon& ion, StateSelector state) {
  return NameInState(const_cast<PositiveIon&>(ion), state);
}

namespace {

// The two instruction lines that hold formulas, as the plain text writes them.
constexpr std::string_view kIronSulfateLine = "   formulas such as Fe (SO )  will result.";
constexpr std::string_view kAcetateLine = "   to use CH CO -1; CH COO-1; or C H O -1.";

// The largest entry a table holds, and the most entries a loop reads.
constexpr int kLastPositive = 40;
constexpr int kLastNegative = 65;
constexpr int kLastInstruction = 200;

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Turns every \NNN (exactly three decimal digits, at most 255) into the
// character of that code; any other backslash stays as it is.
std::string DecodeEscapes(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 3 < raw.size() && IsDigit(raw[i + 1]) && IsDigit(raw[i + 2]) &&
        IsDigit(raw[i + 3])) {
      const int code = (raw[i + 1] - '0') * 100 + (raw[i + 2] - '0') * 10 + (raw[i + 3] - '0');
      if (code <= 255) {
        out += static_cast<char>(static_cast<unsigned char>(code));
        i += 3;
        continue;
      }
    }
    out += raw[i];
  }
  return out;
}

// Appends the items of one stream line to `items`.
void SplitLine(std::string_view line, std::vector<std::string>& items) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) close = line.size();
      items.push_back(DecodeEscapes(line.substr(pos + 1, close - pos - 1)));
      comma = line.find(',', close);
    } else {
      comma = line.find(',', pos);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      items.push_back(DecodeEscapes(TrimBlanks(line.substr(pos, end - pos))));
    }
    if (comma == std::string_view::npos) return;
    pos = comma + 1;
  }
}

// Hands out the items of the stream in order; past its end every item is "".
class ItemReader {
 public:
  explicit ItemReader(std::string_view stream) {
    while (!stream.empty()) {
      const std::size_t end = stream.find('\n');
      const std::string_view line = stream.substr(0, end);
      if (!line.empty() && line.front() != '#') SplitLine(line, items_);
      if (end == std::string_view::npos) break;
      stream.remove_prefix(end + 1);
    }
  }

  std::string Next() { return next_ < items_.size() ? items_[next_++] : std::string(); }

  // The next item as a whole number; 0 when it is not one.
  int NextNumber() {
    const std::string text = Next();
    const std::string_view digits = TrimBlanks(text);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
  }

 private:
  std::vector<std::string> items_;
  std::size_t next_ = 0;
};

std::string InstructionText(std::string text) {
  if (text.size() < static_cast<std::size_t>(kInstructionWidth))
    text.resize(kInstructionWidth, ' ');
  return text;
}

// Reads the instruction lines up to the "end" line, then the two font-mode
// lines stored behind it.
void ReadInstructions(ItemReader& in, InstructionLines& out) {
  for (std::string& line : out.lines) line = InstructionText("");
  int e = 0;
  for (; e <= kLastInstruction; ++e) {
    out.lines[e] = InstructionText(in.Next());
    if (TrimTrailingBlanks(out.lines[e]) == "end") break;
  }
  if (e > kLastInstruction) e = kLastInstruction;
  out.instructionCount = e;
  for (int k = 1; k <= 2; ++k) {
    std::string form = InstructionText(in.Next());
    if (e + k <= kLastInstruction) out.lines[e + k] = std::move(form);
  }
}

// Font mode only: swaps the plain formula line for its font-mode version and
// blanks the two-line subscripts below it, which the font codes make redundant.
void PlaceFontForm(InstructionLines& out, std::string_view plainLine, int formEntry) {
  if (formEntry > kLastInstruction) return;
  for (int j = 0; j < out.instructionCount; ++j) {
    if (TrimTrailingBlanks(out.lines[j]) != plainLine) continue;
    out.lines[j] = out.lines[formEntry];
    if (j + 1 <= kLastInstruction) out.lines[j + 1] = InstructionText("");
    return;
  }
}

template <std::size_t N>
void ReadList(ItemReader& in, std::array<std::string, N>& list) {
  for (std::string& text : list) text = in.Next();
}

// Reads the single-state positive ions until their "end" entry.
void ReadSingleStateIons(ItemReader& in, IonTables& t) {
  for (int i = 1; i <= 50 && i <= kLastPositive; ++i) {
    PositiveIon& ion = t.positive[i];
    ion.name = in.Next();
    ion.symbol = in.Next();
    ion.charge[0] = in.Next();
    t.monoCount = i;
    if (ion.name == "end") {
      t.monoCount = i - 1;
      return;
    }
  }
}

// Reads the multi-state positive ions into the slots after the single-state
// ones (overwriting their "end" entry); the sulfur entry is followed by its
// three sulphur spellings, and the closing "end" entry by the non-metal count.
void ReadMultiStateIons(ItemReader& in, IonTables& t) {
  for (int i = t.monoCount + 1, n = 0; n < 51 && i <= kLastPositive; ++i, ++n) {
    PositiveIon& ion = t.positive[i];
    ion.name = in.Next();
    ion.ousName = in.Next();
    ion.icName = in.Next();
    ion.symbol = in.Next();
    ion.charge[1] = in.Next();
    ion.charge[2] = in.Next();
    if (ion.symbol == "S") {
      for (int g = 1; g <= 3; ++g) t.positiveSulphur[g] = {i, in.Next()};
    }
    if (ion.name == "end") {
      t.multiCount = i - t.monoCount - 1;
      t.nonmetalTail = in.NextNumber();
      return;
    }
  }
}

bool CharacterIs(const std::string& text, std::size_t place, char ch) {
  return text.size() > place && text[place] == ch;
}

// The sulphur test of class k (1 simple to 5 special); `second` is the special
// class's second test.
bool HasSulphurSpelling(int k, const std::string& formula, bool second) {
  switch (k) {
    case 1:
      return formula == "S";
    case 2:
    case 3:
      return CharacterIs(formula, 0, 'S');
    case 4:
      return CharacterIs(formula, 1, 'S');
    default:
      return CharacterIs(formula, second ? 1 : 0, 'S');
  }
}

// Takes the next free negative sulphur slot for entry i (the item is read even
// when no slot is left, so the stream stays in step).
void TakeSulphurSlot(ItemReader& in, IonTables& t, int& nextSlot, int i) {
  std::string text = in.Next();
  if (nextSlot >= static_cast<int>(t.negativeSulphur.size())) return;
  t.negativeSulphur[nextSlot++] = {i, std::move(text)};
}

// Reads the five negative classes one after another, each overwriting the
// "end" entry of the class before; the acetate entry carries its two other
// forms, and each entry that holds sulfur its sulphur spellings.
void ReadNegativeIons(ItemReader& in, IonTables& t) {
  int start = 1;
  int earlier = 0;
  int nextSlot = 1;
  for (int k = 1; k <= 5; ++k) {
    const int limit = k == 1 ? 50 : 51;
    for (int i = start, n = 0; n < limit && i <= kLastNegative; ++i, ++n) {
      NegativeIon& ion = t.negative[i];
      ion.name = in.Next();
      ion.formula = in.Next();
      ion.charge = in.Next();
      if (k == 5 && ion.formula == "CH3CO2") {
        t.acetateEntry = i;
        t.acetateFormulas[1] = in.Next();
        t.acetateFormulas[2] = in.Next();
      }
      if (HasSulphurSpelling(k, ion.formula, false)) TakeSulphurSlot(in, t, nextSlot, i);
      if (k == 5 && HasSulphurSpelling(k, ion.formula, true)) TakeSulphurSlot(in, t, nextSlot, i);
      if (ion.name == "end") {
        t.classCount[k] = i - earlier - 1;
        earlier += t.classCount[k];
        start = i;
        break;
      }
    }
  }
}

}  // namespace

void LoadIonTablesFrom(std::string_view stream, bool fontSubscripts, LoadedData& data) {
  data = LoadedData{};
  ItemReader in(stream);
  InstructionLines& text = data.instructions;
  ReadInstructions(in, text);
  if (fontSubscripts) {
    PlaceFontForm(text, kIronSulfateLine, text.instructionCount + 1);
    PlaceFontForm(text, kAcetateLine, text.instructionCount + 2);
  }
  ReadList(in, data.menus.positiveKinds);
  ReadList(in, data.menus.questionTypes);
  ReadList(in, data.menus.negativeKinds);
  ReadList(in, data.menus.mixes);
  ReadSingleStateIons(in, data.ions);
  ReadMultiStateIons(in, data.ions);
  ReadNegativeIons(in, data.ions);
}

void loadIonTables(bool fontSubscripts, LoadedData& data) {
  LoadIonTablesFrom(BuiltInDataStream(), fontSubscripts, data);
}

}  // namespace iondril
