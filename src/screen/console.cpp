#include "screen/console.h"

#include <algorithm>

#include "screen/key.h"
#include "text/text.h"

namespace iondril {

Console::Console(Terminal& terminal, RandomSource& random) : terminal_(terminal), random_(random) {}

void Console::SetCursor(bool visible, int startLine, int stopLine) {
  screen_.SetCursorShape(visible, startLine, stopLine);
}

void Console::PrintAt(int row, int col, int fg, int bg, const std::string& text) {
  screen_.Locate(row, col);
  screen_.SetColor(fg, bg);
  screen_.Print(text);
}

Key Console::TakeKey() {
  const char code = keys_.front();
  keys_.pop_front();
  if (code != kKeyExtended || keys_.empty()) return Key::Character(code);
  const auto scan = static_cast<unsigned char>(keys_.front());
  keys_.pop_front();
  return Key::Extended(scan);
}

bool Console::Accept(const std::optional<Key>& key) {
  if (!key) return false;
  if (*key == kPrintScreenKey && printScreenEnabled_) {
    if (!terminal_.SaveScreen(screen_)) terminal_.Bell();
    return false;
  }
  const std::string text = key->Text();
  keys_.insert(keys_.end(), text.begin(), text.end());
  return true;
}

std::optional<Key> Console::PollKey() {
  while (keys_.empty()) {
    const auto key = terminal_.ReadKey(0);
    if (!key) return std::nullopt;
    Accept(key);
  }
  return TakeKey();
}

void Console::AwaitKey() {
  if (!keys_.empty()) return;
  Present();
  EndStep();
  while (keys_.empty()) Accept(terminal_.ReadKey(-1));
}

void Console::EndStep() {
  if (keyRead_ && stepWords_.empty() && screen_ == screenAtWait_) stepWords_ = kNoChangeWords;
  if (!stepWords_.empty()) terminal_.Announce(stepWords_);
  stepWords_.clear();
  keyRead_ = false;
  screenAtWait_ = screen_;
  std::string answer;
  if (answerLine_) {
    answer = SpokenText(screen_, *answerLine_);
    if (answer.empty()) answer = kBlankWord;
  }
  if (answer != answerWords_) {
    answerWords_ = answer;
    terminal_.SetAnswerLine(answer);
  }
}

Key Console::ReadKey() {
  AwaitKey();
  keyRead_ = true;
  return TakeKey();
}

char Console::WaitKey() {
  AwaitKey();
  keyRead_ = true;
  const char code = keys_.front();
  keys_.pop_front();
  return code;
}

void Console::DrainKeys() {
  while (PollKey()) {
  }
  terminal_.DiscardPendingInput();
}

void Console::Beep(int /*frequencyHz*/, double /*ticks*/) {
  Present();
  terminal_.Bell();
  Say(kBeepWord);
}

void Console::SleepSeconds(int seconds) {
  Present();
  EndStep();
  // Keys typed before the pause are waiting already; only a new one ends it.
  while (auto ready = terminal_.ReadKey(0)) Accept(ready);
  Accept(terminal_.ReadKey(std::max(seconds, 0) * 1000));
}

void Console::Announce(const ScreenRegion& region) {
  Say(SpokenText(screen_, region));
}

void Console::Say(const std::string& words) {
  if (words.empty()) return;
  if (!stepWords_.empty()) stepWords_ += '\n';
  stepWords_ += words;
}

std::string Console::CommandLine() {
  std::string tail = terminal_.CommandTail();
  tail.erase(0, std::min(tail.find_first_not_of(' '), tail.size()));
  return UpperCase(tail);
}

namespace {

// The font companions: a letter V or E, then SUBGLYF.COM or STDGLYF.COM.
bool IsFontCompanion(const std::string& name) {
  if (name.size() != 12) return false;
  const std::string upper = UpperCase(name);
  const char letter = upper[0];
  const std::string rest = upper.substr(1);
  return (letter == 'V' || letter == 'E') && (rest == "SUBGLYF.COM" || rest == "STDGLYF.COM");
}

}  // namespace

bool Console::FileExists(const std::string& name) {
  return IsFontCompanion(name) && terminal_.ShowsFontGlyphs();
}

bool Console::RunProgram(const std::string& name) {
  return FileExists(name);
}

}  // namespace iondril
