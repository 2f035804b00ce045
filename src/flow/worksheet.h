// Printable worksheets: questions made by the drill's own generator, in sets
// as the drill makes them, with their answer key, as plain text or as one
// self-contained HTML page. The same options and seed give the same sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

enum class SheetFormat { kText, kHtml };

inline constexpr int kSheetMaxCount = 40;
inline constexpr int kSheetSetSize = kMostQuestions;

// The selections of a sheet, numbered as in the menus.
struct WorksheetOptions {
  int positiveKind = 1;
  int questionType = 1;  // taken as 3 with positiveKind 1, as the menus do
  int negativeKind = 1;
  int mix = 1;
  int count = 10;  // 1 to kSheetMaxCount
  SheetFormat format = SheetFormat::kText;
};

// One question of a sheet and its answers, as the review list records them.
struct WorksheetQuestion {
  QuestionRecord record;  // as the generator left it
  std::string shown;      // the formula (NAME asked) or the name (FORMULA asked)
  std::string first;      // the first answer
  std::string second;     // a second accepted name, or ""
};

// The drill's selections for the options: TYPE 3 with MONO, quiz off.
SelectionSettings WorksheetSettings(const WorksheetOptions& options);

// The sheet's questions from a generator seeded with `seed`, in sets of at
// most kSheetSetSize, each set starting its record afresh.
std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed);

// The whole sheet in the options' format. `utf8`: a text sheet shows
// subscripts with the screen's subscript characters, otherwise plain digits.
std::string MakeWorksheet(const WorksheetOptions& options, const MenuText& menus,
                          const IonTables& ions, std::uint32_t seed, bool utf8);

}  // namespace iondril
