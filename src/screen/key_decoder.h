// The keys in what a text terminal sends: characters (UTF-8, or one byte
// each), control codes, the escape sequences of the function and cursor keys
// with xterm's modifier parameter, keys reported with their modifiers (the
// CSI u form and xterm's CSI 27;m;c~), Esc before a key for Alt, and a lone
// Esc; and the lock keys where the keys report them. Pure: bytes in, PC keys
// out; the caller keeps the escape delay.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.h"
#include "screen/key_table.h"
#include "screen/terminal.h"

namespace iondril {

// A sequence that a terminal description names for one of its keys.
struct TerminalKey {
  std::string bytes;
  NamedKey key;
  KeyModifiers mods;
};

// The longest escape sequence taken as a key; a longer one is thrown away.
inline constexpr std::size_t kMaxKeySequence = 32;

class KeyDecoder {
 public:
  // `utf8`: characters arrive in UTF-8, otherwise one byte each (ISO 8859-1).
  // `terminalKeys`: the terminal's own sequences (those that begin with Esc
  // count), tried before the common forms.
  explicit KeyDecoder(bool utf8, std::vector<TerminalKey> terminalKeys = {});

  // Takes bytes as they were read.
  void Feed(std::string_view bytes);
  // The next key decoded, if any. A sequence of no known key gives kUnknownKey;
  // an overlong, broken or release sequence gives nothing.
  std::optional<Key> Next();
  // Whether bytes wait that may still grow into a longer key: an Esc, part of
  // a sequence or of a character.
  bool Waiting() const { return !pending_.empty() || discarding_; }
  // Whether all that waits is an Esc: the key itself unless a byte follows
  // within the escape delay. Other waiting bytes are a sequence begun.
  bool EscapeAlone() const { return pending_ == "\x1b" && !discarding_; }
  // No byte followed within the escape delay: what waits stands as it is (a
  // lone Esc is the Esc key, Esc and a key is that key with Alt).
  void Expire();
  // Throws away the keys not yet taken and a key begun (an Esc held back, part
  // of a sequence or of a character); the rest of that key, should it still
  // come before the delay expires, is thrown away with it.
  void Discard();
  // The lock keys as the last key sent as a sequence reported them, once one
  // has reported a lock key on (the kitty keyboard protocol does that; other
  // terminals never tell). Nothing before that.
  std::optional<LockKeys> ReportedLocks() const {
    return locksReported_ ? std::optional<LockKeys>(locks_) : std::nullopt;
  }

 private:
  void Decode(bool expired);
  void NoteLocks(int lockBits);

  bool utf8_;
  std::vector<TerminalKey> terminalKeys_;
  std::string pending_;         // bytes not yet decoded: the start of a longer key
  bool discarding_ = false;     // inside an overlong sequence, dropped up to its end
  std::size_t dropped_ = 0;     // the first bytes of pending_, of a key thrown away
  std::deque<Key> keys_;        // decoded, not yet taken
  bool locksReported_ = false;  // a key has reported a lock key on
  LockKeys locks_;
};

}  // namespace iondril
