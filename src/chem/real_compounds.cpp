#include "chem/real_compounds.h"

#include <utility>

namespace iondril {

void RealCompounds::LeaveOut(QuestionType type, int positive, StateSelector state, int negative) {
  leftOutIn_[MenuLine(type)].insert({positive, state, negative});
}

bool RealCompounds::LeavesOut(QuestionType type, int positive, StateSelector state,
                              int negative) const {
  return leftOutIn_[MenuLine(type)].count({positive, state, negative}) != 0;
}

void RealCompounds::Name(int positive, StateSelector state, int negative, RealNaming naming) {
  naming.on = true;
  naming_[{positive, state, negative}] = std::move(naming);
}

RealNaming RealCompounds::NamingOf(int positive, StateSelector state, int negative) const {
  const auto found = naming_.find({positive, state, negative});
  if (found != naming_.end()) return found->second;
  RealNaming tables;
  tables.on = true;
  return tables;
}

void RealCompounds::MarkMadeUp(int negative) {
  madeUp_.insert(negative);
}

bool RealCompounds::MadeUp(int negative) const {
  return madeUp_.count(negative) != 0;
}

}  // namespace iondril
