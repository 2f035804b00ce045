// What real compounds only (--real) makes of the drill's questions, as the
// chemistry notes decide it: the pairings it leaves out in each TYPE, how it
// names each compound it keeps, and the negative ions it takes for made up.
#pragma once

#include <array>
#include <map>
#include <set>
#include <tuple>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"

namespace iondril {

class RealCompounds {
 public:
  void LeaveOut(QuestionType type, int positive, StateSelector state, int negative);
  bool LeavesOut(QuestionType type, int positive, StateSelector state, int negative) const;

  // The compound's naming; a compound never named is named as the tables name it.
  void Name(int positive, StateSelector state, int negative, RealNaming naming);
  RealNaming NamingOf(int positive, StateSelector state, int negative) const;

  // A negative ion that exists in no compound (an ion the tables' pattern makes up).
  void MarkMadeUp(int negative);
  bool MadeUp(int negative) const;

 private:
  using Key = std::tuple<int, int, int>;    // positive, state, negative
  std::array<std::set<Key>, 6> leftOutIn_;  // [TYPE]
  std::map<Key, RealNaming> naming_;
  std::set<int> madeUp_;
};

}  // namespace iondril
