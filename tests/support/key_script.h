// Key scripts for the tests: "iron3 sulfate\r" types its characters, and a
// key's name in angle brackets ("<F2>", "<Left>", "<Enter>") is that key.
#pragma once

#include <string>
#include <vector>

#include "support/scripted_terminal.h"

namespace iondril::testing {

// The key texts of a script, in order. A "<" that does not open a known
// name is typed as it stands.
std::vector<std::string> KeyScript(const std::string& script);

// Presses the script's keys, each on its own, on the scripted terminal.
void PressScript(ScriptedTerminal& term, const std::string& script);

}  // namespace iondril::testing
