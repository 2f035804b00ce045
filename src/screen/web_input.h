// What the browser page hands the program: keyboard events, named as the page
// sees them, and the page's address. The web terminal decodes both here; the
// rules are plain functions so that they can be checked without a browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "screen/key.h"
#include "screen/key_table.h"

namespace iondril {

// The PC key for a keyboard event's key name (a named key such as "F1",
// "ArrowUp" or "Enter", or the typed character in UTF-8) held with `mods`.
// Empty for a key the drill leaves to the browser: modifier and lock keys, dead
// keys, F11 and F12, and names it does not know.
std::optional<Key> PcKeyForWebKey(std::string_view name, KeyModifiers mods);

// A key as one number for the page's key queue: a character's code 1-255, or
// 256 plus the scan code of an extended key.
int WebKeyNumber(Key key);
Key KeyFromWebNumber(int number);

struct PageOptions {
  std::string commandTail;  // "/vga" when the address names none
  bool monochrome = false;
};

// The options in an address's query ("?/vga", "?mono", "?/ega&mono"): parts
// joined by "&", each percent-decoded; "mono" (in any case) asks for the
// monochrome display, the other parts joined by blanks are the command tail.
PageOptions OptionsFromQuery(std::string_view query);

}  // namespace iondril
