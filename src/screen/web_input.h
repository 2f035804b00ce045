// What the browser page hands the program: keyboard events, named as the page
// sees them, and the page's address. The web terminal decodes both here; the
// rules are plain functions so that they can be checked without a browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.h"
#include "screen/key_table.h"

namespace iondril {

// The PC key for a keyboard event's key name (a named key such as "F1",
// "ArrowUp" or "Enter", or the typed character in UTF-8) held with `mods`;
// Print Screen is Ctrl+P, the terminal's Print Screen. Empty for a key the
// drill leaves to the browser: modifier and lock keys, dead keys, F11 and F12,
// names it does not know, and the browser's keys that the drill would only
// refuse (F6, Ctrl+L, Alt+D, Ctrl+F, Ctrl+G, Ctrl with plus, minus or 0, Alt+F).
std::optional<Key> PcKeyForWebKey(std::string_view name, KeyModifiers mods);

// A key as one number for the page's key queue: a character's code 1-255, or
// 256 plus the scan code of an extended key.
int WebKeyNumber(Key key);
Key KeyFromWebNumber(int number);

// What the page does with a key event: the number of its PC key, or one of these.
inline constexpr int kBrowsersKey = -1;  // the browser acts on it
inline constexpr int kKeptKey = -2;      // kept from the browser, and no key of the drill
inline constexpr int kReadBackKey = -3;  // the page's own: it reads the answer line back
// The browser's navigation keys (Back, Forward, Refresh, Alt with the left or
// right arrow) are kept from it while a set runs and are its own otherwise.
// F8 alone, which the drill only refuses, is the page's read-back key.
int PageKeyNumber(std::string_view name, KeyModifiers mods, bool setRunning);

struct PageOptions {
  std::string commandTail;  // "/vga" when the address names none
  bool monochrome = false;
  bool keyBar = false;  // the on-screen keys, also where the pointer is fine (a mouse)
  // The program's command-line options the address gives, as the command
  // line writes them ("--seed=5"), for the command line's own parser.
  std::vector<std::string> arguments;
};

// The options in an address's query ("?/vga", "?mono", "?/ega&mono&seed=5"):
// parts joined by "&", percent-decoded. A part is a word or name=value; the
// known names (in any case) are the page's switches ("mono", "keys") and the
// command-line options ("seed=5" for "--seed=5", "real" for "--real"). Another name=value, such as
// the "utm_source=..." a platform adds to links, is ignored; the other words,
// joined by blanks, are the command tail.
PageOptions OptionsFromQuery(std::string_view query);

}  // namespace iondril
