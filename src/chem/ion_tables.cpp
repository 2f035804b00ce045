#include "chem/ion_tables.h"

#include <charconv>
#include <cstddef>
#include <memory>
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

LoadStatus LoadStatus::Fault(int line, std::string message) {
  LoadStatus status;
  status.line_ = line;
  status.message_ = message.empty() ? "a fault" : std::move(message);
  return status;
}

LoadStatus LoadStatus::FaultIn(std::string file, int line, std::string message) {
  LoadStatus status = Fault(line, std::move(message));
  status.file_ = std::move(file);
  return status;
}

std::string LoadStatus::Text() const {
  const std::string where = file_.empty() ? "" : file_ + " ";
  return line_ > 0 ? where + "line " + std::to_string(line_) + ": " + message_ : message_;
}

std::string SulphurSpelling(const std::string& name) {
  std::string spelt;
  for (std::size_t i = 0; i < name.size(); ++i) {
    spelt += name[i];
    if (name.compare(i, 4, "sulf") == 0) {
      spelt += "ulph";
      i += 3;
    }
  }
  return spelt;
}

namespace {

// The two instruction lines that hold formulas, as the plain text writes them.
constexpr std::string_view kIronSulfateLine = "   formulas such as Fe (SO )  will result.";
constexpr std::string_view kAcetateLine = "   to use CH CO -1; CH COO-1; or C H O -1.";

// The largest entry a table holds; the instruction text's "end" line must
// leave room for the two font forms behind it.
constexpr int kLastPositive = 40;
constexpr int kLastNegative = 65;
constexpr int kLastInstruction = 200;
constexpr int kLastEndLine = kLastInstruction - 2;

// The charges the formulas can be built with.
constexpr int kMostPositiveCharge = 6;
constexpr int kMostNegativeCharge = 4;

constexpr const char* kClassNames[] = {"simple", "oxy-acid", "derivative oxy-acid", "acid oxy-acid",
                                       "special compound"};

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
void SplitLine(std::string_view line, int number, std::vector<StreamItem>& items) {
  std::size_t pos = 0;
  for (;;) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::size_t comma;
    if (pos < line.size() && line[pos] == '"') {
      std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) close = line.size();
      items.push_back({DecodeEscapes(line.substr(pos + 1, close - pos - 1)), number});
      comma = line.find(',', close);
    } else {
      comma = line.find(',', pos);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      items.push_back({DecodeEscapes(TrimBlanks(line.substr(pos, end - pos))), number});
    }
    if (comma == std::string_view::npos) return;
    pos = comma + 1;
  }
}

bool IsSmall(char ch) {
  return ch >= 'a' && ch <= 'z';
}

bool IsCapital(char ch) {
  return ch >= 'A' && ch <= 'Z';
}

// Small letters in words parted by one blank, as a student can type them.
bool IsIonName(const std::string& item) {
  bool fits = !item.empty() && IsSmall(item.front()) && IsSmall(item.back());
  for (std::size_t i = 0; fits && i < item.size(); ++i)
    fits = IsSmall(item[i]) || (item[i] == ' ' && item[i + 1] != ' ');
  return fits;
}

// A symbol or formula without charge: a capital letter, then letters and digits.
bool IsFormula(const std::string& item) {
  bool fits = !item.empty() && IsCapital(item.front());
  for (char ch : item) fits = fits && (IsSmall(ch) || IsCapital(ch) || IsDigit(ch));
  return fits;
}

bool IsChargeUpTo(const std::string& item, int most) {
  return item.size() == 1 && item[0] >= '1' && item[0] - '0' <= most;
}

// What an item must be in its place: the test, and what a fault says was expected.
struct ItemRule {
  bool (*fits)(const std::string& item);
  std::string (*expected)();
};

constexpr ItemRule kAnyItem{[](const std::string&) { return true; },
                            [] { return std::string("an item"); }};
