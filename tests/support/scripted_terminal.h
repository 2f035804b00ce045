// The scripted terminal: the test side of the terminal port. Keys come from a
// queue, pauses run on a virtual clock, and the command tail, display kind,
// font loader and lock keys are fixed by the test.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "screen/key.h"
#include "screen/terminal.h"

namespace iondril {

// Thrown when the program waits for a key and the script has none left: it
// ends a scripted run where the test wants to look at the screen.
struct ScriptExhausted {};

// Thrown when the program polls for keys a great many times without ever
// waiting: a wait that spins is a fault, and the test fails on it.
struct SpinDetected {};

class ScriptedTerminal : public Terminal {
 public:
  // --- Set-up ---
  void SetCommandTail(std::string tail) { commandTail_ = std::move(tail); }
  void SetMonochrome(bool mono) { monochrome_ = mono; }
  void SetFontLoaderPresent(bool present) { fontLoaderPresent_ = present; }
  void SetLockState(LockKeys keys) { lockKeys_ = keys; }
  // Whether saving the screen works (it fails on a full disk, say).
  void SetSaveWorks(bool works) { saveWorks_ = works; }

  // --- The script. Each key is pressed when the program next waits (for a key
  // or in a pause); keys of one group are pressed together, as typed ahead. ---
  void Press(const std::string& key);                    // one key by its key text
  void Press(const Key& key) { Press(key.Text()); }      // one key
  void Type(const std::string& text);                    // each character a key of its own
  void PressExtended(unsigned char scan);                // code 0 and the scan code
  void TypeAhead(const std::vector<std::string>& keys);  // keys pressed at the same moment
  // Keys made up on demand once the script is used up (none when it returns nothing).
  void SetKeySource(std::function<std::optional<std::string>()> source) {
    keySource_ = std::move(source);
  }
  bool ScriptEmpty() const { return script_.empty() && pressed_.empty(); }
  size_t KeysLeft() const;

  // --- What happened ---
  int Beeps() const { return beeps_; }
  void ResetBeeps() { beeps_ = 0; }
  double Clock() const { return clockSeconds_; }  // virtual seconds spent in pauses
  int Presents() const { return presents_; }
  // Every screen saved, in order.
  const std::vector<ScreenBuffer>& SavedScreens() const { return saved_; }
  // Every text announced, in order, and the answer line's words as the
  // program last gave them.
  const std::vector<std::string>& Announcements() const { return announcements_; }
  const std::string& AnswerLine() const { return answerLine_; }
  // Whether a set is running, as the program last said, and every result reported.
  bool SetRunningNow() const { return running_; }
  const std::vector<SetResult>& SetResults() const { return results_; }
  const std::vector<QuestionResult>& QuestionResults() const { return questions_; }
  // Called each time a key is handed to the program, before it acts on it:
  // the program has finished with every earlier key.
  void OnKey(std::function<void(const std::string& key)> hook) { onKey_ = std::move(hook); }
  // Called each time the program shows its screen, with the screen shown.
  void OnPresent(std::function<void(const ScreenBuffer& screen)> hook) {
    onPresent_ = std::move(hook);
  }

  // --- Terminal ---
  void Present(const ScreenBuffer& screen) override;
  std::optional<Key> ReadKey(int timeoutMs) override;
  void Bell() override { ++beeps_; }
  bool IsMonochrome() override { return monochrome_; }
  LockKeys LockState() override { return lockKeys_; }
  std::string CommandTail() override { return commandTail_; }
  bool ShowsFontGlyphs() override { return fontLoaderPresent_; }
  bool SaveScreen(const ScreenBuffer& screen) override;
  void Announce(const std::string& words) override { announcements_.push_back(words); }
  void SetAnswerLine(const std::string& words) override { answerLine_ = words; }
  void SetRunning(bool running) override { running_ = running; }
  void ReportQuestion(const QuestionResult& result) override { questions_.push_back(result); }
  void ReportSetResult(const SetResult& result) override { results_.push_back(result); }

 private:
  std::deque<std::vector<std::string>> script_;  // groups not yet pressed
  std::deque<std::string> pressed_;              // pressed, not yet delivered
  std::string commandTail_ = "/vga";
  bool monochrome_ = false;
  bool fontLoaderPresent_ = true;
  bool saveWorks_ = true;
  std::vector<ScreenBuffer> saved_;
  std::vector<std::string> announcements_;
  std::string answerLine_;
  bool running_ = false;
  std::vector<SetResult> results_;
  std::vector<QuestionResult> questions_;
  LockKeys lockKeys_;
  int beeps_ = 0;
  int presents_ = 0;
  long idlePolls_ = 0;
  double clockSeconds_ = 0;
  std::function<void(const std::string&)> onKey_;
  std::function<void(const ScreenBuffer&)> onPresent_;
  std::function<std::optional<std::string>()> keySource_;
};

}  // namespace iondril
