#include "screen/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/keys.h"

namespace iondril {
namespace {

const std::string kEsc = "\x1b";
const std::string kCsi = "\x1b[";

Key Ch(char c) {
  return Key::Character(c);
}
Key Ext(unsigned char scan) {
  return Key::Extended(scan);
}

// The keys in `bytes` read at once, followed by silence past the escape delay.
std::vector<Key> Decode(const std::string& bytes, bool utf8 = true,
                        std::vector<TerminalKey> terminalKeys = {}) {
  KeyDecoder decoder(utf8, std::move(terminalKeys));
  decoder.Feed(bytes);
  decoder.Expire();
  std::vector<Key> keys;
  while (auto key = decoder.Next()) keys.push_back(*key);
  EXPECT_FALSE(decoder.Waiting()) << "bytes left after the delay";
  return keys;
}

struct Case {
  std::string bytes;
  std::vector<Key> keys;
};

void ExpectKeys(const std::vector<Case>& cases, bool utf8 = true) {
  for (const Case& c : cases) {
    std::string shown;
    for (unsigned char b : c.bytes) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      shown += b >= 0x20 && b < 0x7f ? std::string(1, static_cast<char>(b)) : std::string(hex);
    }
    EXPECT_EQ(Decode(c.bytes, utf8), c.keys) << "bytes: " << shown;
  }
}

TEST(KeyDecoder, CharactersAndControlCodes) {
  ExpectKeys({
      {"ab", {Ch('a'), Ch('b')}},
      {"\r", {Ch(kKeyEnter)}},
      {"\n",
       {Ch(kKeyLineFeed)}},  // Ctrl+J, also Ctrl+Enter where the terminal cannot tell them apart
      {"\x7f", {Ch(kKeyBackspace)}},
      {"\x08", {Ch(kKeyBackspace)}},
      {"\t", {Ch(kKeyTab)}},
      {"\x10", {Ch(kKeyPrintScreen)}},
      {"\x13\x11", {Ch('\x13'), Ch('\x11')}},  // Ctrl+S and Ctrl+Q are keys like any other
      {std::string(1, '\0'), {kUnknownKey}},
      {"\xc3\xa9", {Ch('\x82')}},       // é
      {"\xe2\x99\xaa", {kUnknownKey}},  // ♪ is no Enter
      {"\xe2\x86\x90", {kUnknownKey}},  // ← is no Esc
      {"\xe6\x97\xa5", {kUnknownKey}},  // 日, not in the code page
      {"\xff"
       "a",
       {kUnknownKey, Ch('a')}},  // not UTF-8
      {"\xe2\x99"
       "a",
       {kUnknownKey, Ch('a')}},         // a character broken off
      {"\xe0\x80\x80", {kUnknownKey}},  // an overlong form
      {"\xe2\x99", {kUnknownKey}},      // the rest never came
  });
}

TEST(KeyDecoder, EightBitCharactersWithoutUtf8) {
  ExpectKeys({{"\xe9", {Ch('\x82')}}, {"\xc3\xa9", {kUnknownKey, kUnknownKey}}}, false);
}

TEST(KeyDecoder, EscBeforeAKeyIsAlt) {
  ExpectKeys({
      {kEsc, {Ch(kKeyEscape)}},  // alone: the Esc key
      {kEsc + "a", {Ext(30)}},   // Alt+A, no Esc
      {kEsc + "A", {Ext(30)}},
      {kEsc + "1", {Ext(kScanAlt1)}},
      {kEsc + "\r", {Ext(kScanAltEnter)}},
      {kEsc + "\x7f", {Ext(kScanAltBackspace)}},
      {kEsc + "\t", {Ext(kScanAltTab)}},
      {kEsc + kEsc, {Ext(kScanAltEscape)}},
      {kEsc + "-", {kUnknownKey}},
      {kEsc + "\x01", {kUnknownKey}},  // Ctrl+Alt+A
      {kEsc + "\xc3\xa9", {kUnknownKey}},
      {kEsc + kCsi + "A", {Ext(kScanAltUp)}},
      {kEsc + "\x1bOD", {Ext(kScanAltLeft)}},
      {kCsi, {kUnknownKey}},         // Alt+[
      {kEsc + "O", {Ext(24)}},       // Alt+O
      {kEsc + "Oa", {kUnknownKey}},  // not a key SS3 names
  });
}

TEST(KeyDecoder, CursorAndFunctionKeys) {
  ExpectKeys({
      {kCsi + "A", {Ext(kScanUp)}},    {"\x1bOB", {Ext(kScanDown)}},
      {kCsi + "D", {Ext(kScanLeft)}},  {"\x1bOC", {Ext(kScanRight)}},
      {kCsi + "H", {Ext(kScanHome)}},  {"\x1bOF", {Ext(kScanEnd)}},
      {kCsi + "1~", {Ext(kScanHome)}}, {kCsi + "4~", {Ext(kScanEnd)}},
      {kCsi + "7~", {Ext(kScanHome)}}, {kCsi + "2~", {Ext(kScanIns)}},
      {kCsi + "3~", {Ext(kScanDel)}},  {kCsi + "5~", {Ext(kScanPgUp)}},
      {kCsi + "6~", {Ext(kScanPgDn)}}, {"\x1bOP", {Ext(kScanF1)}},
      {kCsi + "P", {Ext(kScanF1)}},    {"\x1bOS", {Ext(kScanF4)}},
      {kCsi + "11~", {Ext(kScanF1)}},  {kCsi + "13~", {Ext(kScanF3)}},
      {kCsi + "15~", {Ext(kScanF5)}},  {kCsi + "21~", {Ext(kScanF10)}},
      {kCsi + "24~", {Ext(kScanF12)}}, {kCsi + "Z", {Ext(kScanShiftTab)}},
      {"\x1bOM", {Ch(kKeyEnter)}},  // keypad Enter
      {"\x1bOq", {Ch('1')}},        // keypad digits in the application mode
      {"\x1bOk", {Ch('+')}},           {kCsi + "99~", {kUnknownKey}},
      {kCsi + "G", {kUnknownKey}},
  });
}

TEST(KeyDecoder, ModifierParameters) {
  ExpectKeys({
      {kCsi + "1;5D", {Ext(kScanCtrlLeft)}},
      {kCsi + "1;5C", {Ext(kScanCtrlRight)}},
      {kCsi + "1;5A", {Ext(kScanCtrlUp)}},
      {kCsi + "1;5H", {Ext(kScanCtrlHome)}},
      {kCsi + "1;5F", {Ext(kScanCtrlEnd)}},
      {kCsi + "1;3D", {Ext(kScanAltLeft)}},
      {kCsi + "1;9D", {kUnknownKey}},  // Meta or Super: no PC key has it
      {kCsi + "1;2P", {Ext(kScanShiftF1)}},
      {"\x1bO2P", {Ext(kScanShiftF1)}},
      {kCsi + "21;2~", {Ext(kScanShiftF10)}},
      {kCsi + "21;5~", {Ext(kScanCtrlF10)}},
      {kCsi + "15;3~", {Ext(108)}},  // Alt+F5
      {kCsi + "3;5~", {Ext(kScanCtrlDel)}},
      {kCsi + "1;5Z", {Ext(kScanCtrlTab)}},
      {kCsi + "1;17D", {kUnknownKey}},  // Hyper
  });
  // Shift with a grey key: the PC sends what the key alone sends.
  ExpectKeys({
      {kCsi + "1;2D", {Ext(kScanLeft)}},
      {kCsi + "1;2C", {Ext(kScanRight)}},
      {kCsi + "1;2H", {Ext(kScanHome)}},
      {kCsi + "6;2~", {Ext(kScanPgDn)}},
      {kCsi + "1;6D", {Ext(kScanCtrlLeft)}},  // with Ctrl, as Ctrl alone
  });
}

TEST(KeyDecoder, KeysReportedWithTheirModifiers) {
  ExpectKeys({
      {kCsi + "13;5u", {Ch(kKeyLineFeed)}},     // Ctrl+Enter (kitty, tmux)
      {kCsi + "27;5;13~", {Ch(kKeyLineFeed)}},  // Ctrl+Enter (xterm modifyOtherKeys)
      {kCsi + "106;5u", {Ch(kKeyLineFeed)}},    // Ctrl+J still
      {kCsi + "13;2u", {Ch(kKeyEnter)}},
      {kCsi + "13;3u", {Ext(kScanAltEnter)}},
      {kCsi + "13u", {Ch(kKeyEnter)}},
      {kCsi + "27u", {Ch(kKeyEscape)}},  // the Esc key, at once
      {kCsi + "27;3u", {Ext(kScanAltEscape)}},
      {kCsi + "9;2u", {Ext(kScanShiftTab)}},
      {kCsi + "127;5u", {Ch(kKeyCtrlBackspace)}},
      {kCsi + "99;5u", {Ch('\x03')}},  // Ctrl+C
      {kCsi + "97;6u", {Ch('\x01')}},  // Ctrl+Shift+A
      {kCsi + "97;3u", {Ext(30)}},     // Alt+A
      {kCsi + "27;3;97~", {Ext(30)}},
      {kCsi + "97;2u", {Ch('A')}},
      {kCsi + "91;5u", {Ch(kKeyEscape)}},  // Ctrl+[
      {kCsi + "49;5u", {kUnknownKey}},     // Ctrl+1
      {kCsi + "233;3u", {kUnknownKey}},    // Alt+é
      {kCsi + "97;9u", {kUnknownKey}},     // Super+A
      {kCsi + "97;17u", {kUnknownKey}},    // Hyper+A
      {kCsi + "57414u", {Ch(kKeyEnter)}},  // keypad Enter
      {kCsi + "57414;5u", {Ch(kKeyLineFeed)}},
      {kCsi + "57399u", {Ch('0')}},
      {kCsi + "57413u", {Ch('+')}},
      {kCsi + "57417u", {Ext(kScanLeft)}},
      {kCsi + "57428u", {kUnknownKey}},                  // a media key
      {kCsi + "1114112u", {kUnknownKey}},                // past Unicode
      {kCsi + "97;5:3u", {}},                            // a key let go
      {kCsi + "?1u", {}},                                // the terminal's report of its flags
      {kCsi + "200~" + "x" + kCsi + "201~", {Ch('x')}},  // the marks of a paste
  });
}

TEST(KeyDecoder, OverlongAndBrokenSequencesAreDropped) {
  const std::string overlong = kCsi + std::string(200, '1') + "~";
  ExpectKeys({
      {overlong + "x", {Ch('x')}},
      {kCsi + std::string(kMaxKeySequence - 3, '1') + "~", {kUnknownKey}},  // just fits
      {kCsi + std::string(kMaxKeySequence - 2, '1') + "~", {}},             // one too many
      {kCsi + "1;5" + kCsi + "A", {Ext(kScanUp)}},                          // an Esc starts afresh
      {kCsi + "1\r", {Ch(kKeyEnter)}},
      {kCsi + "1;", {kUnknownKey}},  // the rest never came
      {kCsi + ">4;1m", {}},
      {kCsi + " q", {kUnknownKey}},
  });
}

TEST(KeyDecoder, AnOverlongSequenceSpreadOverReadsIsDroppedWhole) {
  KeyDecoder decoder(true);
  decoder.Feed(kCsi + std::string(100, '2'));
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed(std::string(100, ';'));
  decoder.Feed("9~z");
  EXPECT_EQ(decoder.Next(), Ch('z'));
  EXPECT_FALSE(decoder.Next());
  EXPECT_FALSE(decoder.Waiting());
}

TEST(KeyDecoder, ABurstOfLongSequencesLeavesOnlyTheKeysAfterIt) {
  std::string burst;
  while (burst.size() < 90 * 1024) burst += kCsi + std::string(250, '1') + "m";
  burst += "ok";
  KeyDecoder decoder(true);
  for (std::size_t at = 0; at < burst.size(); at += 4096) decoder.Feed(burst.substr(at, 4096));
  EXPECT_EQ(decoder.Next(), Ch('o'));
  EXPECT_EQ(decoder.Next(), Ch('k'));
  EXPECT_FALSE(decoder.Next());
}

TEST(KeyDecoder, AnEscWaitsForTheDelay) {
  KeyDecoder decoder(true);
  decoder.Feed(kEsc);
  EXPECT_FALSE(decoder.Next());
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_TRUE(decoder.EscapeAlone());
  decoder.Feed("[");
  EXPECT_FALSE(decoder.Next());
  EXPECT_FALSE(decoder.EscapeAlone());  // a sequence begun
  decoder.Feed("1;5");
  EXPECT_FALSE(decoder.Next());
  decoder.Feed("Da");
  EXPECT_EQ(decoder.Next(), Ext(kScanCtrlLeft));
  EXPECT_EQ(decoder.Next(), Ch('a'));
  EXPECT_FALSE(decoder.Waiting());

  decoder.Feed("b" + kEsc);
  EXPECT_EQ(decoder.Next(), Ch('b'));
  EXPECT_FALSE(decoder.Next());
  decoder.Expire();
  EXPECT_EQ(decoder.Next(), Ch(kKeyEscape));
  decoder.Feed("\xe2");
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("\x99\xaa");
  EXPECT_EQ(decoder.Next(), kUnknownKey);
}

// Emptying the key buffer: what was read before it goes, also a key begun,
// whose rest may still come; what follows it is read as usual.
TEST(KeyDecoder, DiscardThrowsAwayAKeyBegunWithItsRest) {
  struct DiscardCase {
    std::string before, after;
    std::vector<Key> keys;
  };
  const DiscardCase cases[] = {
      {"ab", "c", {Ch('c')}},
      {" " + kEsc, "", {}},                          // the Esc held back goes
      {" " + kEsc, "x", {}},                         // Esc and x were Alt+x, begun before
      {kEsc, "[A" + kEsc + "[B", {Ext(kScanDown)}},  // the rest of a sequence goes too
      {kCsi + "1;5", "Dz", {Ch('z')}},
      {"\xe2\x99", "\xaa!", {Ch('!')}},                 // part of a character
      {kCsi + std::string(40, '1'), "1~q", {Ch('q')}},  // an overlong sequence
  };
  for (const DiscardCase& c : cases) {
    KeyDecoder decoder(true);
    decoder.Feed(c.before);
    decoder.Discard();
    decoder.Feed(c.after);
    decoder.Expire();
    std::vector<Key> keys;
    while (auto key = decoder.Next()) keys.push_back(*key);
    EXPECT_EQ(keys, c.keys) << "discarded after " << ::testing::PrintToString(c.before);
    EXPECT_FALSE(decoder.Waiting());
  }
}

// The kitty keyboard protocol adds Caps Lock (64) and Num Lock (128) to the
// modifiers of a key it sends as a sequence; a key sent as text tells nothing,
// nor does any key before one has reported a lock key on.
TEST(KeyDecoder, LockKeysAsTheKeysReportThem) {
  struct LockCase {
    std::string bytes;
    std::optional<LockKeys> locks;
  };
  const LockCase cases[] = {
      {"aA\r" + kCsi + "A" + kCsi + "1;5A", std::nullopt},              // no terminal has told
      {kCsi + "1;65B", LockKeys{.capsLock = true}},                     // Down with Caps Lock
      {kCsi + "27;129u", LockKeys{.numLock = true}},                    // Esc with Num Lock
      {kCsi + "15;197~", LockKeys{.capsLock = true, .numLock = true}},  // Ctrl+F5 with both
      {kCsi + "1;65B" + kCsi + "B", LockKeys{}},                        // then Down alone: both off
      {kCsi + "1;65B" + "\x1bOB", LockKeys{}},                          // or in the cursor-key form
      {kCsi + "1;65B" + "b", LockKeys{.capsLock = true}},               // a letter tells nothing
      {kCsi + "1;65B" + kCsi + "2;65x", LockKeys{.capsLock = true}},    // nor no known key
      {kCsi + "1;65B" + kCsi + "97;65:3u", LockKeys{.capsLock = true}},  // nor a key let go
  };
  for (const LockCase& c : cases) {
    KeyDecoder decoder(true);
    decoder.Feed(c.bytes);
    decoder.Expire();
    const auto locks = decoder.ReportedLocks();
    ASSERT_EQ(locks.has_value(), c.locks.has_value()) << ::testing::PrintToString(c.bytes);
    if (!locks) continue;
    EXPECT_EQ(locks->capsLock, c.locks->capsLock) << ::testing::PrintToString(c.bytes);
    EXPECT_EQ(locks->numLock, c.locks->numLock) << ::testing::PrintToString(c.bytes);
  }
  // The keys themselves are read as without the lock keys.
  EXPECT_EQ(Decode(kCsi + "1;65B" + kCsi + "99;197u"),
            (std::vector<Key>{Ext(kScanDown), Ch('\x03')}));
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  const std::vector<TerminalKey> linuxConsole = {
      {"\x1b[[A", NamedKey::kF1, {}},
      {"\x1b[[E", NamedKey::kF5, {}},
      {"\x1b[25~", NamedKey::kF1, {.shift = true}},
  };
  EXPECT_EQ(Decode(kCsi + "[A", true, linuxConsole), std::vector<Key>{Ext(kScanF1)});
  EXPECT_EQ(Decode(kCsi + "[E" + "x", true, linuxConsole),
            (std::vector<Key>{Ext(kScanF5), Ch('x')}));
  EXPECT_EQ(Decode(kCsi + "25~", true, linuxConsole), std::vector<Key>{Ext(kScanShiftF1)});
  EXPECT_EQ(Decode(kCsi + "A", true, linuxConsole), std::vector<Key>{Ext(kScanUp)});
  EXPECT_EQ(Decode(kCsi + "[A"), (std::vector<Key>{kUnknownKey, Ch('A')}));

  KeyDecoder decoder(true, linuxConsole);
  decoder.Feed(kCsi + "[");
  EXPECT_FALSE(decoder.Next());
  EXPECT_TRUE(decoder.Waiting());
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(), Ext(kScanF1));
}

}  // namespace
}  // namespace iondril
