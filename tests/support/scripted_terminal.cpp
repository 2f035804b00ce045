#include "support/scripted_terminal.h"
#include "screen/key.h"

#include <stdexcept>

namespace iondril {

namespace {
// A program that polls this often without ever waiting is spinning.
constexpr long kSpinLimit = 1'000'000;
}  // namespace

void ScriptedTerminal::Press(const std::string& key) {
  script_.push_back({key});
}

void ScriptedTerminal::Type(const std::string& text) {
  for (char c : text) Press(std::string(1, c));
}

void ScriptedTerminal::PressExtended(unsigned char scan) {
  Press(Key::Extended(scan));
}

void ScriptedTerminal::TypeAhead(const std::vector<std::string>& keys) {
  script_.push_back(keys);
}

size_t ScriptedTerminal::KeysLeft() const {
  size_t n = pressed_.size();
  for (const auto& group : script_) n += group.size();
  return n;
}

void ScriptedTerminal::Present(const ScreenBuffer& screen) {
  ++presents_;
  if (onPresent_) onPresent_(screen);
}

std::optional<Key> ScriptedTerminal::ReadKey(int timeoutMs) {
  if (pressed_.empty() && timeoutMs != 0 && script_.empty() && keySource_) {
    if (auto key = keySource_()) script_.push_back({std::move(*key)});
  }
  if (pressed_.empty() && timeoutMs != 0 && !script_.empty()) {
    for (auto& key : script_.front()) pressed_.push_back(std::move(key));
    script_.pop_front();
  }
  if (!pressed_.empty()) {
    idlePolls_ = 0;
    std::string key = std::move(pressed_.front());
    pressed_.pop_front();
    const auto pc = Key::FromText(key);
    if (!pc) throw std::invalid_argument("not a key text: " + key);
    if (onKey_) onKey_(key);
    return pc;
  }
  if (timeoutMs < 0) throw ScriptExhausted{};
  if (timeoutMs == 0) {
    if (++idlePolls_ > kSpinLimit) throw SpinDetected{};
    return std::nullopt;
  }
  clockSeconds_ += timeoutMs / 1000.0;
  return std::nullopt;
}

bool ScriptedTerminal::SaveScreen(const ScreenBuffer& screen) {
  if (!saveWorks_) return false;
  saved_.push_back(screen);
  return true;
}

}  // namespace iondril
