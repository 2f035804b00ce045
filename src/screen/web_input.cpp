#include "screen/web_input.h"

#include <array>
#include <utility>

#include "screen/cp437.h"
#include "text/text.h"

namespace iondril {

namespace {

// The browser's names of the keys the PC keyboard has, as KeyboardEvent.key gives them.
constexpr std::array<std::pair<std::string_view, NamedKey>, 24> kNamedKeys = {{
    {"F1", NamedKey::kF1},
    {"F2", NamedKey::kF2},
    {"F3", NamedKey::kF3},
    {"F4", NamedKey::kF4},
    {"F5", NamedKey::kF5},
    {"F6", NamedKey::kF6},
    {"F7", NamedKey::kF7},
    {"F8", NamedKey::kF8},
    {"F9", NamedKey::kF9},
    {"F10", NamedKey::kF10},
    {"ArrowUp", NamedKey::kUp},
    {"ArrowDown", NamedKey::kDown},
    {"ArrowLeft", NamedKey::kLeft},
    {"ArrowRight", NamedKey::kRight},
    {"Home", NamedKey::kHome},
    {"End", NamedKey::kEnd},
    {"PageUp", NamedKey::kPgUp},
    {"PageDown", NamedKey::kPgDn},
    {"Insert", NamedKey::kIns},
    {"Delete", NamedKey::kDel},
    {"Tab", NamedKey::kTab},
    {"Enter", NamedKey::kEnter},
    {"Backspace", NamedKey::kBackspace},
    {"Escape", NamedKey::kEscape},
}};

// The browser's keys that the drill has no use for: the key's name (a letter
// in either case), with Ctrl and Alt as given; Shift is not looked at.
struct BrowserKey {
  std::string_view name;
  bool ctrl;
  bool alt;
};

constexpr BrowserKey kBrowserKeys[] = {
    {"F6", false, false},  // the next pane: the address bar
    {"l", true, false},    // the address bar
    {"d", false, true},    // the address bar
    {"f", true, false},    // find
    {"g", true, false},    // find again
    {"+", true, false},    // zoom in
    {"=", true, false},    // zoom in, on keyboards where plus is Shift and equals
    {"-", true, false},    // zoom out
    {"0", true, false},    // the zoom reset
    {"f", false, true},    // the browser's menu
};

bool IsBrowsersKey(std::string_view name, KeyModifiers mods) {
  const auto same = [name](std::string_view known) {
    if (name.size() != 1 || known.size() != 1) return name == known;
    const char ch =
        name[0] >= 'A' && name[0] <= 'Z' ? static_cast<char>(name[0] - 'A' + 'a') : name[0];
    return ch == known[0];
  };
  for (const BrowserKey& key : kBrowserKeys) {
    if (same(key.name) && mods.ctrl == key.ctrl && mods.alt == key.alt) return true;
  }
  return false;
}

// The key the page reads the answer line back with: one that the drill only
// refuses, that browsers and screen readers leave to the page.
constexpr std::string_view kReadBackKeyName = "F8";

// Back, Forward and Refresh: keys of their own (a Chromebook's top row), or
// Alt with an arrow.
bool IsNavigationKey(std::string_view name, KeyModifiers mods) {
  if (name == "BrowserBack" || name == "BrowserForward" || name == "BrowserRefresh") return true;
  return mods.alt && !mods.ctrl && (name == "ArrowLeft" || name == "ArrowRight");
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `part` with every "%XX" turned into its byte; a "%" without two hex digits stays.
std::string PercentDecoded(std::string_view part) {
  std::string out;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '%' && i + 2 < part.size() && HexValue(part[i + 1]) >= 0 &&
        HexValue(part[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(part[i + 1]) * 16 + HexValue(part[i + 2]));
      i += 2;
    } else {
      out += part[i];
    }
  }
  return out;
}

// The address's known names: each a switch of the page or a command-line
// option (which takes its value after "=").
struct AddressName {
  std::string_view name;  // in capitals; the address may use any case
  bool PageOptions::*pageSwitch;
  std::string_view option;  // the command-line option, when not a switch
};

const AddressName kAddressNames[] = {
    {"MONO", &PageOptions::monochrome, ""},
    {"KEYS", &PageOptions::keyBar, ""},
    {"SEED", nullptr, "--seed"},
    {"REAL", nullptr, "--real"},
};

const AddressName* FindAddressName(const std::string& name) {
  const std::string upper = UpperCase(name);
  for (const AddressName& known : kAddressNames) {
    if (upper == known.name) return &known;
  }
  return nullptr;
}

}  // namespace

std::optional<Key> PcKeyForWebKey(std::string_view name, KeyModifiers mods) {
  if (IsBrowsersKey(name, mods)) return std::nullopt;
  if (name == "PrintScreen") return kPrintScreenKey;
  for (const auto& [webName, key] : kNamedKeys) {
    if (name == webName) return PcKeyFor(key, mods);
  }
  // The typed character: one, whole.
  const Utf8Character typed = DecodeUtf8(name);
  if (typed.length != name.size() || !typed.codePoint) return std::nullopt;
  const char32_t ch = *typed.codePoint;
  if (ch < 0x20 || ch == 0x7F) return std::nullopt;
  return PcKeyForCharacter(ch, mods);
}

int WebKeyNumber(Key key) {
  if (key.IsExtended()) return 256 + key.ScanCode();
  return static_cast<unsigned char>(key.Code());
}

Key KeyFromWebNumber(int number) {
  if (number >= 256) return Key::Extended(static_cast<unsigned char>(number - 256));
  return Key::Character(static_cast<char>(number));
}

int PageKeyNumber(std::string_view name, KeyModifiers mods, bool setRunning) {
  if (name == kReadBackKeyName && !mods.shift && !mods.ctrl && !mods.alt) return kReadBackKey;
  if (IsNavigationKey(name, mods)) {
    if (!setRunning) return kBrowsersKey;
    if (name.rfind("Browser", 0) == 0) return kKeptKey;
  }
  const std::optional<Key> key = PcKeyForWebKey(name, mods);
  return key ? WebKeyNumber(*key) : kBrowsersKey;
}

PageOptions OptionsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PageOptions options;
  std::string tail;
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view part = query.substr(0, end);
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    const std::string name = PercentDecoded(part.substr(0, equals));
    const AddressName* known = FindAddressName(name);
    if (known != nullptr && known->pageSwitch != nullptr) {
      options.*(known->pageSwitch) = true;
    } else if (known != nullptr) {
      std::string argument(known->option);
      if (equals != std::string_view::npos)
        argument += "=" + PercentDecoded(part.substr(equals + 1));
      options.arguments.push_back(std::move(argument));
    } else if (equals == std::string_view::npos) {
      if (!tail.empty()) tail += ' ';
      tail += name;
    }
  }
  options.commandTail = tail.empty() ? "/vga" : tail;
  return options;
}

}  // namespace iondril
