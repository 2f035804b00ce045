#include "screen/web_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"F6", kPlain, std::nullopt},
      {"F6", kShift, std::nullopt},
      {"l", kCtrl, std::nullopt},
      {"L", {.shift = true, .ctrl = true}, std::nullopt},
      {"d", kAlt, std::nullopt},
      {"f", kCtrl, std::nullopt},
      {"F", kAlt, std::nullopt},
      {"g", kCtrl, std::nullopt},
      {"+", {.shift = true, .ctrl = true}, std::nullopt},
      {"=", kCtrl, std::nullopt},
      {"-", kCtrl, std::nullopt},
      {"0", kCtrl, std::nullopt},
      // ... but the same keys otherwise held are the drill's.
      {"F6", kAlt, Key::Extended(kScanAltF1 + 5)},
      {"l", kPlain, Key::Character('l')},
      {"d", kCtrl, Key::Character('\x04')},
      {"0", kPlain, Key::Character('0')},
      {"-", kPlain, Key::Character('-')},
      {"PrintScreen", kPlain, Key::Character(kKeyPrintScreen)},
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

// The browser's navigation keys are kept from it while a set runs, and the
// drill still has Alt with an arrow then; at other times they are the browser's.
TEST(WebInput, NavigationKeysAreKeptWhileASetRuns) {
  const int altLeft = 256 + kScanAltLeft;
  struct Case {
    const char* name;
    KeyModifiers mods;
    int inSet;
    int outside;
  };
  const Case cases[] = {
      {"BrowserBack", kPlain, kKeptKey, kBrowsersKey},
      {"BrowserForward", kPlain, kKeptKey, kBrowsersKey},
      {"BrowserRefresh", kPlain, kKeptKey, kBrowsersKey},
      {"ArrowLeft", kAlt, altLeft, kBrowsersKey},
      {"ArrowLeft", kPlain, 256 + kScanLeft, 256 + kScanLeft},
      {"F6", kPlain, kBrowsersKey, kBrowsersKey},
      {"a", kPlain, 'a', 'a'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageKeyNumber(c.name, c.mods, true), c.inSet) << c.name;
    EXPECT_EQ(PageKeyNumber(c.name, c.mods, false), c.outside) << c.name;
  }
}

// F8 alone is the page's: it reads the answer line back; with a modifier it
// is the drill's key, refused there as before.
TEST(WebInput, F8AloneIsThePagesReadBackKey) {
  EXPECT_EQ(PageKeyNumber("F8", kPlain, true), kReadBackKey);
  EXPECT_EQ(PageKeyNumber("F8", kPlain, false), kReadBackKey);
  const KeyModifiers shift{.shift = true};
  EXPECT_EQ(PageKeyNumber("F8", shift, true), WebKeyNumber(*PcKeyForWebKey("F8", shift)));
  EXPECT_EQ(PageKeyNumber("F7", kPlain, true), WebKeyNumber(*PcKeyForWebKey("F7", kPlain)));
}

struct QueryCase {
  const char* query;
  const char* tail;
  bool mono;
  bool keys = false;
  std::vector<std::string> arguments = {};
};

TEST(WebInput, TheAddressGivesTheCommandTailTheDisplayAndTheOptions) {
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
      {"?keys", "/vga", false, true},
      {"?Keys&mono&/bat", "/bat", true, true},
      // The command line's options, for its parser to judge.
      {"?seed=5", "/vga", false, false, {"--seed=5"}},
      {"?/bat&SEED=%31%32", "/bat", false, false, {"--seed=12"}},
      {"?seed", "/vga", false, false, {"--seed"}},
      {"?seed=-1&seed=", "/vga", false, false, {"--seed=-1", "--seed="}},
      {"?real&seed=5", "/vga", false, false, {"--real", "--seed=5"}},
      // What platforms and chat tools add to links changes nothing.
      {"?utm_source=x&fbclid=y", "/vga", false},
      {"?fbclid=IwAR0b&/ega&utm_medium=a%3Db", "/ega", false},
  };
  for (const QueryCase& c : cases) {
    const PageOptions options = OptionsFromQuery(c.query);
    EXPECT_EQ(options.commandTail, c.tail) << c.query;
    EXPECT_EQ(options.monochrome, c.mono) << c.query;
    EXPECT_EQ(options.keyBar, c.keys) << c.query;
    EXPECT_EQ(options.arguments, c.arguments) << c.query;
  }
}

}  // namespace
}  // namespace iondril
