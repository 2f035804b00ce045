#include "screen/key_table.h"

#include <array>
#include <utility>

#include "screen/cp437.h"

namespace iondril {

namespace {

// Scan codes of one named key: plain, with Shift, with Ctrl, with Alt.
struct ScanRow {
  unsigned char plain, shift, ctrl, alt;
};

// Indexed by NamedKey up to kDel; kScanNone where the PC has no code.
constexpr std::array<ScanRow, 22> kScanRows = {{
    {59, 84, 94, 104},  // F1
    {60, 85, 95, 105},
    {61, 86, 96, 106},
    {62, 87, 97, 107},
    {63, 88, 98, 108},
    {64, 89, 99, 109},
    {65, 90, 100, 110},
    {66, 91, 101, 111},
    {67, 92, 102, 112},
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
    {kScanUp, kScanNone, kScanCtrlUp, kScanAltUp},
    {kScanDown, kScanNone, kScanCtrlDown, kScanAltDown},
    {kScanLeft, kScanNone, kScanCtrlLeft, kScanAltLeft},
    {kScanRight, kScanNone, kScanCtrlRight, kScanAltRight},
    {kScanHome, kScanNone, kScanCtrlHome, kScanAltHome},
    {kScanEnd, kScanNone, kScanCtrlEnd, kScanAltEnd},
    {kScanPgUp, kScanNone, kScanCtrlPgUp, kScanAltPgUp},
    {kScanPgDn, kScanNone, kScanCtrlPgDn, kScanAltPgDn},
    {kScanIns, kScanNone, kScanCtrlIns, kScanAltIns},
    {kScanDel, kScanNone, kScanCtrlDel, kScanAltDel},
}};

static_assert(kScanRows.size() == static_cast<size_t>(NamedKey::kDel) + 1);

// The PC scan codes of the letter keys, A to Z: Alt with a letter sends
// code 0 and the letter key's scan code.
constexpr std::array<unsigned char, 26> kLetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                        36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                        31, 20, 22, 47, 17, 45, 21, 44};

Key Pick(Key plain, Key shift, Key ctrl, Key alt, KeyModifiers mods) {
  if (mods.alt) return alt;
  if (mods.ctrl) return ctrl;
  if (mods.shift) return shift;
  return plain;
}

}  // namespace

Key PcKeyFor(NamedKey key, KeyModifiers mods) {
  switch (key) {
    case NamedKey::kTab:
      return Pick(Key::Character(kKeyTab), Key::Extended(kScanShiftTab),
                  Key::Extended(kScanCtrlTab), Key::Extended(kScanAltTab), mods);
    case NamedKey::kEnter:
      return Pick(Key::Character(kKeyEnter), Key::Character(kKeyEnter),
                  Key::Character(kKeyLineFeed), Key::Extended(kScanAltEnter), mods);
    case NamedKey::kBackspace:
      return Pick(Key::Character(kKeyBackspace), Key::Character(kKeyBackspace),
                  Key::Character(kKeyCtrlBackspace), Key::Extended(kScanAltBackspace), mods);
    case NamedKey::kEscape:
      return Pick(Key::Character(kKeyEscape), Key::Character(kKeyEscape),
                  Key::Character(kKeyEscape), Key::Extended(kScanAltEscape), mods);
    default:
      break;
  }
  const ScanRow& row = kScanRows[static_cast<size_t>(key)];
  return Key::Extended(mods.alt     ? row.alt
                       : mods.ctrl  ? row.ctrl
                       : mods.shift ? row.shift
                                    : row.plain);
}

Key PcKeyForCharacter(char32_t ch, KeyModifiers mods) {
  const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  if (mods.alt) {
    if (mods.ctrl) return kUnknownKey;
    if (letter) return Key::Extended(kLetterScans[(ch | 0x20) - 'a']);
    if (ch >= '1' && ch <= '9')
      return Key::Extended(static_cast<unsigned char>(kScanAlt1 + ch - '1'));
    if (ch == '0') return Key::Extended(kScanAlt1 + 9);
    return kUnknownKey;
  }
  if (mods.ctrl) {
    if (letter) return Key::Character(static_cast<char>((ch | 0x20) - 'a' + 1));
    // The punctuation keys that give a control code with Ctrl.
    constexpr std::pair<char32_t, char> kControlPunctuation[] = {
        {U'[', '\x1B'}, {U'\\', '\x1C'}, {U']', '\x1D'}, {U'6', '\x1E'},
        {U'^', '\x1E'}, {U'-', '\x1F'},  {U'_', '\x1F'},
    };
    for (const auto& [key, code] : kControlPunctuation) {
      if (ch == key) return Key::Character(code);
    }
    return kUnknownKey;
  }
  if (ch < 128) return Key::Character(static_cast<char>(ch));
  const auto code = UnicodeToCp437(ch);
  if (!code || *code < 32) return kUnknownKey;
  return Key::Character(static_cast<char>(*code));
}

}  // namespace iondril
