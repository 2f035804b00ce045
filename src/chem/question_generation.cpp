#include "chem/question_generation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chem/draw_rules.h"
#include "chem/formula.h"
#include "chem/names.h"
#include "chem/real_compounds.h"
#include "text/text.h"

namespace iondril {

namespace {

// INT: the largest integer not above x.
int Int(double x) {
  return static_cast<int>(std::floor(x));
}

// A value of the range: a range of one value is taken without a draw.
int DrawIn(const DrawRange& range, const RandomDraw& random) {
  return range.Size() == 1 ? range.first : range.Pick(random());
}

// Draw A: the negative class, the oxidation state and the positive ion.
void DrawPositiveIon(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ++ledger.draws;
  const NegativeKind kind = settings.negativeKind;
  q.negativeClass = static_cast<NegativeClass>(DrawIn(DrawnClasses(kind), random));
  q.stateSelector = static_cast<StateSelector>(DrawIn(DrawnStates(settings.positiveKind), random));
  q.positiveIndex = DrawnPositiveIons(ions, kind, q.negativeClass, q.stateSelector).Pick(random());
  if (AmmoniumHasOwnChance(kind) && random() < kAmmoniumChance) {
    q.stateSelector = kSingleState;
    q.positiveIndex = AmmoniumEntry(ions);
  }
  if (q.positiveIndex == AmmoniumEntry(ions)) {
    q.stateSelector = kSingleState;
    q.negativeClass = static_cast<NegativeClass>(kAmmoniumClasses.Pick(random()));
  }
}

// Draw B: the negative ion of the class.
void DrawNegativeIon(QuestionRecord& q, SetLedger& ledger, const IonTables& ions,
                     const RandomDraw& random) {
  ++ledger.draws;
  q.negativeIndex = DrawnNegativeIons(ions, q.negativeClass).Pick(random());
}

enum class Redraw { kNone, kPositive, kNegative };

// Whether draw B can give the positive ion of draw A a negative ion that the
// rules do not refuse and the run does not leave out.
bool AnyNegativeLeft(const QuestionRecord& q, const SelectionSettings& settings,
                     const IonTables& ions) {
  const DrawRange negatives = DrawnNegativeIons(ions, q.negativeClass);
  for (int n = negatives.first; n <= negatives.last; ++n) {
    if (!RefusesPairing(ions.positive[q.positiveIndex], ions.negative[n]) &&
        !LeavesOut(settings, q.positiveIndex, q.stateSelector, n))
      return true;
  }
  return false;
}

// The checks on a drawn pair, in their order: which draw must be made again.
Redraw CheckPair(QuestionRecord& q, const SetLedger& ledger, const SelectionSettings& settings,
                 const IonTables& ions) {
  const PositiveIon& positive = ions.positive[q.positiveIndex];
  const NegativeIon& negative = ions.negative[q.negativeIndex];
  const std::string& symbol = positive.symbol;
  const std::string& negativeFormula = negative.formula;
  if (RefusesPairing(positive, negative)) return Redraw::kNegative;
  if (LeavesOut(settings, q.positiveIndex, q.stateSelector, q.negativeIndex))
    return Redraw::kNegative;
  if (Contains(q.formula, negativeFormula)) return Redraw::kNegative;
  if (Contains(ledger.anionsUsed, negativeFormula) && q.anionRetryArmed) {
    q.anionRetryArmed = false;
    return Redraw::kNegative;
  }
  if (Contains(q.formula, symbol)) return Redraw::kPositive;
  if (Contains(ledger.cationsUsed, q.cationKey)) return Redraw::kPositive;
  return Redraw::kNone;
}

}  // namespace

void TakePair(QuestionRecord& q, const DrawnPair& pair, const IonTables& ions) {
  q.negativeClass = pair.negativeClass;
  q.stateSelector = pair.state;
  q.positiveIndex = pair.positive;
  q.negativeIndex = pair.negative;
  const PositiveIon& pos = ions.positive[q.positiveIndex];
  q.cationKey = pos.symbol + pos.charge[q.stateSelector];
  BuildFormula(q, ions);
}

namespace {

// Whether the pairs may share an ion with the question before.
enum class Sharing { kRefused, kAllowed };

// The pairs that pass every check against the set so far, a negative ion used
// before included (the draws allow it at the second try); with kAllowed, the
// checks against the question before are left out.
std::vector<DrawnPair> AllowedPairs(const QuestionRecord& q, const SetLedger& ledger,
                                    const SelectionSettings& settings, const IonTables& ions,
                                    Sharing sharing) {
  std::vector<DrawnPair> allowed;
  QuestionRecord candidate = q;
  for (const DrawnPair& pair : DrawablePairs(ions, settings)) {
    const std::string& symbol = ions.positive[pair.positive].symbol;
    if (sharing == Sharing::kRefused &&
        (Contains(q.formula, ions.negative[pair.negative].formula) || Contains(q.formula, symbol)))
      continue;
    TakePair(candidate, pair, ions);
    if (Contains(ledger.cationsUsed, candidate.cationKey) ||
        Contains(ledger.formulasUsed, candidate.formula))
      continue;
    allowed.push_back(pair);
  }
  return allowed;
}

// Draws pairs until one passes the checks and gives a formula not used in the
// set. After kMostDrawsPerQuestion draws it takes one of the allowed pairs at
// random instead; false when none is left. A run that leaves pairings out
// can be left only pairs that share an ion with the question before: it takes
// one of those rather than end the set short of the positive ions it has left.
bool DrawPair(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
              const IonTables& ions, const RandomDraw& random) {
  const long lastDraw = ledger.draws + kMostDrawsPerQuestion;
  while (ledger.draws < lastDraw) {
    DrawPositiveIon(q, ledger, settings, ions, random);
    // A run that leaves pairings out draws A again when it left out all of its ion's.
    if (settings.realCompounds != nullptr && !AnyNegativeLeft(q, settings, ions)) continue;
    const PositiveIon& pos = ions.positive[q.positiveIndex];
    Redraw redraw;
    do {
      DrawNegativeIon(q, ledger, ions, random);
      q.cationKey = pos.symbol + pos.charge[q.stateSelector];
      redraw = CheckPair(q, ledger, settings, ions);
    } while (redraw == Redraw::kNegative && ledger.draws < lastDraw);
    if (redraw != Redraw::kNone) continue;
    BuildFormula(q, ions);
    if (!Contains(ledger.formulasUsed, q.formula)) return true;
  }
  std::vector<DrawnPair> allowed = AllowedPairs(q, ledger, settings, ions, Sharing::kRefused);
  if (allowed.empty() && settings.realCompounds != nullptr)
    allowed = AllowedPairs(q, ledger, settings, ions, Sharing::kAllowed);
  if (allowed.empty()) return false;
  const int pick = Int(static_cast<double>(allowed.size()) * random());
  TakePair(q, allowed[std::min(static_cast<std::size_t>(pick), allowed.size() - 1)], ions);
  return true;
}

// The selection as the fault messages name it, by its menu texts.
std::string SelectionText(const MenuText& menus, PositiveKind positive, NegativeKind negative) {
  return "\"" + ChoiceText(menus, positive) + "\" with \"" + ChoiceText(menus, negative) + "\"";
}

constexpr const char* kClassNames[] = {"simple", "oxy-acid", "derivative oxy-acid", "acid oxy-acid",
                                       "special compound"};

// Faults when a draw of the selection has no entry to pick from.
LoadStatus CheckDrawRanges(const IonTables& ions, const MenuText& menus, PositiveKind positive,
                           NegativeKind kind) {
  const DrawRange states = DrawnStates(positive);
  for (int k = 0; k <= 4; ++k) {
    const auto c = static_cast<NegativeClass>(k);
    const bool own = DrawnClasses(kind).Holds(k);
    if (!own && !(AmmoniumHasOwnChance(kind) && kAmmoniumClasses.Holds(k))) continue;
    const std::string ions_of = std::string(kClassNames[k]) + " ions";
    if (DrawnNegativeIons(ions, c).Size() < 1) {
      return LoadStatus::Fault(0, "the tables hold no " + ions_of + " to draw for " +
                                      SelectionText(menus, positive, kind));
    }
    if (!own) continue;
    for (StateSelector state : {kSingleState, kLowerState}) {
      if (states.Holds(state) && DrawnPositiveIons(ions, kind, c, state).Size() < 1) {
        return LoadStatus::Fault(0, std::string("the tables leave no ") +
                                        (state == kSingleState ? "single-state" : "two-state") +
                                        " positive ion to draw with the " + ions_of + " for " +
                                        SelectionText(menus, positive, kind));
      }
    }
  }
  return LoadStatus::Ok();
}

// A name a FORMULA question of the TYPE may show that real compounds only
// does not withhold: the Stock name, the state's OUS/IC name, then the
// alternate (the first for a compound whose every such name is withheld,
// which the run never asks in that TYPE).
int ShowableName(const QuestionRecord& q, QuestionType type, bool hydrogen) {
  const bool multiState = HasTwoStates(q);
  const int state = q.stateSelector;
  const bool alternate =
      !q.names[3].empty() &&
      (hydrogen || (type != QuestionType::kStockOnly && type != QuestionType::kOusIcOnly));
  if ((AcceptsStockName(type) || !multiState) && !q.real.withheld[0]) return 0;
  if (multiState && AcceptsOusIcName(type) && !q.real.withheld[state]) return state;
  if (alternate && !q.real.withheld[3]) return 3;
  return 0;
}

}  // namespace

void StartSetRecord(SetLedger& ledger, QuestionRecord& q) {
  ledger.asked = 0;
  ledger.totalMarks = 0;
  ledger.f1Pinned = false;
  ledger.formulasUsed.clear();
  ledger.anionsUsed.clear();
  ledger.cationsUsed.clear();
  ledger.draws = 0;
  // With this empty, the first question of a set is not compared with the last one of the set
  // before.
  q.formula.clear();
}

void NumberNextQuestion(SetLedger& ledger, QuestionRecord& q) {
  ledger.asked += 1;
  q.number = ledger.asked;
  q.numberText = std::to_string(q.number);
}

bool GenerateQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                      const IonTables& ions, const RandomDraw& random) {
  q.anionRetryArmed = true;
  if (!DrawPair(q, ledger, settings, ions, random)) return false;
  ledger.formulasUsed += q.formula;
  ledger.cationsUsed += q.cationKey;
  ledger.anionsUsed += ions.negative[q.negativeIndex].formula;
  TakeRealNaming(q, settings);
  BuildNames(q, ions);
  return true;
}

