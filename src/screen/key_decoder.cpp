#include "screen/key_decoder.h"

#include <algorithm>
#include <utility>

#include "screen/cp437.h"

namespace iondril {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kDel = 0x7F;

// The lock-key bits of a modifier parameter: Caps Lock and Num Lock, as the
// kitty keyboard protocol reports them.
constexpr int kCapsLockBit = 64;
constexpr int kNumLockBit = 128;
// A key whose bytes tell nothing of the lock keys (it came as text).
constexpr int kNoLockReport = -1;

// A key as the keyboard reports it, before it takes its PC code.
struct Press {
  enum class Kind { kDropped, kUnknown, kNamed, kCharacter };
  Kind kind = Kind::kDropped;
  NamedKey named = NamedKey::kEscape;
  char32_t ch = 0;
  KeyModifiers mods;
  int lockBits = kNoLockReport;  // for a key sent as a sequence: its lock bits, 0 for none
};

Press Dropped() {
  return {};
}
Press Unknown() {
  return {.kind = Press::Kind::kUnknown};
}
Press Named(NamedKey key, KeyModifiers mods = {}) {
  return {.kind = Press::Kind::kNamed, .named = key, .mods = mods};
}
Press Character(char32_t ch, KeyModifiers mods = {}) {
  return {.kind = Press::Kind::kCharacter, .ch = ch, .mods = mods};
}

// The key held with Alt besides; a dropped or unknown key stays what it is.
Press WithAlt(Press press) {
  press.mods.alt = true;
  return press;
}

Key ToPc(const Press& press) {
  switch (press.kind) {
    case Press::Kind::kNamed:
      return PcKeyFor(press.named, press.mods);
    case Press::Kind::kCharacter:
      return PcKeyForCharacter(press.ch, press.mods);
    default:
      return kUnknownKey;
  }
}

// One step of decoding at the start of the bytes: a key and the bytes it
// took, or the need for more bytes before it can be told.
struct Step {
  bool needMore = false;
  std::size_t length = 0;
  Press press;
  bool overlong = false;  // the sequence goes on past its first `length` bytes
};

Step More() {
  return {.needMore = true};
}
Step Took(std::size_t length, Press press) {
  return {.length = length, .press = press};
}

// A control code as the key that sends it.
Press ControlPress(unsigned char c) {
  switch (c) {
    case 0x08:
    case kDel:
      return Named(NamedKey::kBackspace);
    case 0x09:
      return Named(NamedKey::kTab);
    case 0x0D:
      return Named(NamedKey::kEnter);
    case kEsc:
      return Named(NamedKey::kEscape);
    default:
      break;
  }
  if (c >= 1 && c <= 26) return Character(U'a' + c - 1, {.ctrl = true});
  return Character(c);
}

// xterm's modifier parameter: 1 plus the bits of Shift, Alt, Ctrl, then
// Meta or Super and the rarer modifiers, which the PC keyboard lacks (Caps
// Lock and Num Lock, the top bits, do not count).
std::optional<KeyModifiers> ModifiersFrom(int parameter) {
  const int bits = std::max(parameter, 1) - 1;
  if (bits & (8 | 16 | 32)) return std::nullopt;
  return KeyModifiers{.shift = (bits & 1) != 0, .ctrl = (bits & 4) != 0, .alt = (bits & 2) != 0};
}

// The lock-key bits of xterm's modifier parameter.
int LockBitsFrom(int parameter) {
  return (std::max(parameter, 1) - 1) & (kCapsLockBit | kNumLockBit);
}

// The press, as a key sent as a sequence whose modifier parameter is
// `parameter`. Only a key known as such counts: a sequence of no known key
// may be something else, the answer to a query.
Press Reported(Press press, int parameter) {
  const bool known = press.kind == Press::Kind::kNamed || press.kind == Press::Kind::kCharacter;
  if (known) press.lockBits = LockBitsFrom(parameter);
  return press;
}

// A key reported by its code (the CSI u form, xterm's CSI 27;m;c~): a
// Unicode character, a control key, or a key of the private-use codes.
Press CodePress(int code, KeyModifiers mods) {
  switch (code) {
    case 8:
    case 127:
      return Named(NamedKey::kBackspace, mods);
    case 9:
      return Named(NamedKey::kTab, mods);
    case 13:
      return Named(NamedKey::kEnter, mods);
    case 27:
      return Named(NamedKey::kEscape, mods);
    default:
      break;
  }
  // The keypad keys that the kitty keyboard protocol reports apart.
  constexpr int kKeypadZero = 57399;
  if (code >= kKeypadZero && code <= kKeypadZero + 9)
    return Character(U'0' + code - kKeypadZero, mods);
  constexpr std::pair<int, char32_t> kKeypadCharacters[] = {
      {57409, U'.'}, {57410, U'/'}, {57411, U'*'}, {57412, U'-'},
      {57413, U'+'}, {57415, U'='}, {57416, U','},
  };
  for (const auto& [keypad, ch] : kKeypadCharacters) {
    if (code == keypad) return Character(ch, mods);
  }
  constexpr std::pair<int, NamedKey> kKeypadNamed[] = {
      {57414, NamedKey::kEnter}, {57417, NamedKey::kLeft}, {57418, NamedKey::kRight},
      {57419, NamedKey::kUp},    {57420, NamedKey::kDown}, {57421, NamedKey::kPgUp},
      {57422, NamedKey::kPgDn},  {57423, NamedKey::kHome}, {57424, NamedKey::kEnd},
      {57425, NamedKey::kIns},   {57426, NamedKey::kDel},
  };
  for (const auto& [keypad, key] : kKeypadNamed) {
    if (code == keypad) return Named(key, mods);
  }
  const bool privateUse = code >= 0xE000 && code <= 0xF8FF;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < 32 || privateUse || surrogate || code > 0x10FFFF) return Unknown();
  char32_t ch = static_cast<char32_t>(code);
  // Shift alone with a letter reported by its unshifted code: the capital.
  if (mods == KeyModifiers{.shift = true} && ch >= U'a' && ch <= U'z') {
    ch = ch - U'a' + U'A';
    mods.shift = false;
  }
  return Character(ch, mods);
}

