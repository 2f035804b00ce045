#include "chem/compound_catalogue.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "chem/draw_rules.h"
#include "chem/formula.h"
#include "chem/names.h"
#include "chem/question_record.h"

namespace iondril {

namespace {

using Key = std::tuple<int, int, int>;  // positive entry, state, negative entry

// Marks the selection in every compound it can draw, adding those not yet in `found`.
void ListSelection(const IonTables& ions, PositiveKind positiveKind, NegativeKind negativeKind,
                   std::map<Key, AskableCompound>& found) {
  for (const DrawnPair& pair : DrawablePairs(ions, positiveKind, negativeKind)) {
    AskableCompound& c = found[{pair.positive, pair.state, pair.negative}];
    c.askedIn[MenuLine(positiveKind) - 1][MenuLine(negativeKind) - 1] = true;
  }
}

// The question on a compound as the generator builds it, its formula and names made.
QuestionRecord BuiltQuestion(const IonTables& ions, const AskableCompound& c) {
  QuestionRecord q;
  q.positiveIndex = c.positiveIndex;
  q.stateSelector = c.state;
  q.negativeIndex = c.negativeIndex;
  q.negativeClass = c.negativeClass;
  BuildFormula(q, ions);
  BuildNames(q, ions);
  return q;
}

void AddFormula(std::vector<std::string>& formulas, const std::string& formula) {
  if (std::find(formulas.begin(), formulas.end(), formula) == formulas.end())
    formulas.push_back(formula);
}

// Notes that TYPE `line` accepts the name, adding it first when it is new (a
// name only real compounds only takes stands apart from the drill's own).
void Accept(AskableCompound& c, const std::string& text, NameSlot slot, bool sulphurSpelling,
            int line) {
  const bool realOnly = slot == NameSlot::kRealOnly;
  auto same = std::find_if(c.names.begin(), c.names.end(), [&](const CatalogueName& n) {
    return n.text == text && (n.slot == NameSlot::kRealOnly) == realOnly;
  });
  if (same == c.names.end()) {
    c.names.push_back({text, slot, sulphurSpelling, {}});
    same = c.names.end() - 1;
  }
  same->acceptedIn[line] = true;
}

// Adds the names a NAME question accepts in each TYPE, from tables in one
// spelling; with `real`, only the names real compounds only takes besides.
void AddNames(const IonTables& ions, bool sulphurSpelling, AskableCompound& c,
              const RealNaming& real = {}) {
  QuestionRecord q = BuiltQuestion(ions, c);
  q.real = real;
  for (int line = 1; line <= 5; ++line) {
    FillAcceptedNames(q, ions, OnMenuLine<QuestionType>(line));
    for (const std::string& text : q.alsoAccepted)
      Accept(c, text, NameSlot::kRealOnly, sulphurSpelling, line);
    if (real.on) continue;
    for (int slot = 0; slot < 4; ++slot) {
      if (q.accepted[slot].empty()) continue;
      const NameSlot name = slot == 0   ? NameSlot::kStock
                            : slot == 3 ? NameSlot::kAlternate
                                        : NameSlot::kOusIc;
      Accept(c, q.accepted[slot], name, sulphurSpelling, line);
    }
  }
}

// The tables in their other sulfur spelling.
IonTables Respelled(const IonTables& ions) {
  IonTables respelled = ions;
  QuestionRecord q;
  q.positiveIndex = 1;
  q.negativeIndex = 1;
  SetLedger ledger;
  RespellSulfur(respelled, q, ledger, QuestionType::kBoth);
  return respelled;
}

}  // namespace

std::string AskableCompound::CationKey(const IonTables& ions) const {
  const PositiveIon& pos = ions.positive[positiveIndex];
  return pos.symbol + pos.charge[state];
}

std::vector<AskableCompound> AllAskableCompounds(const IonTables& ions) {
  std::map<Key, AskableCompound> found;
  for (int pk = 1; pk <= 3; ++pk)
    for (int nk = 1; nk <= 6; ++nk)
      ListSelection(ions, OnMenuLine<PositiveKind>(pk), OnMenuLine<NegativeKind>(nk), found);

  // The tables in the other sulfur spelling, and with each other acetate form.
  const IonTables respelled = Respelled(ions);
  std::vector<IonTables> acetateForms;
  for (int k = 1; k <= 2; ++k) {
    IonTables t = ions;
    AdoptAcetateForm(t, ions.acetateFormulas[k]);
    acetateForms.push_back(std::move(t));
  }

  std::vector<AskableCompound> all;
  all.reserve(found.size());
  for (auto& [key, c] : found) {
    c.positiveIndex = std::get<0>(key);
    c.state = static_cast<StateSelector>(std::get<1>(key));
    c.negativeIndex = std::get<2>(key);
    c.negativeClass = HoldingClass(ions, c.negativeIndex);
    AddFormula(c.formulas, BuiltQuestion(ions, c).formula);
    for (const IonTables& t : acetateForms) AddFormula(c.formulas, BuiltQuestion(t, c).formula);
    AddNames(ions, false, c);
    AddNames(respelled, true, c);
    all.push_back(std::move(c));
  }
  return all;
}

void AddNamesTakenByReal(const RealCompounds& real, const IonTables& ions,
                         std::vector<AskableCompound>& compounds) {
  const IonTables respelled = Respelled(ions);
  for (AskableCompound& c : compounds) {
    const RealNaming naming = real.NamingOf(c.positiveIndex, c.state, c.negativeIndex);
    AddNames(ions, false, c, naming);
    AddNames(respelled, true, c, naming);
  }
}

}  // namespace iondril