constexpr ItemRule kInstructionLine{
    [](const std::string& item) { return item.size() <= std::size_t{kInstructionWidth}; },
    [] { return "a line of at most " + std::to_string(kInstructionWidth) + " characters"; }};
constexpr ItemRule kMenuLine{[](const std::string& item) { return !TrimBlanks(item).empty(); },
                             [] { return std::string("a menu line"); }};
constexpr ItemRule kIonName{
    IsIonName,
    [] { return std::string("a name in small letters, its words parted by one blank"); }};
constexpr ItemRule kFormula{
    IsFormula,
    [] { return std::string("a symbol or formula: a capital letter, then letters and digits"); }};
constexpr ItemRule kPositiveCharge{
    [](const std::string& item) { return IsChargeUpTo(item, kMostPositiveCharge); },
    [] { return "a charge, one digit from 1 to " + std::to_string(kMostPositiveCharge); }};
constexpr ItemRule kNegativeCharge{
    [](const std::string& item) { return IsChargeUpTo(item, kMostNegativeCharge); },
    [] { return "a charge, one digit from 1 to " + std::to_string(kMostNegativeCharge); }};
constexpr ItemRule kEmptyItem{[](const std::string& item) { return item.empty(); },
                              [] { return std::string("an empty item (\"\") of the end marker"); }};
constexpr ItemRule kWholeNumber{[](const std::string& item) {
                                  bool fits = !item.empty() && item.size() <= 2;
                                  for (char ch : item) fits = fits && IsDigit(ch);
                                  return fits;
                                },
                                [] { return std::string("a whole number"); }};

// Takes the stream's lines one by one, as StreamItems reads them: the items of
// one line at a time, so that the stream is never held as items all at once.
class LineItems {
 public:
  explicit LineItems(std::string_view stream) : rest_(stream) {}

  // The next item, or nothing at the end of the stream.
  const StreamItem* Next() {
    if (!Fill()) return nullptr;
    return &items_[next_++];
  }

  // The next item, left for Next; nothing at the end of the stream.
  const StreamItem* Peek() { return Fill() ? &items_[next_] : nullptr; }

 private:
  // Reads lines until one holds an item not yet taken; false at the end.
  bool Fill() {
    while (next_ == items_.size()) {
      if (rest_.empty()) return false;
      items_.clear();
      next_ = 0;
      const std::size_t end = rest_.find('\n');
      const std::string_view line = rest_.substr(0, end);
      rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
      ++number_;
      if (!line.empty() && line.front() != '#') SplitLine(line, number_, items_);
    }
    return true;
  }

  std::string_view rest_;          // the lines not yet read
  int number_ = 0;                 // of the line read last
  std::vector<StreamItem> items_;  // of the line read last
  std::size_t next_ = 0;
};

// Hands out the items of the stream in order, each checked for its place. The
// first item that does not fit, or a read past the end, stops the reading: the
// fault is kept, and from then on every item is "".
class ItemReader {
 public:
  explicit ItemReader(std::string_view stream) : items_(stream) {}

  bool Ok() const { return status_.IsOk(); }
  const LoadStatus& Status() const { return status_; }

  // The next item, which must pass `rule`; `what` names it in a fault.
  std::string Next(const std::string& what, const ItemRule& rule = kAnyItem) {
    if (!Ok()) return "";
    const StreamItem* item = items_.Next();
    if (item == nullptr) {
      Fail(LastLine(), what + ": expected " + rule.expected() + ", found the end of the data");
      return "";
    }
    lastLine_ = item->line;
    if (!rule.fits(item->text)) {
      Fail(item->line, what + ": expected " + rule.expected() + ", found \"" + item->text + "\"");
      return "";
    }
    return item->text;
  }