// The keys of the CSI n ~ form.
Press TildePress(int number, KeyModifiers mods) {
  constexpr std::pair<int, NamedKey> kTildeKeys[] = {
      {1, NamedKey::kHome}, {2, NamedKey::kIns},  {3, NamedKey::kDel},  {4, NamedKey::kEnd},
      {5, NamedKey::kPgUp}, {6, NamedKey::kPgDn}, {7, NamedKey::kHome}, {8, NamedKey::kEnd},
      {11, NamedKey::kF1},  {12, NamedKey::kF2},  {13, NamedKey::kF3},  {14, NamedKey::kF4},
      {15, NamedKey::kF5},  {17, NamedKey::kF6},  {18, NamedKey::kF7},  {19, NamedKey::kF8},
      {20, NamedKey::kF9},  {21, NamedKey::kF10}, {23, NamedKey::kF11}, {24, NamedKey::kF12},
  };
  for (const auto& [n, key] : kTildeKeys) {
    if (n == number) return Named(key, mods);
  }
  return Unknown();
}

// The keys named by the final letter of CSI 1;m X and of SS3 X.
std::optional<NamedKey> LetterKey(unsigned char final) {
  switch (final) {
    case 'A':
      return NamedKey::kUp;
    case 'B':
      return NamedKey::kDown;
    case 'C':
      return NamedKey::kRight;
    case 'D':
      return NamedKey::kLeft;
    case 'H':
      return NamedKey::kHome;
    case 'F':
      return NamedKey::kEnd;
    case 'P':
      return NamedKey::kF1;
    case 'Q':
      return NamedKey::kF2;
    case 'R':
      return NamedKey::kF3;
    case 'S':
      return NamedKey::kF4;
    default:
      return std::nullopt;
  }
}

// The parameters of a sequence: numbers separated by ';', each with
// sub-parameters separated by ':'; 0 where one is left out.
std::vector<std::vector<int>> Parameters(std::string_view text) {
  std::vector<std::vector<int>> fields(1, std::vector<int>(1, 0));
  for (const char c : text) {
    if (c == ';') {
      fields.emplace_back(1, 0);
    } else if (c == ':') {
      fields.back().push_back(0);
    } else if (c >= '0' && c <= '9') {
      int& value = fields.back().back();
      value = std::min(value * 10 + (c - '0'), 9999999);
    }
  }
  return fields;
}

int Field(const std::vector<std::vector<int>>& fields, std::size_t i, std::size_t sub = 0) {
  return i < fields.size() && sub < fields[i].size() ? fields[i][sub] : 0;
}

