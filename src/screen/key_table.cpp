#include "screen/key_table.h"

#include <array>
#include <utility>

#include "screen/cp437.h"

namespace iondril {

namespace {

// The PC keys of one named key: plain, with Shift, with Ctrl, with Alt.
struct KeyRow {
  // The rows below are filled by position, so the order of these members must not change.
  Key plain, shift, ctrl, alt;
};

constexpr Key Ext(unsigned char scan) {
  return Key::Extended(scan);
}
constexpr Key Ch(char code) {
  return Key::Character(code);
}

// A grey cursor key (the arrows, Home, End, PgUp, PgDn, Ins, Del): Shift
// leaves its code as it is; Ctrl and Alt give codes of their own.
constexpr KeyRow GreyKey(unsigned char plain, unsigned char ctrl, unsigned char alt) {
  return {Ext(plain), Ext(plain), Ext(ctrl), Ext(alt)};
}

// Indexed by NamedKey, in its order; kUnknownKey where the PC has no code.
constexpr std::array<KeyRow, 26> kKeyRows = {{
    {Ext(59), Ext(84), Ext(94), Ext(104)},  // F1
    {Ext(60), Ext(85), Ext(95), Ext(105)},
    {Ext(61), Ext(86), Ext(96), Ext(106)},
    {Ext(62), Ext(87), Ext(97), Ext(107)},
    {Ext(63), Ext(88), Ext(98), Ext(108)},
    {Ext(64), Ext(89), Ext(99), Ext(109)},
    {Ext(65), Ext(90), Ext(100), Ext(110)},
    {Ext(66), Ext(91), Ext(101), Ext(111)},
    {Ext(67), Ext(92), Ext(102), Ext(112)},
    {Ext(68), Ext(93), Ext(103), Ext(113)},    // F10
    {Ext(133), Ext(135), Ext(137), Ext(139)},  // F11
    {Ext(134), Ext(136), Ext(138), Ext(140)},  // F12
    GreyKey(kScanUp, kScanCtrlUp, kScanAltUp),
    GreyKey(kScanDown, kScanCtrlDown, kScanAltDown),
    GreyKey(kScanLeft, kScanCtrlLeft, kScanAltLeft),
    GreyKey(kScanRight, kScanCtrlRight, kScanAltRight),
    GreyKey(kScanHome, kScanCtrlHome, kScanAltHome),
    GreyKey(kScanEnd, kScanCtrlEnd, kScanAltEnd),
    GreyKey(kScanPgUp, kScanCtrlPgUp, kScanAltPgUp),
    GreyKey(kScanPgDn, kScanCtrlPgDn, kScanAltPgDn),
    GreyKey(kScanIns, kScanCtrlIns, kScanAltIns),
    GreyKey(kScanDel, kScanCtrlDel, kScanAltDel),
    {Ch(kKeyTab), Ext(kScanShiftTab), Ext(kScanCtrlTab), Ext(kScanAltTab)},
    {Ch(kKeyEnter), Ch(kKeyEnter), Ch(kKeyLineFeed), Ext(kScanAltEnter)},
    {Ch(kKeyBackspace), Ch(kKeyBackspace), Ch(kKeyCtrlBackspace), Ext(kScanAltBackspace)},
    {Ch(kKeyEscape), Ch(kKeyEscape), Ch(kKeyEscape), Ext(kScanAltEscape)},
}};

// kEscape must stay the last enumerator for this to hold. It checks the number of rows only, not
// that they stand in the order of NamedKey.
static_assert(kKeyRows.size() == static_cast<size_t>(NamedKey::kEscape) + 1);

// The PC scan codes of the letter keys, A to Z: Alt with a letter sends
// code 0 and the letter key's scan code.
constexpr std::array<unsigned char, 26> kLetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                        36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                        31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

Key PcKeyFor(NamedKey key, KeyModifiers mods) {
  const KeyRow& row = kKeyRows[static_cast<size_t>(key)];
  // One column is taken and the other modifiers are ignored: Ctrl+Alt+F1 gives Ext(104), the same
  // as Alt+F1.
  if (mods.alt) return row.alt;
  if (mods.ctrl) return row.ctrl;
  if (mods.shift) return row.shift;
  return row.plain;
}

Key PcKeyForCharacter(char32_t ch, KeyModifiers mods) {
  const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  if (mods.alt) {
    // Unlike a named key, a character held with both has no code at all.
    if (mods.ctrl) return kUnknownKey;
    // Setting bit 0x20 folds a capital onto its small letter: 'B' (0x42) becomes 'b' (0x62), index
    // 1, scan code 48.
    if (letter) return Key::Extended(kLetterScans[(ch | 0x20) - 'a']);
    if (ch >= '1' && ch <= '9')
      return Key::Extended(static_cast<unsigned char>(kScanAlt1 + ch - '1'));
    // 0 follows 9 in the run of codes, so '9' gives kScanAlt1 + 8 and '0' the next one.
    if (ch == '0') return Key::Extended(kScanAlt1 + 9);
    return kUnknownKey;
  }
  if (mods.ctrl) {
    // Either case gives the same code: 'c' and 'C' both give 3.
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
  // A code below 32 is a picture in the code page but would be read as a control code: the smiling
  // face U+263A has code 1, which is also Ctrl+A.
  if (!code || *code < 32) return kUnknownKey;
  return Key::Character(static_cast<char>(*code));
}

}  // namespace iondril