  // The next item as a whole number.
  int NextNumber(const std::string& what) {
    const std::string text = Next(what, kWholeNumber);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  // A fault found by the loader itself, on the line of the item read last.
  void Fail(const std::string& message) { Fail(LastLine(), message); }

  // Faults when items are left after the last part of the stream.
  void ExpectEnd() {
    if (!Ok()) return;
    if (const StreamItem* item = items_.Peek()) {
      Fail(item->line,
           "expected the end of the data after the last end marker, found \"" + item->text + "\"");
    }
  }

 private:
  // The line of the item read last (0 before the first).
  int LastLine() const { return lastLine_; }

  void Fail(int line, std::string message) {
    if (Ok()) status_ = LoadStatus::Fault(line, std::move(message));
  }

  LineItems items_;
  int lastLine_ = 0;
  LoadStatus status_ = LoadStatus::Ok();
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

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
  for (; e <= kLastEndLine; ++e) {
    out.lines[e] =
        InstructionText(in.Next("instruction line " + std::to_string(e + 1), kInstructionLine));
    if (!in.Ok()) return;
    if (TrimTrailingBlanks(out.lines[e]) == "end") break;
  }
  if (e > kLastEndLine) {
    in.Fail("the instruction text holds more than " + std::to_string(kLastEndLine) +
            " lines: expected its end line \"end\" by then");
    return;
  }
  out.instructionCount = e;
  for (int k = 1; k <= 2; ++k) {
    out.lines[e + k] = InstructionText(
        in.Next("font form " + std::to_string(k) + " of the instructions", kInstructionLine));
  }
}

// Font mode only: swaps the plain formula line for its font-mode version and
// blanks the two-line subscripts below it, which the font codes make redundant.
void PlaceFontForm(InstructionLines& out, std::string_view plainLine, int formEntry) {
  for (int j = 0; j < out.instructionCount; ++j) {
    if (TrimTrailingBlanks(out.lines[j]) != plainLine) continue;
    out.lines[j] = out.lines[formEntry];
    out.lines[j + 1] = InstructionText("");
    return;
  }
}

template <std::size_t N>
void ReadList(ItemReader& in, const std::string& what, std::array<std::string, N>& list) {
  for (std::size_t k = 0; k < N; ++k)
    list[k] = in.Next(what + " line " + std::to_string(k + 1), kMenuLine);
}

// Reads the remaining items of an end marker whose name has been read: all empty.
void ReadEndMarker(ItemReader& in, const std::string& table, int fields) {
  for (int f = 1; f < fields; ++f) in.Next("the end marker of the " + table, kEmptyItem);
}

// Room for one more entry (and its end marker) in a table whose last entry is `last`.
bool HasRoom(ItemReader& in, int entry, int last, const std::string& table) {
  if (entry <= last) return true;
  in.Fail("the " + table + " do not end within entry " + std::to_string(last) +
          ": expected their end marker \"end\"; the table holds " + std::to_string(last - 1) +
          " ions at most");
  return false;
}

// The name of an entry, or its table's end marker.
std::string EntryName(ItemReader& in, const std::string& table) {
  return in.Next("the name of the next of the " + table + " (or their end marker \"end\")",
                 kIonName);
}

// Reads the single-state positive ions until their "end" entry.
void ReadSingleStateIons(ItemReader& in, IonTables& t) {
  const std::string table = "single-state positive ions";
  for (int i = 1; HasRoom(in, i, kLastPositive, table); ++i) {
    PositiveIon& ion = t.positive[i];
    ion.name = EntryName(in, table);
    if (!in.Ok()) return;
    if (ion.name == "end") {
      ReadEndMarker(in, table, 3);
      t.monoCount = i - 1;
      return;
    }
    ion.symbol = in.Next("the symbol of " + ion.name, kFormula);
    ion.charge[0] = in.Next("the charge of " + ion.name, kPositiveCharge);
    if (!in.Ok()) return;
  }
}

// Reads the sulphur spelling of `name` that the sulphur rule asks for after
// `entry` ("silicate (SiO3), an oxy-acid ion whose formula starts with S"):
// it must be the name's other spelling.
std::string ReadSulphurSpelling(ItemReader& in, const std::string& name, const std::string& entry) {
  const std::string what =
      entry + ", is followed by the other spelling of " + name + " (the sulphur rule)";
  const std::string expected = SulphurSpelling(name);
  const std::string text = in.Next(what);
  if (in.Ok() && text != expected) {
    in.Fail(what + ": expected " + Quoted(expected) +
            " (the name with sulf written sulph, or the name itself when it holds no sulf), "
            "found " +
            Quoted(text));
  }
  return text;
}

// The name of an entry whose formula does not call for a sulphur spelling
// must not need one: a "sulf" there would be left out of the respelling.
void ExpectNoSulfur(ItemReader& in, const std::string& name, const std::string& formula) {
  if (in.Ok() && SulphurSpelling(name) != name) {
    in.Fail(name + " (" + formula + ") has sulf in its name, but the sulphur rule does not " +
            "hold for its formula, so no other spelling can follow it");
  }
}

// Takes the next free sulphur slot of `slots` for entry i.
template <std::size_t N>
void TakeSulphurSlot(ItemReader& in, std::array<SulphurSlot, N>& slots, int& nextSlot, int i,
                     std::string text, const std::string& which) {
  if (!in.Ok()) return;
  if (nextSlot >= static_cast<int>(N)) {
    in.Fail("more sulphur spellings of " + which + " than the " + std::to_string(N - 1) +
            " the tables have room for");
    return;
  }
  slots[nextSlot++] = {i, std::move(text)};
}

// Reads the multi-state positive ions into the slots after the single-state
// ones (overwriting their "end" entry); the sulfur entry is followed by its
// three sulphur spellings, and the closing "end" entry by the non-metal count.
void ReadMultiStateIons(ItemReader& in, IonTables& t) {
  const std::string table = "two-state positive ions";
  int nextSlot = 1;
  for (int i = t.monoCount + 1; HasRoom(in, i, kLastPositive, table); ++i) {
    PositiveIon& ion = t.positive[i];
    ion = PositiveIon{};
    ion.name = EntryName(in, table);
    if (!in.Ok()) return;
    if (ion.name == "end") {
      ReadEndMarker(in, table, 6);
      t.multiCount = i - t.monoCount - 1;
      t.nonmetalTail = in.NextNumber("the number of non-metals after the two-state ions");
      if (in.Ok() && t.nonmetalTail > t.multiCount) {
        in.Fail("the number of non-metals (" + std::to_string(t.nonmetalTail) +
                ") is more than there are two-state ions (" + std::to_string(t.multiCount) + ")");
      }
      return;
    }
    ion.ousName = in.Next("the OUS name of " + ion.name, kIonName);
    ion.icName = in.Next("the IC name of " + ion.name, kIonName);
    ion.symbol = in.Next("the symbol of " + ion.name, kFormula);
    ion.charge[1] = in.Next("the lower charge of " + ion.name, kPositiveCharge);
    ion.charge[2] = in.Next("the upper charge of " + ion.name, kPositiveCharge);
    if (ion.symbol == "S") {
      const std::string entry = ion.name + " (S), a two-state positive ion whose symbol is S";
      for (StateSelector state : {kSingleState, kLowerState, kUpperState}) {
        std::string text = ReadSulphurSpelling(in, NameInState(ion, state), entry);
        TakeSulphurSlot(in, t.positiveSulphur, nextSlot, i, std::move(text), "positive ions");
      }
    } else {
      for (StateSelector state : {kSingleState, kLowerState, kUpperState})
        ExpectNoSulfur(in, NameInState(ion, state), ion.symbol);
    }
    if (!in.Ok()) return;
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

// What the sulphur test of class k found, for a fault's message: "an
// oxy-acid ion whose formula starts with S".
std::string SulphurReason(int k, bool second) {
  const std::string ion =
      std::string(k == 2 || k == 4 ? "an " : "a ") + kClassNames[k - 1] + " ion whose formula ";
  if (k == 1) return ion + "is S";
  if (k == 4 || (k == 5 && second)) return ion + "has S second";
  return ion + "starts with S";
}

// Reads the five negative classes one after another, each overwriting the
// "end" entry of the class before; the acetate entry carries its two other
// forms, and each entry that holds sulfur its sulphur spellings.
void ReadNegativeIons(ItemReader& in, IonTables& t) {
  int start = 1;
  int earlier = 0;
  int nextSlot = 1;
  for (int k = 1; k <= 5; ++k) {
    const std::string table = std::string(kClassNames[k - 1]) + " ions";
    for (int i = start; HasRoom(in, i, kLastNegative, table); ++i) {
      NegativeIon& ion = t.negative[i];
      ion = NegativeIon{};
      ion.name = EntryName(in, table);
      if (!in.Ok()) return;
      if (ion.name == "end") {
        ReadEndMarker(in, table, 3);
        t.classCount[k] = i - earlier - 1;
        earlier += t.classCount[k];
        start = i;
        break;
      }
      ion.formula = in.Next("the formula of " + ion.name, kFormula);
      ion.charge = in.Next("the charge of " + ion.name, kNegativeCharge);
      if (k == 5 && ion.formula == "CH3CO2") {
        t.acetateEntry = i;
        t.acetateFormulas[1] = in.Next("the second formula of acetate", kFormula);
        t.acetateFormulas[2] = in.Next("the third formula of acetate", kFormula);
      }
      bool spelt = false;
      for (bool second : {false, true}) {
        if ((second && k != 5) || !HasSulphurSpelling(k, ion.formula, second)) continue;
        std::string text = ReadSulphurSpelling(
            in, ion.name, ion.name + " (" + ion.formula + "), " + SulphurReason(k, second));
        TakeSulphurSlot(in, t.negativeSulphur, nextSlot, i, std::move(text), "negative ions");
        spelt = true;
      }
      if (!spelt) ExpectNoSulfur(in, ion.name, ion.formula);
      if (!in.Ok()) return;
    }
    if (!in.Ok()) return;
  }
}

}  // namespace

std::vector<StreamItem> StreamItems(std::string_view stream) {
  std::vector<StreamItem> items;
  LineItems lines(stream);
  while (const StreamItem* item = lines.Next()) items.push_back(*item);
  return items;
}

LoadStatus LoadIonTablesFrom(std::string_view stream, bool fontSubscripts, LoadedData& data) {
  // Made afresh in its place: a fresh one beside it would take its size
  // again on the stack.
  std::destroy_at(&data);
  std::construct_at(&data);
  ItemReader in(stream);
  InstructionLines& text = data.instructions;
  ReadInstructions(in, text);
  if (in.Ok() && fontSubscripts) {
    PlaceFontForm(text, kIronSulfateLine, text.instructionCount + 1);
    PlaceFontForm(text, kAcetateLine, text.instructionCount + 2);
  }
  ReadList(in, "the KIND of POSITIVE IONS menu", data.menus.positiveKinds);
  ReadList(in, "the TYPE of QUESTION menu", data.menus.questionTypes);
  ReadList(in, "the KIND of NEGATIVE IONS menu", data.menus.negativeKinds);
  ReadList(in, "the MIX of PRACTICE QUESTIONS menu", data.menus.mixes);
  ReadSingleStateIons(in, data.ions);
  ReadMultiStateIons(in, data.ions);
  ReadNegativeIons(in, data.ions);
  in.ExpectEnd();
  return in.Status();
}

LoadStatus loadIonTables(bool fontSubscripts, LoadedData& data) {
  return LoadIonTablesFrom(BuiltInDataStream(), fontSubscripts, data);
}

}  // namespace iondril