void TakeRealNaming(QuestionRecord& q, const SelectionSettings& settings) {
  q.real =
      settings.realCompounds == nullptr
          ? RealNaming{}
          : settings.realCompounds->NamingOf(q.positiveIndex, q.stateSelector, q.negativeIndex);
}

namespace {

// The positive ions in their states among the pairs (their cationKeys, which
// two entries could share): the most questions of a set.
int DistinctCationKeys(const IonTables& ions, const std::vector<DrawnPair>& pairs) {
  constexpr int kStates = 3;  // the single, lower and upper selectors
  std::vector<bool> drawn(ions.positive.size() * kStates);
  std::set<std::string> cationKeys;
  for (const DrawnPair& pair : pairs) {
    const std::size_t entry = static_cast<std::size_t>(pair.positive * kStates + pair.state);
    if (drawn[entry]) continue;
    drawn[entry] = true;
    const PositiveIon& pos = ions.positive[pair.positive];
    cationKeys.insert(pos.symbol + pos.charge[pair.state]);
  }
  return static_cast<int>(cationKeys.size());
}

}  // namespace

int MostQuestionsInASet(const IonTables& ions, PositiveKind positive, NegativeKind negative) {
  return DistinctCationKeys(ions, DrawablePairs(ions, positive, negative));
}

