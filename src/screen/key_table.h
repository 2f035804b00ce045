// The PC meaning of what a keyboard reports: a named key or a typed character,
// with the modifiers held. Every terminal side decodes its own input into these
// and takes the PC key from here.
#pragma once

#include "screen/key.h"

namespace iondril {

enum class NamedKey {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kTab,
  kEnter,
  kBackspace,
  kEscape,
};

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const KeyModifiers&) const = default;
};

// The PC key for a named key held with `mods` (Alt counts before Ctrl, Ctrl
// before Shift); kUnknownKey where the PC keyboard has no code for it.
Key PcKeyFor(NamedKey key, KeyModifiers mods);

// The PC key for a typed character (a Unicode code point) held with `mods`.
// Codes below 32 are the control codes a terminal sends; a character whose
// code page 437 code lies below 32, or that the code page lacks, is kUnknownKey.
// Ctrl with a letter gives its control code, Alt with a letter or digit the
// PC's extended key; other combinations are kUnknownKey.
Key PcKeyForCharacter(char32_t ch, KeyModifiers mods);

}  // namespace iondril
