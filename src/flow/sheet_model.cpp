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
  settings.realCompounds = options.realCompounds;
  return settings;
}

int SheetSetSize(const SelectionSettings& settings, const IonTables& ions) {
  return std::min(kSheetSetSize, MostQuestionsInASet(ions, settings));
}

std::uint32_t VersionSeed(std::uint32_t seed, int index) {
  return seed + static_cast<std::uint32_t>(index) * kVersionSeedStep;
}

namespace {

// Whether the note marks what only the drill takes: a convention of its own,
// or a formula that is not the compound's.
bool MarksDrillOnlyAnswers(const Note& note) {
  return note.kind == NoteKind::kConvention || note.kind == NoteKind::kWrongFormula;
}

// Marks the answers that only a convention of the drill accepts, and keeps
// the line of each such note the question follows: one on the compound, on a
// name among its answers, or on the name a FORMULA question shows. A sheet of
// real compounds only takes the right name of a convention that gives one, so
// that convention is not marked there, nor any name only it takes.
void MarkConventions(WorksheetQuestion& w, const ChemistryNotes& notes, const IonTables& ions,
                     bool real) {
  const QuestionRecord& q = w.record;
  AskableCompound compound;
  compound.positiveIndex = q.positiveIndex;
  compound.state = q.stateSelector;
  compound.negativeIndex = q.negativeIndex;
  compound.negativeClass = HoldingClass(ions, q.negativeIndex);
  const bool nameAsked = q.direction == Direction::kNameAsked;
  const NameSlot shown = q.shownName == 3   ? NameSlot::kAlternate
                         : q.shownName == 0 ? NameSlot::kStock
                                            : NameSlot::kOusIc;
  for (const Note& note : notes.notes) {
    if (!MarksDrillOnlyAnswers(note) || !NoteConcerns(note, compound)) continue;
    if (real && !note.takes.empty()) continue;
    // A formula note is about the formula the question shows or asks: only a
    // formula answer is the drill's own, but a NAME question shows one too.
    const bool formulaNote = note.kind == NoteKind::kWrongFormula;
    bool follows = false;
    if (formulaNote && nameAsked) {
      w.conventionNotes.push_back(note.text);
      continue;
    }
    for (KeyAnswer& answer : w.answers) {
      if (answer.slot == NameSlot::kRealOnly) continue;
      const bool concerned = note.names.empty() || (nameAsked && answer.slot &&
                                                    NoteConcerns(note, compound, *answer.slot));
      if (!concerned) continue;
      answer.byConvention = true;
      follows = true;
    }
    if (!nameAsked && NoteConcerns(note, compound, shown)) follows = true;
    if (follows) w.conventionNotes.push_back(note.text);
  }
}

}  // namespace

std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed) {
  const SelectionSettings settings = WorksheetSettings(options);
  RandomSource source(seed);
  const RandomDraw random = [&source] { return source.Next(); };
  QuestionRecord q;
  SetLedger ledger;
  std::vector<WorksheetQuestion> questions;
  // A set holds ten questions, or as many as the drill's count field offers
  // where the sheet leaves a selection fewer positive ions (real compounds only).
  const int setSize = SheetSetSize(settings, ions);
  int inSet = setSize;  // the questions of the set being drawn; a full set starts the next
  while (static_cast<int>(questions.size()) < options.count) {
    if (inSet == setSize) {
      StartSetRecord(ledger, q);
      inSet = 0;
    }
    NumberNextQuestion(ledger, q);
    if (!GenerateQuestion(q, ledger, settings, ions, random)) {
      // A set that cannot go on ends early; one that cannot start ends the sheet.
      if (inSet == 0) break;
      inSet = setSize;
      continue;
    }
    ++inSet;
    PrepareQuestion(q, ledger, settings, ions, random);
    questions.push_back({q,
                         ledger.questionText[ledger.asked],
                         ledger.firstAnswer[ledger.asked],
                         ledger.secondAnswer[ledger.asked],
                         AcceptedAnswers(q, ions, settings.questionType),
                         {}});
    if (options.notes != nullptr)
      MarkConventions(questions.back(), *options.notes, ions, options.realCompounds != nullptr);
  }
  return questions;
}

Worksheet MakeWorksheetVersions(const WorksheetOptions& options, const IonTables& ions,
                                std::uint32_t seed) {
  Worksheet sheet{options, WorksheetSettings(options), seed, {}, kSheetSetSize};
  sheet.setSize = SheetSetSize(sheet.settings, ions);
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
  if (o.realCompounds != nullptr) command += " --real";
  if (o.part != SheetPart::kBoth)
    command += std::string(" --part ") + ChoiceName(kSheetParts, o.part);
  if (o.format != SheetFormat::kText)
    command += std::string(" --format ") + ChoiceName(kSheetFormats, o.format);
  return command;
}

}  // namespace iondril