int MostQuestionsInASet(const IonTables& ions, const SelectionSettings& settings) {
  return DistinctCationKeys(ions, DrawablePairs(ions, settings));
}

LoadStatus CheckSelections(const IonTables& ions, const MenuText& menus) {
  const int m = ions.monoCount;
  if (m < 2 || ions.positive[1].symbol != "H" || ions.positive[m].symbol != "NH4") {
    return LoadStatus::Fault(0,
                             "the single-state positive ions must begin with hydrogen (H) and "
                             "end with ammonium (NH4), which the draws treat apart");
  }
  for (PositiveKind positive :
       {PositiveKind::kSingleState, PositiveKind::kTwoState, PositiveKind::kBoth}) {
    for (int line = MenuLine(NegativeKind::kSimple); line <= MenuLine(NegativeKind::kAll); ++line) {
      const NegativeKind negative = OnMenuLine<NegativeKind>(line);
      if (LoadStatus status = CheckDrawRanges(ions, menus, positive, negative); !status.IsOk())
        return status;
      const int most = MostQuestionsInASet(ions, positive, negative);
      if (most < kMostQuestions) {
        return LoadStatus::Fault(
            0, "the tables leave " + std::to_string(most) + " positive ions in their states for " +
                   SelectionText(menus, positive, negative) + ", too few for a set of " +
                   std::to_string(kMostQuestions) + " questions (no ion returns in a set)");
      }
    }
  }
  return LoadStatus::Ok();
}

