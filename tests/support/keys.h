// What the tests of keys share: how a failing test shows a key, and the
// modifier sets that their tables name.
#pragma once

#include <ostream>

#include "screen/key.h"
#include "screen/key_table.h"

namespace iondril {

// How a failing test shows a key: its character, or its scan code. (Every
// test that compares keys sees this one, so all show them alike.)
inline void PrintTo(const Key& key, std::ostream* os) {
  if (key.IsExtended())
    *os << "extended key " << static_cast<int>(key.ScanCode());
  else
    *os << "key " << static_cast<int>(static_cast<unsigned char>(key.Code()));
}

namespace testing {

inline constexpr KeyModifiers kPlain{};
inline constexpr KeyModifiers kShift{.shift = true};
inline constexpr KeyModifiers kCtrl{.ctrl = true};
inline constexpr KeyModifiers kAlt{.alt = true};

}  // namespace testing
}  // namespace iondril
