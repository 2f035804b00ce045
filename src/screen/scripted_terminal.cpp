#include "screen/scripted_terminal.h"

#include "screen/cp437.h"

namespace iondril {

namespace {
// A program that polls this often without ever waiting is spinning.
constexpr long kSpinLimit = 1'000'000;
}  // namespace

ScriptedTerminal::ScriptedTerminal(unsigned seed) : random_(seed) {}

void ScriptedTerminal::Press(const std::string& key) {
  script_.push_back({key});
}

void ScriptedTerminal::Type(const std::string& text) {
  for (char c : text) Press(std::string(1, c));
}

void ScriptedTerminal::PressExtended(unsigned char scan) {
  Press(ExtendedKey(scan));
}

void ScriptedTerminal::TypeAhead(const std::vector<std::string>& keys) {
  script_.push_back(keys);
}

size_t ScriptedTerminal::KeysLeft() const {
  size_t n = pressed_.size();
  for (const auto& group : script_) n += group.size();
  return n;
}

void ScriptedTerminal::Present(const ScreenBuffer&) {
  ++presents_;
}

std::optional<std::string> ScriptedTerminal::ReadKey(int timeoutMs) {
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
    if (onKey_) onKey_(key);
    return key;
  }
  if (timeoutMs < 0) throw ScriptExhausted{};
  if (timeoutMs == 0) {
    if (++idlePolls_ > kSpinLimit) throw SpinDetected{};
    return std::nullopt;
  }
  clockSeconds_ += timeoutMs / 1000.0;
  return std::nullopt;
}

double ScriptedTerminal::Random() {
  // 24 random bits: a single-precision value in [0, 1), as the PC's generator gives.
  return static_cast<double>(random_() >> 8) / 16777216.0;
}

}  // namespace iondril
