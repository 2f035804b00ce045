// Keys as the PC keyboard delivers them: an ordinary character, or an
// extended key, code 0 followed by a scan code.
#pragma once

#include <optional>
#include <string>

namespace iondril {

// Character codes of the keys that have one.
inline constexpr char kKeyExtended = '\0';  // first character of an extended key
inline constexpr char kKeyBackspace = '\x08';
inline constexpr char kKeyTab = '\x09';
inline constexpr char kKeyLineFeed = '\x0A';  // Ctrl+Enter
inline constexpr char kKeyEnter = '\x0D';
inline constexpr char kKeyPrintScreen = '\x10';  // Ctrl+P, the terminal's Print Screen
inline constexpr char kKeyEscape = '\x1B';
inline constexpr char kKeyCtrlBackspace = '\x7F';

// Scan codes of the extended keys.
enum Scan : unsigned char {
  kScanNone = 0,  // a key the PC keyboard has no code for
  kScanAltEscape = 1,
  kScanAltBackspace = 14,
  kScanShiftTab = 15,
  kScanAltEnter = 28,
  kScanF1 = 59,
  kScanF2 = 60,
  kScanF3 = 61,
  kScanF4 = 62,
  kScanF5 = 63,
  kScanF10 = 68,
  kScanHome = 71,
  kScanUp = 72,
  kScanPgUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPgDn = 81,
  kScanIns = 82,
  kScanDel = 83,
  kScanShiftF1 = 84,
  kScanShiftF10 = 93,
  kScanCtrlF1 = 94,
  kScanCtrlF10 = 103,
  kScanAltF1 = 104,
  kScanAltF10 = 113,
  kScanCtrlLeft = 115,
  kScanCtrlRight = 116,
  kScanCtrlEnd = 117,
  kScanCtrlPgDn = 118,
  kScanCtrlHome = 119,
  kScanAlt1 = 120,  // Alt+1 to Alt+9, then Alt+0 at 129
  kScanCtrlPgUp = 132,
  kScanF11 = 133,
  kScanF12 = 134,
  kScanShiftF11 = 135,
  kScanCtrlF11 = 137,
  kScanAltF11 = 139,
  kScanCtrlUp = 141,
  kScanCtrlDown = 145,
  kScanCtrlIns = 146,
  kScanCtrlDel = 147,
  kScanCtrlTab = 148,
  kScanAltHome = 151,
  kScanAltUp = 152,
  kScanAltPgUp = 153,
  kScanAltLeft = 155,
  kScanAltRight = 157,
  kScanAltEnd = 159,
  kScanAltDown = 160,
  kScanAltPgDn = 161,
  kScanAltIns = 162,
  kScanAltDel = 163,
  kScanAltTab = 165,
};

// One key: a character, or an extended key with its scan code.
class Key {
 public:
  constexpr Key() = default;
  static constexpr Key Character(char code) { return Key(code, kScanNone); }
  static constexpr Key Extended(unsigned char scan) { return Key(kKeyExtended, scan); }

  constexpr bool IsExtended() const { return code_ == kKeyExtended; }
  // The character of an ordinary key; kKeyExtended for an extended key.
  constexpr char Code() const { return code_; }
  // The scan code of an extended key; kScanNone for an ordinary key.
  constexpr unsigned char ScanCode() const { return scan_; }
  // The value of a digit key "0" to "9"; nothing for any other key.
  std::optional<int> Digit() const;
  // The key with a small letter a-z made a capital: the character of an
  // ordinary key, the scan code of an extended one (code 0 and "h", Alt+F1,
  // becomes code 0 and "H", the up arrow).
  Key Upper() const;
  // The key text: one character, or code 0 and the scan code.
  std::string Text() const;
  // The key a key text stands for: one character, or code 0 and a scan code.
  static std::optional<Key> FromText(const std::string& text);

  constexpr bool operator==(const Key&) const = default;

 private:
  constexpr Key(char code, unsigned char scan) : code_(code), scan_(scan) {}
  char code_ = kKeyExtended;
  unsigned char scan_ = kScanNone;
};

// A key the PC keyboard has no code for: every screen refuses it.
inline constexpr Key kUnknownKey = Key::Extended(kScanNone);

// The keys the screens act on.
inline constexpr Key kEnterKey = Key::Character(kKeyEnter);
inline constexpr Key kCtrlEnterKey = Key::Character(kKeyLineFeed);
inline constexpr Key kEscapeKey = Key::Character(kKeyEscape);
inline constexpr Key kBackspaceKey = Key::Character(kKeyBackspace);
inline constexpr Key kSpaceKey = Key::Character(' ');
inline constexpr Key kPrintScreenKey = Key::Character(kKeyPrintScreen);
inline constexpr Key kF1Key = Key::Extended(kScanF1);
inline constexpr Key kF2Key = Key::Extended(kScanF2);
inline constexpr Key kF3Key = Key::Extended(kScanF3);
inline constexpr Key kF4Key = Key::Extended(kScanF4);
inline constexpr Key kF5Key = Key::Extended(kScanF5);
inline constexpr Key kShiftF10Key = Key::Extended(kScanShiftF10);
inline constexpr Key kCtrlF10Key = Key::Extended(kScanCtrlF10);
inline constexpr Key kUpKey = Key::Extended(kScanUp);
inline constexpr Key kDownKey = Key::Extended(kScanDown);
inline constexpr Key kLeftKey = Key::Extended(kScanLeft);
inline constexpr Key kRightKey = Key::Extended(kScanRight);
inline constexpr Key kHomeKey = Key::Extended(kScanHome);
inline constexpr Key kEndKey = Key::Extended(kScanEnd);
inline constexpr Key kPgUpKey = Key::Extended(kScanPgUp);
inline constexpr Key kPgDnKey = Key::Extended(kScanPgDn);
inline constexpr Key kDelKey = Key::Extended(kScanDel);

}  // namespace iondril
