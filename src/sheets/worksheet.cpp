#include "sheets/worksheet.h"

#include "sheets/printed_sheet.h"
#include "sheets/quiz_export.h"

namespace iondril {

std::string MakeWorksheet(const WorksheetOptions& options, const IonTables& ions,
                          std::uint32_t seed, bool utf8) {
  const Worksheet sheet = MakeWorksheetVersions(options, ions, seed);
  switch (options.format) {
    case SheetFormat::kHtml:
      return HtmlSheet(sheet);
    case SheetFormat::kMoodle:
      return MoodleQuiz(sheet);
    case SheetFormat::kGift:
      return GiftQuiz(sheet);
    case SheetFormat::kQti:
      return QtiPackage(sheet);
    case SheetFormat::kBlackboard:
      return BlackboardQuiz(sheet);
    case SheetFormat::kText:
      return TextSheet(sheet, utf8);
  }
  return TextSheet(sheet, utf8);  // not reached: the switch names every format
}

}  // namespace iondril
