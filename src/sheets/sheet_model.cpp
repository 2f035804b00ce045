#include "sheets/sheet_model.h"

#include <algorithm>
#include <map>
#include <set>

#include "chem/names.h"
#include "chem/question_generation.h"
#include "screen/random_source.h"
#include "text/text.h"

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

// A prepared question as a sheet holds it: its text, every answer and the
// notes on the conventions it follows.
WorksheetQuestion SheetQuestion(const QuestionRecord& q, const SetLedger& ledger,
                                const SelectionSettings& settings, const IonTables& ions,
                                const ChemistryNotes* notes) {
  WorksheetQuestion w{q,
                      ledger.questionText[ledger.asked],
                      ledger.firstAnswer[ledger.asked],
                      ledger.secondAnswer[ledger.asked],
                      AcceptedAnswers(q, ions, settings.questionType),
                      {}};
  if (notes != nullptr) MarkConventions(w, *notes, ions, settings.realCompounds != nullptr);
  return w;
}

// The questions as the drill seeded with `seed` asks them, set after set.
std::vector<WorksheetQuestion> DrillQuestions(const WorksheetOptions& options,
                                              const SelectionSettings& settings,
                                              const IonTables& ions, std::uint32_t seed) {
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
    questions.push_back(SheetQuestion(q, ledger, settings, ions, options.notes.get()));
  }
  return questions;
}

// Every compound of the selection, one record for each pairing, its formula built.
std::vector<QuestionRecord> SelectionCompounds(const SelectionSettings& settings,
                                               const IonTables& ions) {
  std::vector<QuestionRecord> compounds;
  for (const DrawnPair& pair : DrawablePairs(ions, settings)) {
    compounds.emplace_back();
    TakePair(compounds.back(), pair, ions);
  }
  return compounds;
}

// Whether the generator keeps `after` from following `before` in a set: the
// negative ion or the positive symbol of `after` is found in the formula of
// `before`.
bool SharesAnIon(const QuestionRecord& before, const QuestionRecord& after, const IonTables& ions) {
  return Contains(before.formula, ions.negative[after.negativeIndex].formula) ||
         Contains(before.formula, ions.positive[after.positiveIndex].symbol);
}

// The questions [first, end) of the set that holds question `at`.
struct SetSpan {
  size_t first = 0;
  size_t end = 0;
};
SetSpan SetOf(const std::vector<WorksheetQuestion>& questions, size_t at) {
  SetSpan span{at + 1 - static_cast<size_t>(questions[at].record.number), at + 1};
  while (span.end < questions.size() && questions[span.end].record.number != 1) ++span.end;
  return span;
}

// How well a compound in place of question `at` keeps to the rules of its set
// that the generator keeps: 2, no positive ion in its state twice, no formula
// found in an earlier one, no ion shared with the questions beside it; 1, all
// but the last; 0, neither.
int SetRulesKept(const QuestionRecord& c, const std::vector<WorksheetQuestion>& questions,
                 size_t at, const IonTables& ions) {
  const SetSpan set = SetOf(questions, at);
  for (size_t k = set.first; k < set.end; ++k) {
    if (k == at) continue;
    const QuestionRecord& other = questions[k].record;
    if (other.cationKey == c.cationKey) return 0;
    if (k < at ? Contains(other.formula, c.formula) : Contains(c.formula, other.formula)) return 0;
  }
  if (at > set.first && SharesAnIon(questions[at - 1].record, c, ions)) return 1;
  if (at + 1 < set.end && SharesAnIon(c, questions[at + 1].record, ions)) return 1;
  return 2;
}

// Puts another compound in the place of each question whose compound the
// sheet asked before, where the selection holds one that the sheet asks
// fewer times: counted among the questions before it as the sheet has them,
// and after it as the drill asks them, each once. Among those asked least
// often, one that keeps best to the set's rules, drawn from a random source
// of the sheet's own; the question keeps its direction and its number.
void ReplaceRepeatedCompounds(std::vector<WorksheetQuestion>& questions,
                              const SelectionSettings& settings, const IonTables& ions,
                              std::uint32_t seed, const ChemistryNotes* notes) {
  std::map<std::string, size_t> firstAsked;  // the drill's first question of each formula
  for (size_t i = questions.size(); i-- > 0;) firstAsked[questions[i].record.formula] = i;
  const std::vector<QuestionRecord> compounds = SelectionCompounds(settings, ions);
  std::map<std::string, int> askedBefore;  // the sheet's questions before the current one
  RandomSource source(seed);
  const RandomDraw random = [&source] { return source.Next(); };
  for (size_t at = 0; at < questions.size(); ++at) {
    const int asked = askedBefore[questions[at].record.formula];
    if (asked > 0) {
      const auto uses = [&](const QuestionRecord& c) {
        const auto first = firstAsked.find(c.formula);
        const auto before = askedBefore.find(c.formula);
        return (before == askedBefore.end() ? 0 : before->second) +
               (first != firstAsked.end() && first->second > at ? 1 : 0);
      };
      int least = asked;
      for (const QuestionRecord& c : compounds) least = std::min(least, uses(c));
      if (least < asked) {
        std::vector<const QuestionRecord*> best;
        int kept = -1;
        for (const QuestionRecord& c : compounds) {
          if (uses(c) != least) continue;
          const int rules = SetRulesKept(c, questions, at, ions);
          if (rules > kept) best.clear();
          kept = std::max(kept, rules);
          if (rules == kept) best.push_back(&c);
        }
        const auto pick = static_cast<size_t>(static_cast<double>(best.size()) * random());
        QuestionRecord q = *best[std::min(pick, best.size() - 1)];
        const QuestionRecord& drill = questions[at].record;
        q.number = drill.number;
        q.numberText = drill.numberText;
        q.direction = drill.direction;
        TakeRealNaming(q, settings);
        BuildNames(q, ions);
        SetLedger ledger;
        ledger.asked = q.number;
        if (q.direction == Direction::kNameAsked)
          PrepareNameQuestion(q, ledger, settings, ions);
        else
          PrepareFormulaQuestion(q, ledger, settings, ions, random);
        questions[at] = SheetQuestion(q, ledger, settings, ions, notes);
        questions[at].replaced = true;
      }
    }
    ++askedBefore[questions[at].record.formula];
  }
}

}  // namespace

int CompoundsHeld(const SelectionSettings& settings, const IonTables& ions) {
  std::set<std::string> formulas;
  for (const QuestionRecord& c : SelectionCompounds(settings, ions)) formulas.insert(c.formula);
  return static_cast<int>(formulas.size());
}

std::vector<WorksheetQuestion> MakeWorksheetQuestions(const WorksheetOptions& options,
                                                      const IonTables& ions, std::uint32_t seed) {
  const SelectionSettings settings = WorksheetSettings(options);
  std::vector<WorksheetQuestion> questions = DrillQuestions(options, settings, ions, seed);
  ReplaceRepeatedCompounds(questions, settings, ions, seed, options.notes.get());
  return questions;
}

int RepeatedCompounds(const std::vector<WorksheetQuestion>& questions) {
  std::set<std::string> formulas;
  for (const WorksheetQuestion& w : questions) formulas.insert(w.record.formula);
  return static_cast<int>(questions.size() - formulas.size());
}

Worksheet MakeWorksheetVersions(const WorksheetOptions& options, const IonTables& ions,
                                std::uint32_t seed) {
  Worksheet sheet{options, WorksheetSettings(options), seed, {}, kSheetSetSize, 0};
  sheet.setSize = SheetSetSize(sheet.settings, ions);
  sheet.compounds = CompoundsHeld(sheet.settings, ions);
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
