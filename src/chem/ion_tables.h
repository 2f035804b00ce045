// The built-in chemistry: positive and negative ion tables with their sulphur
// spellings and acetate forms, the menu texts and the instruction text, as
// loadIonTables reads them from the built-in data stream.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chem/selection_settings.h"

namespace iondril {

// The oxidation state of a positive ion in a question, which picks its name
// and charge together; it also numbers the slots of the question's names.
enum StateSelector : int {
  kSingleState = 0,  // a single-state ion: `name` and charge[0]
  kLowerState = 1,   // the lower state of a two-state ion: `ousName` and charge[1]
  kUpperState = 2,   // the upper state: `icName` and charge[2]
};

// The other state of a two-state ion: the upper for the lower and the lower
// for the upper.
constexpr StateSelector OtherState(StateSelector state) {
  return static_cast<StateSelector>(3 - state);
}

// The classes of negative ions, in the order the tables store them.
enum class NegativeClass {
  kSimple = 0,
  kOxyAcid = 1,
  kDerivative = 2,  // derivative oxy-acid ions
  kAcidOxyAcid = 3,
  kSpecial = 4,  // special compound ions
};

struct PositiveIon {
  std::string name;     // element or ion name; selector 0
  std::string ousName;  // lower state, OUS/IC method; "" for single-state ions
  std::string icName;   // upper state
  std::string symbol;
  std::array<std::string, 3> charge;  // single state, lower state, upper state (one digit or "")
};

// The ion's name in a state: name, ousName or icName (name for any other value).
std::string& NameInState(PositiveIon& ion, StateSelector state);
const std::string& NameInState(const PositiveIon& ion, StateSelector state);

struct NegativeIon {
  std::string name;
  std::string formula;  // without charge
  std::string charge;   // size of the negative charge, one digit
};

// One alternate spelling: the table entry it belongs to and the other spelling.
struct SulphurSlot {
  int entry = 0;
  std::string text;
};

struct IonTables {
  std::array<PositiveIon, 41> positive;  // entries 1-40; 0 unused
  std::array<NegativeIon, 66> negative;  // entries 1-65; 0 unused and empty
  int monoCount = 0;
  int multiCount = 0;
  int nonmetalTail = 0;
  std::array<int, 6> classCount{};              // [1..5]: class k - 1
  std::array<SulphurSlot, 11> positiveSulphur;  // [1..10]; slot g is name variant g - 1
  std::array<SulphurSlot, 21> negativeSulphur;  // [1..20]
  int acetateEntry = 0;
  std::array<std::string, 3> acetateFormulas;  // [1..2]
};

struct MenuText {
  std::array<std::string, 4> positiveKinds;
  std::array<std::string, 5> questionTypes;
  std::array<std::string, 6> negativeKinds;
  std::array<std::string, 4> mixes;
};

// The menu text of a choice: the line it stands on in its menu.
inline const std::string& ChoiceText(const MenuText& menus, PositiveKind kind) {
  return menus.positiveKinds[MenuLine(kind) - 1];
}
inline const std::string& ChoiceText(const MenuText& menus, QuestionType type) {
  return menus.questionTypes[MenuLine(type) - 1];
}
inline const std::string& ChoiceText(const MenuText& menus, NegativeKind kind) {
  return menus.negativeKinds[MenuLine(kind) - 1];
}
inline const std::string& ChoiceText(const MenuText& menus, Mix mix) {
  return menus.mixes[MenuLine(mix) - 1];
}

inline constexpr int kInstructionWidth = 44;

struct InstructionLines {
  std::array<std::string, 201> lines;  // each exactly 44 characters
  int instructionCount = 0;            // lines before the "end" line
};

struct LoadedData {
  InstructionLines instructions;
  MenuText menus;
  IonTables ions;
};

// What reading or checking the data found wrong, as a value: nothing
// (IsOk), or what is wrong and the line it stands on (0 when it stands on
// none): a line of the stream, or of a text of its own that it names (the
// chemistry notes' file).
class [[nodiscard]] LoadStatus {
 public:
  static LoadStatus Ok() { return LoadStatus(); }
  static LoadStatus Fault(int line, std::string message);
  // A fault on line `line` of the text read from the file `file`.
  static LoadStatus FaultIn(std::string file, int line, std::string message);

  bool IsOk() const { return message_.empty(); }
  // The text's file; "" for the stream.
  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Message() const { return message_; }
  // "line 12: " and the message (after the file's name when it has one), or
  // the message alone when it stands on no line.
  std::string Text() const;

 private:
  std::string file_;
  int line_ = 0;
  std::string message_;
};

// One item of a data stream and the line it stands on (from 1).
struct StreamItem {
  std::string text;
  int line = 0;
};

// The items of a stream in order, as its form makes them (ion_tables.txt).
std::vector<StreamItem> StreamItems(std::string_view stream);

// The other spelling of a sulfur name: the name with "sulf" written "sulph",
// or the name itself when it holds no "sulf" ("thiocyanate").
std::string SulphurSpelling(const std::string& name);

// Reads the built-in stream. In font mode the two formula lines of the
// instructions are replaced by their font forms and their subscript lines
// blanked. A stream that does not hold what its place asks for stops the
// reading at that item; the status says where and what was expected, and
// `data` is then not to be used.
LoadStatus loadIonTables(bool fontSubscripts, LoadedData& data);

// Reads a given stream the same way (for tests of the reader itself).
LoadStatus LoadIonTablesFrom(std::string_view stream, bool fontSubscripts, LoadedData& data);

}  // namespace iondril
