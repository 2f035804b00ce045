#include "screen/web_input.h"

#include <gtest/gtest.h>

#include <string>

#include "support/keys.h"

namespace iondril {
namespace {

using testing::kAlt;
using testing::kCtrl;
using testing::kPlain;
using testing::kShift;

struct WebKeyCase {
  const char* name;
  KeyModifiers mods;
  std::optional<Key> pc;
};

TEST(WebInput, KeyNamesTakeTheTerminalsPcMeaning) {
  const WebKeyCase cases[] = {
      {"a", kPlain, Key::Character('a')},
      {"A", kShift, Key::Character('A')},  // the browser has applied Shift already
      {"7", kPlain, Key::Character('7')},
      {" ", kPlain, Key::Character(' ')},
      {"(", kShift, Key::Character('(')},
      {"ä", kPlain, Key::Character('\x84')},
      {"€", kPlain, kUnknownKey},  // not in the code page: refused, not ignored
      {"p", kCtrl, Key::Character(kKeyPrintScreen)},
      {"P", {.shift = true, .ctrl = true}, Key::Character(kKeyPrintScreen)},
      {"x", kAlt, Key::Extended(45)},
      {"Enter", kPlain, Key::Character(kKeyEnter)},
      {"Enter", kCtrl, Key::Character(kKeyLineFeed)},
      {"Backspace", kPlain, Key::Character(kKeyBackspace)},
      {"Delete", kPlain, Key::Extended(kScanDel)},
      {"Escape", kPlain, Key::Character(kKeyEscape)},
      {"Tab", kShift, Key::Extended(kScanShiftTab)},
      {"ArrowLeft", kPlain, Key::Extended(kScanLeft)},
      {"ArrowDown", kPlain, Key::Extended(kScanDown)},
      {"Home", kPlain, Key::Extended(kScanHome)},
      {"PageDown", kPlain, Key::Extended(kScanPgDn)},
      {"F1", kPlain, Key::Extended(kScanF1)},
      {"F5", kPlain, Key::Extended(kScanF5)},
      {"F10", kShift, Key::Extended(kScanShiftF10)},
      {"F10", kCtrl, Key::Extended(kScanCtrlF10)},
      {"F1", kAlt, Key::Extended(kScanAltF1)},
      {"ArrowUp", kShift, Key::Extended(kScanUp)},  // Shift leaves the grey keys alone
      {"ArrowUp", kCtrl, Key::Extended(kScanCtrlUp)},
      // Left to the browser: no PC meaning, or the browser's own keys.
      {"Shift", kShift, std::nullopt},
      {"CapsLock", kPlain, std::nullopt},
      {"Dead", kPlain, std::nullopt},
      {"Unidentified", kPlain, std::nullopt},
      {"F11", kPlain, std::nullopt},
      {"F12", kPlain, std::nullopt},
      {"", kPlain, std::nullopt},
      {"ab", kPlain, std::nullopt},
      {"\xC3", kPlain, std::nullopt},  // a broken UTF-8 sequence
  };
  for (const WebKeyCase& c : cases) {
    EXPECT_EQ(PcKeyForWebKey(c.name, c.mods), c.pc) << "key name '" << c.name << "'";
  }
}

TEST(WebInput, KeyNumbersRoundTrip) {
  for (const Key key : {Key::Character('a'), Key::Character('\xFE'), Key::Character(kKeyEnter),
                        Key::Extended(kScanF1), Key::Extended(kScanAltTab), kUnknownKey}) {
    EXPECT_EQ(KeyFromWebNumber(WebKeyNumber(key)), key) << key.Text();
  }
  EXPECT_EQ(WebKeyNumber(Key::Character('\xFE')), 254);
  EXPECT_EQ(WebKeyNumber(Key::Extended(kScanF1)), 256 + kScanF1);
}

struct QueryCase {
  const char* query;
  const char* tail;
  bool mono;
};

TEST(WebInput, TheAddressGivesTheCommandTailAndTheDisplay) {
  const QueryCase cases[] = {
      {"", "/vga", false},
      {"?", "/vga", false},
      {"?/vga", "/vga", false},
      {"?/bat", "/bat", false},
      {"?mono", "/vga", true},
      {"?MONO", "/vga", true},
      {"?/ega&mono", "/ega", true},
      {"?mono&/ega", "/ega", true},
      {"?%2Fega", "/ega", false},
      {"?/vga%20x&y", "/vga x y", false},
      {"?&&/bat&", "/bat", false},
      {"?nothing", "nothing", false},  // not a switch: the program says so
      {"?100%", "100%", false},
      {"?monochrome", "monochrome", false},
  };
  for (const QueryCase& c : cases) {
    const PageOptions options = OptionsFromQuery(c.query);
    EXPECT_EQ(options.commandTail, c.tail) << c.query;
    EXPECT_EQ(options.monochrome, c.mono) << c.query;
  }
}

}  // namespace
}  // namespace iondril
