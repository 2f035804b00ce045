#include "chem/question_generation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "chem/formula.h"
#include "chem/names.h"
#include "text/text.h"

namespace iondril {

namespace {

// INT: the largest integer not above x.
int Int(double x) {
  return static_cast<int>(std::floor(x));
}

// The entries a draw picks among with equal chance: `count` of them from
// `first` on. The tables the selection check passes give every draw a count
// of at least 1.
struct DrawRange {
  int first = 1;
  int count = 0;
};

int DrawIn(const DrawRange& range, double r) {
  return Int(range.count * r + range.first);
}

// The classes of negative ions in the order the tables store them.
constexpr NegativeClass kClasses[] = {NegativeClass::kSimple, NegativeClass::kOxyAcid,
                                      NegativeClass::kDerivative, NegativeClass::kAcidOxyAcid,
                                      NegativeClass::kSpecial};

// Whether ammonium, the last single-state ion, may come up: with the special
// ions or all of them. It then also has a draw of its own.
bool AmmoniumKind(NegativeKind kind) {
  return kind == NegativeKind::kSpecial || kind == NegativeKind::kAll;
}

// The positive ions drawn for a state and a class: ammonium stays out unless
// its kind is chosen, the last (non-metal) two-state ions stay out with a
// polyatomic class, and the first single-state and two-state ions (hydrogen,
// copper) with the acid oxy-acid and special ions.
DrawRange PositiveRange(const IonTables& ions, NegativeKind kind, NegativeClass negativeClass,
                        StateSelector state) {
  const int a = AmmoniumKind(kind) ? 0 : 1;
  const int e = negativeClass > NegativeClass::kSimple ? ions.nonmetalTail : 0;
  const int h = negativeClass > NegativeClass::kDerivative ? 1 : 0;
  if (state == kSingleState) return {1 + h, ions.monoCount - a - h};
  return {ions.monoCount + 1 + h, ions.multiCount - e - h};
}

// The negative ions drawn for a class; the derivative class draws from the
// oxy-acid ions too.
DrawRange NegativeRange(const IonTables& ions, NegativeClass negativeClass) {
  const auto& c = ions.classCount;
  switch (negativeClass) {
    case NegativeClass::kSimple:
      return {1, c[1]};
    case NegativeClass::kOxyAcid:
      return {c[1] + 1, c[2]};
    case NegativeClass::kDerivative:
      return {c[1] + 1, c[2] + c[3]};
    case NegativeClass::kAcidOxyAcid:
      return {c[1] + c[2] + c[3] + 1, c[4]};
    case NegativeClass::kSpecial:
      break;
  }
  return {c[1] + c[2] + c[3] + c[4] + 1, c[5]};
}

// Draw A: the negative class, the oxidation state and the positive ion.
void DrawPositiveIon(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                     const IonTables& ions, const RandomDraw& random) {
  ++ledger.draws;
  const int m = ions.monoCount;
  const NegativeKind kind = settings.negativeKind;
  q.negativeClass = static_cast<NegativeClass>(kind == NegativeKind::kAll ? Int(5 * random())
                                                                          : MenuLine(kind) - 1);
  switch (settings.positiveKind) {
    case PositiveKind::kTwoState:
      q.stateSelector = static_cast<StateSelector>(Int(2 * random() + 1));
      break;
    case PositiveKind::kBoth:
      q.stateSelector = static_cast<StateSelector>(Int(3 * random()));
      break;
    case PositiveKind::kSingleState:
    default:
      q.stateSelector = kSingleState;
  }
  q.positiveIndex = DrawIn(PositiveRange(ions, kind, q.negativeClass, q.stateSelector), random());
  if (AmmoniumKind(kind) && random() < 0.05) {
    q.stateSelector = kSingleState;
    q.positiveIndex = m;
  }
  if (q.positiveIndex == m) {
    q.stateSelector = kSingleState;
    q.negativeClass = static_cast<NegativeClass>(Int(4 * random()));
  }
}

// Draw B: the negative ion of the class.
void DrawNegativeIon(QuestionRecord& q, SetLedger& ledger, const IonTables& ions,
                     const RandomDraw& random) {
  ++ledger.draws;
  q.negativeIndex = DrawIn(NegativeRange(ions, q.negativeClass), random());
}

enum class Redraw { kNone, kPositive, kNegative };

// The checks on a drawn pair, in their order: which draw must be made again.
Redraw CheckPair(QuestionRecord& q, const SetLedger& ledger, const IonTables& ions) {
  const std::string& symbol = ions.positive[q.positiveIndex].symbol;
  const std::string& negativeFormula = ions.negative[q.negativeIndex].formula;
  if (Contains(negativeFormula, symbol)) return Redraw::kNegative;
  if (Contains(q.formula, negativeFormula)) return Redraw::kNegative;
  if (Contains(ledger.anionsUsed, negativeFormula) && q.anionRetryArmed) {
    q.anionRetryArmed = false;
    return Redraw::kNegative;
  }
  if (Contains(q.formula, symbol)) return Redraw::kPositive;
  if (Contains(ledger.cationsUsed, q.cationKey)) return Redraw::kPositive;
  return Redraw::kNone;
}

// One pair the draws can make: the class and state as draw A leaves them.
struct Pair {
  NegativeClass negativeClass;
  StateSelector state;
  int positive;
  int negative;
};

// Every pair the draws of a selection can make whose negative formula does not
// hold the positive symbol (the check that no state of a set changes).
std::vector<Pair> DrawablePairs(const IonTables& ions, PositiveKind positiveKind,
                                NegativeKind kind) {
  std::vector<Pair> pairs;
  const auto addNegatives = [&](NegativeClass c, StateSelector state, int positive) {
    const DrawRange negatives = NegativeRange(ions, c);
    for (int n = negatives.first; n < negatives.first + negatives.count; ++n) {
      if (!Contains(ions.negative[n].formula, ions.positive[positive].symbol))
        pairs.push_back({c, state, positive, n});
    }
  };
  std::vector<StateSelector> states;
  if (positiveKind != PositiveKind::kTwoState) states.push_back(kSingleState);
  if (positiveKind != PositiveKind::kSingleState) {
    states.push_back(kLowerState);
    states.push_back(kUpperState);
  }
  const int ammonium = ions.monoCount;
  for (NegativeClass c : kClasses) {
    if (kind != NegativeKind::kAll && MenuLine(kind) - 1 != static_cast<int>(c)) continue;
    for (StateSelector state : states) {
      const DrawRange positives = PositiveRange(ions, kind, c, state);
      for (int p = positives.first; p < positives.first + positives.count; ++p)
        if (p != ammonium) addNegatives(c, state, p);
    }
  }
  // Ammonium, by its own draw or the ordinary one, goes with the first four classes.
  if (AmmoniumKind(kind)) {
    for (NegativeClass c : kClasses)
      if (c != NegativeClass::kSpecial) addNegatives(c, kSingleState, ammonium);
  }
  return pairs;
}

// Takes the pair into `q` as the draws would leave it, its formula built.
void TakePair(QuestionRecord& q, const Pair& pair, const IonTables& ions) {
  q.negativeClass = pair.negativeClass;
  q.stateSelector = pair.state;
  q.positiveIndex = pair.positive;
  q.negativeIndex = pair.negative;
  const PositiveIon& pos = ions.positive[q.positiveIndex];
  q.cationKey = pos.symbol + pos.charge[q.stateSelector];
  BuildFormula(q, ions);
}

// The pairs that pass every check against the set so far, a negative ion used
// before included (the draws allow it at the second try).
std::vector<Pair> AllowedPairs(const QuestionRecord& q, const SetLedger& ledger,
                               const SelectionSettings& settings, const IonTables& ions) {
  std::vector<Pair> allowed;
  QuestionRecord candidate = q;
  for (const Pair& pair : DrawablePairs(ions, settings.positiveKind, settings.negativeKind)) {
    const std::string& symbol = ions.positive[pair.positive].symbol;
    if (Contains(q.formula, ions.negative[pair.negative].formula) || Contains(q.formula, symbol))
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
// random instead; false when none is left.
bool DrawPair(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
              const IonTables& ions, const RandomDraw& random) {
  const long lastDraw = ledger.draws + kMostDrawsPerQuestion;
  while (ledger.draws < lastDraw) {
    DrawPositiveIon(q, ledger, settings, ions, random);
    const PositiveIon& pos = ions.positive[q.positiveIndex];
    Redraw redraw;
    do {
      DrawNegativeIon(q, ledger, ions, random);
      q.cationKey = pos.symbol + pos.charge[q.stateSelector];
      redraw = CheckPair(q, ledger, ions);
    } while (redraw == Redraw::kNegative && ledger.draws < lastDraw);
    if (redraw != Redraw::kNone) continue;
    BuildFormula(q, ions);
    if (!Contains(ledger.formulasUsed, q.formula)) return true;
  }
  const std::vector<Pair> allowed = AllowedPairs(q, ledger, settings, ions);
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
  for (NegativeClass c : kClasses) {
    const bool drawn = kind == NegativeKind::kAll || MenuLine(kind) - 1 == static_cast<int>(c) ||
                       (AmmoniumKind(kind) && c != NegativeClass::kSpecial);
    if (!drawn) continue;
    const std::string ions_of = std::string(kClassNames[static_cast<int>(c)]) + " ions";
    if (NegativeRange(ions, c).count < 1) {
      return LoadStatus::Fault(0, "the tables hold no " + ions_of + " to draw for " +
                                      SelectionText(menus, positive, kind));
    }
    if (kind != NegativeKind::kAll && MenuLine(kind) - 1 != static_cast<int>(c)) continue;
    for (StateSelector state : {kSingleState, kLowerState}) {
      const bool stateDrawn = state == kSingleState ? positive != PositiveKind::kTwoState
                                                    : positive != PositiveKind::kSingleState;
      if (stateDrawn && PositiveRange(ions, kind, c, state).count < 1) {
        return LoadStatus::Fault(0, std::string("the tables leave no ") +
                                        (state == kSingleState ? "single-state" : "two-state") +
                                        " positive ion to draw with the " + ions_of + " for " +
                                        SelectionText(menus, positive, kind));
      }
    }
  }
  return LoadStatus::Ok();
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
  BuildNames(q, ions);
  return true;
}

int MostQuestionsInASet(const IonTables& ions, PositiveKind positive, NegativeKind negative) {
  std::set<std::string> cationKeys;
  for (const Pair& pair : DrawablePairs(ions, positive, negative)) {
    const PositiveIon& pos = ions.positive[pair.positive];
    cationKeys.insert(pos.symbol + pos.charge[pair.state]);
  }
  return static_cast<int>(cationKeys.size());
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
  RecordNameAnswers(q, ledger, ions);
}

void PrepareFormulaQuestion(QuestionRecord& q, SetLedger& ledger, const SelectionSettings& settings,
                            const IonTables& ions, const RandomDraw& random) {
  const QuestionType type = settings.questionType;
  const bool multiState = HasTwoStates(q);
  q.shownName = 0;
  if (type == QuestionType::kBoth && multiState && random() > 0.5) q.shownName = q.stateSelector;
  if (ShowsOusIcName(type) && multiState) q.shownName = q.stateSelector;
  if (!q.names[3].empty()) {
    const double r = random();
    if (r < 0.5 && (type == QuestionType::kBoth || ions.positive[q.positiveIndex].symbol == "H"))
      q.shownName = 3;
  }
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