bool IsParameterOrIntermediate(unsigned char b) {
  return b >= 0x20 && b <= 0x3F;
}
bool IsFinal(unsigned char b) {
  return b >= 0x40 && b <= 0x7E;
}

// The key of a complete control sequence: ESC [, parameters, final byte.
Press CsiKey(const std::vector<std::vector<int>>& fields, unsigned char final) {
  const auto mods = ModifiersFrom(Field(fields, 1));
  if (!mods) return Unknown();
  if (final == '~') {
    const int number = Field(fields, 0);
    if (number == 27) return CodePress(Field(fields, 2), *mods);  // xterm's modifyOtherKeys
    return TildePress(number, *mods);
  }
  if (final == 'u') return CodePress(Field(fields, 0), *mods);
  if (final == 'Z') {
    KeyModifiers shifted = *mods;
    shifted.shift = true;
    return Named(NamedKey::kTab, shifted);
  }
  if (const auto key = LetterKey(final)) return Named(*key, *mods);
  return Unknown();
}

Press CsiPress(std::string_view parameters, unsigned char final) {
  if (!parameters.empty() && parameters[0] >= '<' && parameters[0] <= '?') {
    return Dropped();  // a report of the terminal's own (private parameters)
  }
  if (parameters.find_first_not_of("0123456789;:") != std::string_view::npos) return Unknown();
  const auto fields = Parameters(parameters);
  const bool release = Field(fields, 1, 1) == 3;  // the key was let go
  if (release) return Dropped();
  const int number = Field(fields, 0);
  if (final == '~' && (number == 200 || number == 201))
    return Dropped();  // the marks around a paste
  return Reported(CsiKey(fields, final), Field(fields, 1));
}

// ESC [ ...: a control sequence, up to its final byte.
Step ParseCsi(std::string_view in, bool expired) {
  for (std::size_t i = 2; i < in.size(); ++i) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (IsFinal(b)) return Took(i + 1, CsiPress(in.substr(2, i - 2), b));
    if (!IsParameterOrIntermediate(b)) return Took(i, Dropped());  // broken off
    if (i + 1 >= kMaxKeySequence) {
      Step step = Took(i + 1, Dropped());
      step.overlong = true;
      return step;
    }
  }
  if (!expired) return More();
  if (in.size() == 2) return Took(2, Character(U'[', {.alt = true}));
  return Took(in.size(), Unknown());
}

// The keypad keys of SS3 in the application keypad mode.
Press Ss3Press(unsigned char final, KeyModifiers mods) {
  if (const auto key = LetterKey(final)) return Named(*key, mods);
  if (final == 'M') return Named(NamedKey::kEnter, mods);
  if (final == 'I') return Named(NamedKey::kTab, mods);
  if (final >= 'p' && final <= 'y') return Character(U'0' + final - 'p', mods);
  constexpr std::pair<unsigned char, char32_t> kKeypad[] = {
      {'j', U'*'}, {'k', U'+'}, {'l', U','}, {'m', U'-'},
      {'n', U'.'}, {'o', U'/'}, {'X', U'='}, {' ', U' '},
  };
  for (const auto& [f, ch] : kKeypad) {
    if (f == final) return Character(ch, mods);
  }
  return Unknown();
}

// ESC O, an optional modifier and one final byte.
Step ParseSs3(std::string_view in, bool expired) {
  std::size_t i = 2;
  int modifier = 0;
  while (i < in.size() && i < 5 && in[i] >= '0' && in[i] <= '9')
    modifier = modifier * 10 + (in[i++] - '0');
  if (i == in.size()) {
    if (!expired) return More();
    if (i == 2) return Took(2, Character(U'O', {.alt = true}));
    return Took(i, Unknown());
  }
  const auto final = static_cast<unsigned char>(in[i]);
  if (final == ' ' || IsFinal(final)) {
    const auto mods = ModifiersFrom(modifier);
    return Took(i + 1, Reported(mods ? Ss3Press(final, *mods) : Unknown(), modifier));
  }
  if (i == 2) return Took(2, Character(U'O', {.alt = true}));
  return Took(i, Dropped());
}

}  // namespace

