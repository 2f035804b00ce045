// What a worksheet or a quiz for a learning platform is made of: its options,
// and its questions made by the drill's own generator, in sets as the drill
// makes them, with every answer the drill accepts, in one to four versions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/chemistry_notes.h"
#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"
#include "judge/accepted_answers.h"

namespace iondril {

enum class SheetFormat {
  kText,        // plain text, 80 columns
  kHtml,        // one page to print
  kMoodle,      // Moodle XML
  kGift,        // Moodle's GIFT text
  kQti,         // an IMS QTI 2.1 package (a zip)
  kBlackboard,  // Blackboard's tab-separated question upload
};

// A choice by the name an option takes for it.
template <class Value>
struct NamedChoice {
  const char* name;
  Value value;
};

// The name of `value` in its table ("" when it has none).
template <class Value, size_t N>
constexpr const char* ChoiceName(const NamedChoice<Value> (&table)[N], Value value) {
  for (const NamedChoice<Value>& choice : table)
    if (choice.value == value) return choice.name;
  return "";
}

// The choice of this name in the table, if it has one.
template <class Value, size_t N>
std::optional<Value> ChoiceNamed(const NamedChoice<Value> (&table)[N], std::string_view name) {
  for (const NamedChoice<Value>& choice : table)
    if (name == choice.name) return choice.value;
  return std::nullopt;
}

// The formats by the names --format takes, in the order the usage lists them.
inline constexpr NamedChoice<SheetFormat> kSheetFormats[] = {
    {"text", SheetFormat::kText},     {"html", SheetFormat::kHtml},
    {"moodle", SheetFormat::kMoodle}, {"gift", SheetFormat::kGift},
    {"qti", SheetFormat::kQti},       {"blackboard", SheetFormat::kBlackboard},
};

// Whether the format is a quiz for a platform (each question with its
// answers) rather than pages to print.
constexpr bool IsQuizFormat(SheetFormat format) {
  return format != SheetFormat::kText && format != SheetFormat::kHtml;
}

// Which pages a printed sheet holds.
enum class SheetPart {
  kBoth,   // each version's questions, then its key
  kSheet,  // the students' pages only
  kKey,    // the keys only
};
inline constexpr NamedChoice<SheetPart> kSheetParts[] = {
    {"sheet", SheetPart::kSheet}, {"key", SheetPart::kKey}, {"both", SheetPart::kBoth}};

inline constexpr int kSheetMaxCount = 40;
inline constexpr int kSheetSetSize = kMostQuestions;
inline constexpr int kSheetMaxVersions = 4;
// Each version after the first starts from a seed this much above the one before.
inline constexpr std::uint32_t kVersionSeedStep = 1000;

// The selections of a sheet, numbered as in the menus, and its form.
struct WorksheetOptions {
  int positiveKind = 1;
  int questionType = 1;  // taken as 3 with positiveKind 1, as the menus do
  int negativeKind = 1;
  int mix = 1;
  int count = 10;  // 1 to kSheetMaxCount
  SheetFormat format = SheetFormat::kText;
  int versions = 1;  // 1 to kSheetMaxVersions
  SheetPart part = SheetPart::kBoth;
  // Real compounds only: what the sheet leaves out and how it names; empty: none.
  std::shared_ptr<const RealCompounds> realCompounds;
  // The chemistry notes, for the key to mark the answers only the drill's
  // conventions accept; empty: nothing marked.
  std::shared_ptr<const ChemistryNotes> notes;
};

// One question of a sheet and its answers.
struct WorksheetQuestion {
  QuestionRecord record;           // as the generator left it
  std::string shown;               // the formula (NAME asked) or the name (FORMULA asked)
  std::string first;               // the review list's first answer
  std::string second;              // its second accepted name, or ""
  std::vector<KeyAnswer> answers;  // every answer the drill accepts, `first` first
  // What a chemist writes instead, for each note on a convention of the drill
  // that the question follows (its answers marked byConvention, or the name it shows).
  std::vector<std::string> conventionNotes;
  // Whether the question takes the place of the drill's, which asked a
  // compound of the version again: the drill with the seed asks that one here.
  bool replaced = false;
};

// One version: its index (0 for A), its seed and its questions.
struct SheetVersion {
  int index = 0;
  std::uint32_t seed = 0;
  std::vector<WorksheetQuestion> questions;
};

// What a sheet or quiz is made of: its options and selections, the seed given
// and every version.
struct Worksheet {
  WorksheetOptions options;
  SelectionSettings settings;
  std::uint32_t seed = 0;
  std::vector<SheetVersion> versions;
  int setSize = kSheetSetSize;  // the questions of each of its sets (SheetSetSize)
  int compounds = 0;            // the compounds its selections hold (CompoundsHeld)
};

// The drill's selections for the options: TYPE 3 with MONO, quiz off.
SelectionSettings WorksheetSettings(const WorksheetOptions& options);

// The questions of one of the sheet's sets: kSheetSetSize, or as many as the
// selection holds where the settings leave it fewer (the drill's count field
// offers no more).
int SheetSetSize(const SelectionSettings& settings, const IonTables& ions);

// The seed of version `index` (0 for A): the seed given, then kVersionSeedStep
// more for each version after it, counted on from 0 past 4294967295.
std::uint32_t VersionSeed(std::uint32_t seed, int index);

// The compounds the settings' selection can ask: its pairings' formulas, each once.
int CompoundsHeld(const SelectionSettings& settings, const IonTables& ions);

// The sheet's questions as the drill seeded with `seed` asks them, in sets of
// at most kSheetSetSize, each set starting its record afresh; but a question
// whose compound the sheet asked before gives its place to one the sheet asks
// fewer times (none while the selection holds one it does not ask), in the
// same direction and keeping to the set's rules where it can. The rest stay
// the drill's.
std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed);

// The questions that ask a compound (a formula) an earlier question asked.
int RepeatedCompounds(const std::vector<WorksheetQuestion>& questions);

// Every version of the sheet, from the seed given.
Worksheet MakeWorksheetVersions(const WorksheetOptions& options, const IonTables& ions,
                                std::uint32_t seed);

// The command line that makes the same output again.
std::string RemakeCommand(const Worksheet& sheet);

}  // namespace iondril
