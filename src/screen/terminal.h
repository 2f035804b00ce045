// The terminal port: what the console needs from the outside world. Each side
// implements it: the real terminal (curses), the scripted terminal of the
// tests and the web terminal of the browser edition.
#pragma once

#include <optional>
#include <string>

#include "screen/key.h"
#include "screen/screen_buffer.h"

namespace iondril {

struct LockKeys {
  bool capsLock = false;
  bool numLock = false;
};

// The end of a set, as a learning platform records it.
struct SetResult {
  bool quiz = false;  // a quiz set: the answers were written on paper, nothing was marked
  // A practice set's percentage as its score window shows it, in tenths (700
  // for "That's  70 %.", 667 for 66.7).
  int percentTenths = 0;
  bool passed = false;  // a practice set with at least the half that passes
  bool operator==(const SetResult&) const = default;
};

// A practice question at its end (answered, judged, and the second try over
// if there was one), as a learning platform records it. Texts in code page 437.
struct QuestionResult {
  int number = 0;            // in its set, from 1
  std::string question;      // the formula or the name shown
  std::string firstAnswer;   // the answers as typed (with the "*" that asks how
  std::string secondAnswer;  // one was read); "" without a second try
  bool right = false;        // the last answer was right
  std::string expected;      // the answer the correct-answer window shows first
  bool operator==(const QuestionResult&) const = default;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen as the buffer holds it.
  virtual void Present(const ScreenBuffer& screen) = 0;
  // One key in PC form (a character, or code 0 and a scan code). timeoutMs 0
  // returns at once, -1 waits without limit, otherwise waits at most that long
  // for a key pressed from now on. Waiting uses no CPU.
  virtual std::optional<Key> ReadKey(int timeoutMs) = 0;
  // Throws away a key that has begun to arrive but that ReadKey cannot give
  // yet (an Esc held back to see whether a sequence follows), and the rest of
  // it should that still come. A side that gives every key whole at once has
  // nothing to throw away.
  virtual void DiscardPendingInput() {}
  virtual void Bell() = 0;
  virtual bool IsMonochrome() = 0;
  virtual LockKeys LockState() = 0;
  // The program's arguments joined by blanks.
  virtual std::string CommandTail() = 0;
  // Whether the terminal shows the font set's subscript and superscript glyphs.
  virtual bool ShowsFontGlyphs() = 0;
  // Keeps a copy of the screen where the student can take it away (a file, a
  // download); false when that failed.
  virtual bool SaveScreen(const ScreenBuffer& screen) = 0;

  // --- What the program tells the world beside the screen: a text terminal
  // has no use for it (these do nothing), the browser page acts on it. ---
  // Plain words of one step, for a screen reader: all the program said since
  // it last waited for a key, in the order said, given as it waits again;
  // lines of code page 437 joined by '\n'.
  virtual void Announce(const std::string& /*words*/) {}
  // The words of the answer line while an answer is typed (kBlankWord when
  // nothing is on it), given at each wait when they change; empty once no
  // answer is typed. The page reads them back when the student asks.
  virtual void SetAnswerLine(const std::string& /*words*/) {}
  // A set has begun (true), or is over or was left (false).
  virtual void SetRunning(bool /*running*/) {}
  // A practice question has come to its end (not when its set was left in it).
  virtual void ReportQuestion(const QuestionResult& /*result*/) {}
  // A set has come to its end (not when it was left early).
  virtual void ReportSetResult(const SetResult& /*result*/) {}
};

}  // namespace iondril
