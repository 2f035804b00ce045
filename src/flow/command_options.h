// The program's command line: what a run is to do, read from its arguments
// without touching anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sheets/sheet_model.h"

namespace iondril {

enum class Command {
  kDrill,      // the full-screen drill
  kHelp,       // the usage on standard output
  kVersion,    // the version on standard output
  kWorksheet,  // a worksheet on standard output
  kRefused,    // a bad option or value: `error` says which and what it accepts
};

struct CommandOptions {
  Command command = Command::kDrill;
  std::optional<std::uint32_t> seed;  // the drill's or the sheet's; empty: from the clock
  bool realCompoundsOnly = false;     // --real: no question the chemistry notes object to
  std::vector<std::string> switches;  // the drill's arguments left for the switch rule
  WorksheetOptions worksheet;
  std::string error;  // one line, without the program's name
};

// Reads the arguments after the program's name. --help, then --version, win
// wherever they stand; --worksheet anywhere makes a worksheet run that takes
// only worksheet options; otherwise --seed and --real are taken out and every
// other argument is left for the switch rule. Options
// take their value as the next argument or after "=".
CommandOptions ParseCommandLine(const std::vector<std::string>& args);

// Why the run must not write to a terminal, as one line naming the option, or
// "" when it may: a QTI package is a zip archive, meant for a file.
std::string RefusalOnTerminal(const CommandOptions& options);

}  // namespace iondril