KeyDecoder::KeyDecoder(bool utf8, std::vector<TerminalKey> terminalKeys) : utf8_(utf8) {
  for (TerminalKey& key : terminalKeys) {
    const bool escape = key.bytes.size() > 1 && static_cast<unsigned char>(key.bytes[0]) == kEsc;
    if (escape && key.bytes.size() <= kMaxKeySequence) terminalKeys_.push_back(std::move(key));
  }
}

void KeyDecoder::Feed(std::string_view bytes) {
  pending_.append(bytes);
  Decode(false);
}

std::optional<Key> KeyDecoder::Next() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Expire() {
  Decode(true);
  discarding_ = false;
}

void KeyDecoder::NoteLocks(int lockBits) {
  if (lockBits == kNoLockReport) return;
  if (lockBits != 0) locksReported_ = true;
  if (locksReported_) {
    locks_ = {.capsLock = (lockBits & kCapsLockBit) != 0, .numLock = (lockBits & kNumLockBit) != 0};
  }
}

void KeyDecoder::Discard() {
  keys_.clear();
  dropped_ = pending_.size();
}

namespace {

// A character or a control code at the start of the bytes (no Esc).
Step ParseText(std::string_view in, bool utf8, bool expired) {
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead < 0x20 || lead == kDel) return Took(1, ControlPress(lead));
  if (lead < 0x80 || !utf8) return Took(1, Character(lead));
  const Utf8Character character = DecodeUtf8(in);
  if (character.length == 0) return expired ? Took(in.size(), Unknown()) : More();
  return Took(character.length, character.codePoint ? Character(*character.codePoint) : Unknown());
}

}  // namespace

void KeyDecoder::Decode(bool expired) {
  const std::string_view all(pending_);
  std::size_t at = 0;
  // The key that begins with an Esc at the start of `in`.
  auto parseEscape = [&](std::string_view in) -> Step {
    // The terminal's own sequences first: the longest that matches, unless a
    // longer one may still come.
    std::size_t matched = 0;
    const TerminalKey* match = nullptr;
    for (const TerminalKey& key : terminalKeys_) {
      if (in.size() < key.bytes.size()) {
        if (!expired && key.bytes.compare(0, in.size(), in) == 0) return More();
      } else if (in.compare(0, key.bytes.size(), key.bytes) == 0 && key.bytes.size() > matched) {
        matched = key.bytes.size();
        match = &key;
      }
    }
    if (match != nullptr) return Took(matched, Reported(Named(match->key, match->mods), 0));
    if (in.size() == 1) return expired ? Took(1, Named(NamedKey::kEscape)) : More();
    const auto second = static_cast<unsigned char>(in[1]);
    if (second == '[') return ParseCsi(in, expired);
    if (second == 'O') return ParseSs3(in, expired);
    if (second == kEsc) {
      // Esc before a cursor or function key sequence: that key with Alt.
      if (in.size() == 2)
        return expired ? Took(2, Named(NamedKey::kEscape, {.alt = true})) : More();
      if (in[2] != '[' && in[2] != 'O') return Took(2, Named(NamedKey::kEscape, {.alt = true}));
      Step inner = in[2] == '[' ? ParseCsi(in.substr(1), expired) : ParseSs3(in.substr(1), expired);
      if (inner.needMore) return inner;
      inner.length += 1;
      inner.press = WithAlt(inner.press);
      return inner;
    }
    Step inner = ParseText(in.substr(1), utf8_, expired);
    if (inner.needMore) return inner;
    inner.length += 1;
    inner.press = WithAlt(inner.press);
    return inner;
  };
  while (at < all.size()) {
    if (discarding_) {
      while (at < all.size() && IsParameterOrIntermediate(static_cast<unsigned char>(all[at])))
        ++at;
      if (at == all.size()) break;
      if (IsFinal(static_cast<unsigned char>(all[at]))) ++at;
      discarding_ = false;
      continue;
    }
    const std::string_view in = all.substr(at);
    const Step step =
        static_cast<unsigned char>(in[0]) == kEsc ? parseEscape(in) : ParseText(in, utf8_, expired);
    if (step.needMore) break;
    const bool thrownAway = at < dropped_;  // the key began before Discard
    at += step.length;
    discarding_ = step.overlong;
    NoteLocks(step.press.lockBits);
    if (step.press.kind != Press::Kind::kDropped && !thrownAway) keys_.push_back(ToPc(step.press));
  }
  pending_.erase(0, at);
  dropped_ = dropped_ > at ? dropped_ - at : 0;
}

}  // namespace iondril
