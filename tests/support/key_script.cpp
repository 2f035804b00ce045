#include "support/key_script.h"

#include <map>

#include "screen/key.h"

namespace iondril::testing {

namespace {

const std::map<std::string, Key>& NamedKeys() {
  static const std::map<std::string, Key> keys = {
      {"Enter", kEnterKey},
      {"LF", kCtrlEnterKey},
      {"Esc", kEscapeKey},
      {"BkSp", kBackspaceKey},
      {"Tab", Key::Character(kKeyTab)},
      {"Del", kDelKey},
      {"Left", kLeftKey},
      {"Right", kRightKey},
      {"Up", kUpKey},
      {"Down", kDownKey},
      {"Home", kHomeKey},
      {"End", kEndKey},
      {"PgUp", kPgUpKey},
      {"PgDn", kPgDnKey},
      {"Ins", Key::Extended(kScanIns)},
      {"F1", kF1Key},
      {"F2", kF2Key},
      {"F3", kF3Key},
      {"F4", kF4Key},
      {"F5", kF5Key},
      {"F10", Key::Extended(kScanF10)},
      {"AltF1", Key::Extended(kScanAltF1)},
      {"ShiftF10", kShiftF10Key},
      {"CtrlF10", kCtrlF10Key},
  };
  return keys;
}

}  // namespace

std::vector<std::string> KeyScript(const std::string& script) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    const size_t close = script[i] == '<' ? script.find('>', i) : std::string::npos;
    if (close != std::string::npos) {
      const auto named = NamedKeys().find(script.substr(i + 1, close - i - 1));
      if (named != NamedKeys().end()) {
        keys.push_back(named->second.Text());
        i = close;
        continue;
      }
    }
    keys.push_back(std::string(1, script[i]));
  }
  return keys;
}

void PressScript(ScriptedTerminal& term, const std::string& script) {
  for (const std::string& key : KeyScript(script)) term.Press(key);
}

}  // namespace iondril::testing
