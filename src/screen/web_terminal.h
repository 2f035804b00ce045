// The web terminal: the browser page's side of the terminal port. The screen
// is drawn as rows of text in the page, keys come from the page's keyboard
// events, the beep from Web Audio, and a saved screen is a download. Every wait
// hands control back to the browser until a key arrives or the time is up.
#pragma once

#include <optional>
#include <string>

#include "screen/key.h"
#include "screen/screen_buffer.h"
#include "screen/terminal.h"
#include "screen/web_input.h"

namespace iondril {

class WebTerminal : public Terminal {
 public:
  // Takes the options from the page's address and sets the page's colours.
  WebTerminal();

  void Present(const ScreenBuffer& screen) override;
  std::optional<Key> ReadKey(int timeoutMs) override;
  void Bell() override;
  bool IsMonochrome() override { return options_.monochrome; }
  LockKeys LockState() override;
  std::string CommandTail() override { return options_.commandTail; }
  // The page's fonts have the subscript and superscript glyphs.
  bool ShowsFontGlyphs() override { return true; }
  // Offers the screen as a text download, named as the terminal edition names its files.
  bool SaveScreen(const ScreenBuffer& screen) override;
  // The step's words go to the page's live region, as one utterance.
  void Announce(const std::string& words) override;
  // The page keeps the answer line's words for its read-back key.
  void SetAnswerLine(const std::string& words) override;
  // While a set runs, the page asks before it is left.
  void SetRunning(bool running) override;
  // To the learning platform the page runs in, if any.
  void ReportQuestion(const QuestionResult& result) override;
  void ReportSetResult(const SetResult& result) override;

  // The options the page's address gives.
  const PageOptions& Options() const { return options_; }
  // A line under the screen, for what keeps the drill from starting.
  void ShowMessage(const std::string& text);

 private:
  PageOptions options_;
  ScreenBuffer shown_;  // what the page shows
  bool drawn_ = false;  // the page shows `shown_`
};

}  // namespace iondril
