#include "flow/sheet_model.h"

#include <algorithm>

#include "chem/question_generation.h"
#include "screen/random_source.h"

namespace iondril {

SelectionSettings WorksheetSettings(const WorksheetOptions& options) {
  SelectionSettings settings;
  settings.positiveKind = OnMenuLine<PositiveKind>(options.positiveKind);
  settings.questionType = settings.positiveKind == PositiveKind::kSingleState
                              ? QuestionType::kBoth
                              : OnMenuLine<QuestionType>(options.questionType);
  settings.negativeKind = OnMenuLine<NegativeKind>(options.negativeKind);
  settings.mix = OnMenuLine<Mix>(options.mix);
  settings.questionCount = std::min(options.count, kSheetSetSize);
  settings.leftOut = options.leftOut;
  return settings;
}

std::uint32_t VersionSeed(std::uint32_t seed, int index) {
  return seed + static_cast<std::uint32_t>(index) * kVersionSeedStep;
}

std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed) {
  const SelectionSettings settings = WorksheetSettings(options);
  RandomSource source(seed);
  const RandomDraw random = [&source] { return source.Next(); };
  QuestionRecord q;
  SetLedger ledger;
  std::vector<WorksheetQuestion> questions;
  int inSet = kSheetSetSize;  // the questions of the set being drawn; a full set starts the next
  while (static_cast<int>(questions.size()) < options.count) {
    if (inSet == kSheetSetSize) {
      StartSetRecord(ledger, q);
      inSet = 0;
    }
    NumberNextQuestion(ledger, q);
    if (!GenerateQuestion(q, ledger, settings, ions, random)) {
      // A selection left with fewer ions than a set (real compounds only)
      // ends its sets early; a set that cannot start ends the sheet.
      if (inSet == 0) break;
      inSet = kSheetSetSize;
      continue;
    }
    ++inSet;
    PrepareQuestion(q, ledger, settings, ions, random);
    questions.push_back({q, ledger.questionText[ledger.asked], ledger.firstAnswer[ledger.asked],
                         ledger.secondAnswer[ledger.asked],
                         AcceptedAnswers(q, ions, settings.questionType)});
  }
  return questions;
}

Worksheet MakeWorksheetVersions(const WorksheetOptions& options, const IonTables& ions,
                                std::uint32_t seed) {
  Worksheet sheet{options, WorksheetSettings(options), seed, {}};
  for (int v = 0; v < options.versions; ++v) {
    const std::uint32_t versionSeed = VersionSeed(seed, v);
    sheet.versions.push_back({v, versionSeed, MakeWorksheetQuestions(options, ions, versionSeed)});
  }
  return sheet;
}

std::string RemakeCommand(const Worksheet& sheet) {
  const WorksheetOptions& o = sheet.options;
  const SelectionSettings& s = sheet.settings;
  std::string command =
      "iondril --worksheet --positive " + std::to_string(MenuLine(s.positiveKind)) + " --type " +
      std::to_string(MenuLine(s.questionType)) + " --negative " +
      std::to_string(MenuLine(s.negativeKind)) + " --mix " + std::to_string(MenuLine(s.mix)) +
      " --count " + std::to_string(o.count) + " --seed " + std::to_string(sheet.seed);
  if (o.versions != 1) command += " --versions " + std::to_string(o.versions);
  if (o.leftOut != nullptr) command += " --real";
  if (o.part != SheetPart::kBoth)
    command += std::string(" --part ") + ChoiceName(kSheetParts, o.part);
  if (o.format != SheetFormat::kText)
    command += std::string(" --format ") + ChoiceName(kSheetFormats, o.format);
  return command;
}

}  // namespace iondril
