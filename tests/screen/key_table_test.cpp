#include "screen/key_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/keys.h"

namespace iondril {
namespace {

using testing::kAlt;
using testing::kCtrl;
using testing::kPlain;
using testing::kShift;

struct NamedCase {
  NamedKey key;
  KeyModifiers mods;
  Key pc;
};

TEST(KeyTable, NamedKeysTakeThePcCodes) {
  const NamedCase cases[] = {
      {NamedKey::kF1, kPlain, Key::Extended(kScanF1)},
      {NamedKey::kF5, kPlain, Key::Extended(kScanF5)},
      {NamedKey::kF10, kShift, Key::Extended(kScanShiftF10)},
      {NamedKey::kF10, kCtrl, Key::Extended(kScanCtrlF10)},
      {NamedKey::kF1, kAlt, Key::Extended(kScanAltF1)},
      {NamedKey::kF1, {.shift = true, .ctrl = true}, Key::Extended(kScanCtrlF1)},
      {NamedKey::kF11, kPlain, Key::Extended(kScanF11)},
      {NamedKey::kF12, kAlt, Key::Extended(140)},
      {NamedKey::kUp, kPlain, Key::Extended(kScanUp)},
      {NamedKey::kPgDn, kPlain, Key::Extended(kScanPgDn)},
      {NamedKey::kDel, kPlain, Key::Extended(kScanDel)},
      {NamedKey::kLeft, kCtrl, Key::Extended(kScanCtrlLeft)},
      {NamedKey::kHome, kCtrl, Key::Extended(kScanCtrlHome)},
      {NamedKey::kUp, kAlt, Key::Extended(kScanAltUp)},
      {NamedKey::kLeft, kShift, Key::Extended(kScanLeft)},  // Shift leaves the grey keys alone
      {NamedKey::kUp, kShift, Key::Extended(kScanUp)},
      {NamedKey::kEnd, kShift, Key::Extended(kScanEnd)},
      {NamedKey::kPgDn, kShift, Key::Extended(kScanPgDn)},
      {NamedKey::kDel, kShift, Key::Extended(kScanDel)},
      {NamedKey::kLeft, {.shift = true, .ctrl = true}, Key::Extended(kScanCtrlLeft)},
      {NamedKey::kEnter, kPlain, Key::Character(kKeyEnter)},
      {NamedKey::kEnter, kShift, Key::Character(kKeyEnter)},
      {NamedKey::kEnter, kCtrl, Key::Character(kKeyLineFeed)},
      {NamedKey::kEnter, kAlt, Key::Extended(kScanAltEnter)},
      {NamedKey::kBackspace, kPlain, Key::Character(kKeyBackspace)},
      {NamedKey::kBackspace, kCtrl, Key::Character(kKeyCtrlBackspace)},
      {NamedKey::kTab, kPlain, Key::Character(kKeyTab)},
      {NamedKey::kTab, kShift, Key::Extended(kScanShiftTab)},
      {NamedKey::kEscape, kPlain, Key::Character(kKeyEscape)},
      {NamedKey::kEscape, kAlt, Key::Extended(kScanAltEscape)},
  };
  for (const NamedCase& c : cases) {
    EXPECT_EQ(PcKeyFor(c.key, c.mods), c.pc) << "named key " << static_cast<int>(c.key);
  }
}

struct CharacterCase {
  char32_t ch;
  KeyModifiers mods;
  Key pc;
};

TEST(KeyTable, TypedCharactersTakeThePcCodes) {
  const CharacterCase cases[] = {
      {U'a', kPlain, Key::Character('a')},
      {U'Z', kPlain, Key::Character('Z')},
      {U'\r', kPlain, Key::Character(kKeyEnter)},  // a control code the terminal sent
      {U'\x1b', kPlain, Key::Character(kKeyEscape)},
      {U'ñ', kPlain, Key::Character('\xA4')},  // in the code page
      {U'♪', kPlain, kUnknownKey},             // its code would be 13, Enter
      {U'←', kPlain, kUnknownKey},             // its code would be 27, Esc
      {U'日', kPlain, kUnknownKey},            // not in the code page
      {U'p', kCtrl, Key::Character(kKeyPrintScreen)},
      {U'A', kCtrl, Key::Character('\x01')},
      {U'a', kAlt, Key::Extended(30)},
      {U'Q', kAlt, Key::Extended(16)},
      {U'm', kAlt, Key::Extended(50)},
      {U'1', kAlt, Key::Extended(kScanAlt1)},
      {U'0', kAlt, Key::Extended(kScanAlt1 + 9)},
      {U'-', kAlt, kUnknownKey},
      {U'5', kCtrl, kUnknownKey},
      {U'a', {.ctrl = true, .alt = true}, kUnknownKey},
      {U'[', kCtrl, Key::Character(kKeyEscape)},  // the PC's Ctrl+[ is Esc
      {U']', kCtrl, Key::Character('\x1D')},
      {U'-', kCtrl, Key::Character('\x1F')},
      {U'.', kCtrl, kUnknownKey},
  };
  for (const CharacterCase& c : cases) {
    EXPECT_EQ(PcKeyForCharacter(c.ch, c.mods), c.pc)
        << "character U+" << std::hex << static_cast<unsigned>(c.ch);
  }
}

}  // namespace
}  // namespace iondril