void ChooseDirection(QuestionRecord& q, const SelectionSettings& settings,
                     const RandomDraw& random) {
  switch (settings.mix) {
    case Mix::kFormulasToNames:
      q.direction = Direction::kNameAsked;
      break;
    case Mix::kNamesToFormulas:
      q.direction = Direction::kFormulaAsked;
      break;
    case Mix::kBoth:
    default:
      q.direction = Int(2 * random() + 1) == 1 ? Direction::kNameAsked : Direction::kFormulaAsked;
  }
}

void PrepareNameQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                         const IonTables& ions) {
  const QuestionType type = settings.questionType;
  FillAcceptedNames(q, ions, type);
  q.shownName = 0;
  if (ShowsOusIcName(type) && HasTwoStates(q)) q.shownName = q.stateSelector;
  ledger.questionText[ledger.asked] = q.formula;
  // This reads q.accepted, so it has to follow FillAcceptedNames.
  RecordNameAnswers(q, ledger, ions);
}

void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random) {
  const QuestionType type = settings.questionType;
  const bool multiState = HasTwoStates(q);
  q.shownName = 0;
  if (type == QuestionType::kBoth && multiState && random() > 0.5) q.shownName = q.stateSelector;
  if (ShowsOusIcName(type) && multiState) q.shownName = q.stateSelector;
  const bool hydrogen = ions.positive[q.positiveIndex].symbol == "H";
  if (!q.names[3].empty()) {
    const double r = random();
    if (r < 0.5 && (type == QuestionType::kBoth || hydrogen)) q.shownName = 3;
  }
  if (q.real.withheld[q.shownName]) q.shownName = ShowableName(q, type, hydrogen);
  q.accepted[q.shownName] = q.formula;
  ledger.questionText[ledger.asked] = q.names[q.shownName];
  ledger.firstAnswer[ledger.asked] = q.formula;
  ledger.secondAnswer[ledger.asked] = "";
}

void PrepareQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ChooseDirection(q, settings, random);
  if (q.direction == Direction::kNameAsked)
    PrepareNameQuestion(q, ledger, settings, ions);
  else
    PrepareFormulaQuestion(q, ledger, settings, ions, random);
}

}  // namespace iondril
