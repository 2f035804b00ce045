// The console: every screen write, key read, tone, pause and random draw of the
// program goes through it. Writes land in an in-memory screen, which is handed
// to the terminal before each wait so the student always sees it up to date.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "screen/key.h"
#include "screen/random_source.h"
#include "screen/screen_buffer.h"
#include "screen/spoken_text.h"
#include "screen/terminal.h"

namespace iondril {

class Console {
 public:
  Console(Terminal& terminal, RandomSource& random);

  // --- Screen (rows 1-25, columns 1-80) ---
  // Moves the cursor; 0 leaves a coordinate unchanged.
  void Locate(int row, int col) { screen_.Locate(row, col); }
  // Shows or hides the cursor, with its shape in scan lines (0 to 15 is a full block).
  void SetCursor(bool visible, int startLine = 0, int stopLine = 15);
  void HideCursor() { SetCursor(false); }
  void SetColor(int fg, int bg) { screen_.SetColor(fg, bg); }
  void Print(const std::string& text) { screen_.Print(text); }
  void PrintLine(const std::string& text = "") { screen_.PrintLine(text); }
  void PrintTab(int col) { screen_.PrintTab(col); }
  void ClearScreen() { screen_.ClearScreen(); }
  // Locate, SetColor and Print in one step.
  void PrintAt(int row, int col, int fg, int bg, const std::string& text);
  int CursorRow() const { return screen_.CursorRow(); }
  int CursorCol() const { return screen_.CursorCol(); }
  int Fg() const { return screen_.Fg(); }
  int Bg() const { return screen_.Bg(); }
  unsigned char CharAt(int row, int col) const { return screen_.CharAt(row, col); }
  const ScreenBuffer& Screen() const { return screen_; }
  bool IsMonochrome() { return terminal_.IsMonochrome(); }

  // --- Keyboard ---
  // The key already waiting, or nothing at once.
  std::optional<Key> PollKey();
  // The next key, waiting for it as long as it takes.
  Key ReadKey();
  // Blocks for the next character; an extended key takes two calls (code 0,
  // then the scan code, which a ReadKey or PollKey in between takes as a key
  // of its own).
  char WaitKey();
  // Throws away every key already waiting, also one the terminal has begun to
  // read but not yet finished.
  void DrainKeys();
  LockKeys LockState() { return terminal_.LockState(); }
  // While allowed, the Print Screen key (Ctrl+P) saves the screen instead of
  // arriving as a key; a beep says the screen could not be saved.
  void SetPrintScreenEnabled(bool enabled) { printScreenEnabled_ = enabled; }
  bool PrintScreenEnabled() const { return printScreenEnabled_; }

  // --- Other ---
  // A tone; on a modern terminal the bell.
  void Beep(int frequencyHz, double ticks);
  // Pauses `seconds`; a key pressed meanwhile ends it and stays waiting.
  void SleepSeconds(int seconds);
  void RandomSeedFromClock() { random_.SeedFromClock(); }
  // A uniform value in [0, 1).
  double Random() { return random_.Next(); }
  // The command tail in capitals, without the blanks it starts with.
  std::string CommandLine();
  // Whether the named file is there to be read. Only the font companions are
  // known; they are there when the terminal shows their glyphs.
  bool FileExists(const std::string& name);
  // Runs a program and waits for it; false when it cannot be started. Only the
  // font companions can be run: the terminal itself shows their glyphs.
  bool RunProgram(const std::string& name);

  // --- What the world beside the screen is told (see Terminal) ---
  // Adds the words that `region` of the screen shows now to what a screen
  // reader is told of this step; nothing for a blank region. A step's words
  // go to the terminal together when the program next waits for a key, with
  // a word for each beep; a key that changed nothing on the screen and had
  // nothing to say gets kNoChangeWords.
  void Announce(const ScreenRegion& region);
  // While an answer is typed on the line in `region`: its words as they
  // stand at each wait go to the terminal (see Terminal::SetAnswerLine).
  void SetAnswerLine(const ScreenRegion& region) { answerLine_ = region; }
  void ClearAnswerLine() { answerLine_.reset(); }
  void SetRunning(bool running) { terminal_.SetRunning(running); }
  void ReportQuestion(const QuestionResult& result) { terminal_.ReportQuestion(result); }
  void ReportSetResult(const SetResult& result) { terminal_.ReportSetResult(result); }

  // Shows the screen on the terminal now (done by itself before every wait).
  void Present() { terminal_.Present(screen_); }

 private:
  // Takes the first key waiting: an extended key whole, else one character.
  Key TakeKey();
  // Queues a key from the terminal; the Print Screen key is acted on instead.
  // False when nothing was queued.
  bool Accept(const std::optional<Key>& key);
  // Shows the screen and blocks until at least one key is waiting.
  void AwaitKey();
  // The program is about to wait: the step's words and the answer line go
  // to the terminal, and the next step begins.
  void EndStep();
  // Adds words to the step's.
  void Say(const std::string& words);

  Terminal& terminal_;
  RandomSource& random_;
  ScreenBuffer screen_;
  std::deque<char> keys_;  // characters pressed but not yet read
  bool printScreenEnabled_ = true;
  std::string stepWords_;      // announced since the last wait, lines joined by '\n'
  bool keyRead_ = false;       // the program has read a key since the last wait
  ScreenBuffer screenAtWait_;  // the screen as the last wait showed it
  std::optional<ScreenRegion> answerLine_;
  std::string answerWords_;  // the answer line's words as the terminal last had them
};

}  // namespace iondril
