// The program's command line: the table of its options, and what a run is to
// do, read from its arguments without touching anything.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sheets/sheet_model.h"

namespace iondril {

// What an option is, and so what the parser does with it.
enum class OptionKind {
  kCommand,  // chooses what the run does: --worksheet, --help, --version
  kSwitch,   // the drill's switch, which the switch rule reads; no "--" option
  kSeed,     // the random source's seed, a whole number
  kReal,     // real compounds only; takes no value
  kNumber,   // a selection or a size of the sheet, a whole number
  kFormat,   // a name of kSheetFormats
  kPart,     // a name of kSheetParts
  kVersion,  // a version's letter
};

// The command lines that take an option.
enum class OptionScope {
  kDrill,      // iondril [option]... [switch]
  kWorksheet,  // iondril --worksheet [option]...
  kBoth,       // both of those
  kAlone,      // on its own: --help, --version
};

// One entry of the command line: the parser, the usage and the manuals are
// made from these.
struct CommandLineOption {
  const char* name;         // "--count"; a switch's "/vga"; "" for no switch at all
  const char* also;         // another name that does the same ("/ega"), or ""
  const char* placeholder;  // its value in the usage ("C"), or "" when it takes none
  OptionKind kind;
  OptionScope scope;
  std::uint64_t low;             // kSeed and kNumber: the values it takes
  std::uint64_t high;            // (kVersion: the letters of versions low to high)
  int WorksheetOptions::*field;  // kNumber: what it sets
  const char* summary;           // what it does or chooses, in a few words
  const char* initial;           // what holds without it ("10", "from the clock"), or ""
  const char* note;              // more on it, or ""
  const char* sheetNote;         // kBoth: the note in the worksheet's list, or ""
};

// Every entry, in the order of the usage: the drill's switches, the
// worksheet's options (the seed and real compounds only, which the drill
// takes too, among them), then --help and --version.
std::span<const CommandLineOption> CommandLineOptions();

// Whether the command line of `scope` (kDrill or kWorksheet) takes the option.
bool TakenBy(const CommandLineOption& option, OptionScope scope);

// The values the option takes, as its messages say them: "a whole number
// from 1 to 40", "text, html, ... or blackboard", "a letter from A to D"; ""
// for none.
std::string Accepts(const CommandLineOption& option);

// The letters of the first `count` versions: "A", "A or B", "A, B, C or D".
std::string VersionLetters(int count);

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
// only worksheet options; otherwise the drill's options are taken out and
// every other argument is left for the switch rule, except --worksheet
// misspelt, which is refused. Options take their value as the next argument
// or after "=".
CommandOptions ParseCommandLine(const std::vector<std::string>& args);

// Why the run must not write to a terminal, as one line naming the option, or
// "" when it may: a zip archive is meant for a file.
std::string RefusalOnTerminal(const CommandOptions& options);

// Why the drill must not start, as one line naming the option, or "" when it
// may: where standard output is no terminal the drill cannot be drawn, and
// an argument left for the switch rule that starts with "--" is named as the
// option it is not.
std::string RefusalOfDrill(const CommandOptions& options, bool outputIsTerminal);

// What is wrong with a page's address whose options `arguments` (as the page
// hands them to ParseCommandLine) were refused, in words for a student who
// followed a link; "" when nothing is refused.
std::string AddressRefusal(const std::vector<std::string>& arguments);

}  // namespace iondril
