// iondril: practise naming inorganic compounds and writing their formulas.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "chem/drill_data.h"
#include "chem/ion_tables.h"
#include "chem/marks.h"
#include "flow/command_options.h"
#include "flow/drill.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/curses_terminal.h"
#include "screen/random_source.h"
#include "screen/version.h"
#include "sheets/worksheet.h"
#include "state/session.h"
#include "text/whole_write.h"

namespace {

// The usage up to the help keys' line.
constexpr const char* kUsage =
    "Usage: iondril [--seed S] [--real] [/vga | /ega | /bat]\n"
    "       iondril --worksheet [--positive K] [--type T] [--negative N] [--mix M]\n"
    "               [--count C] [--versions V] [--seed S] [--real]\n"
    "               [--part sheet|key|both]\n"
    "               [--format text|html|moodle|gift|qti|blackboard]\n"
    "       iondril --help | --version\n"
    "A drill in naming inorganic compounds and writing their formulas.\n"
    "\n"
    "  /vga, /ega   subscripts and charges inline (shown by a UTF-8 terminal)\n"
    "  /bat         the same, taking the font set as loaded already\n"
    "  (nothing)    a note on the switches; subscripts on the row below\n"
    "  --seed S     start the random source from S (0 to 4294967295) instead of\n"
    "               the clock: the same choices in the menus give the same sets\n"
    "  --real       real compounds only: no question on an ion, a compound or a\n"
    "               name that the drill's notes on its chemistry object to (the\n"
    "               teachers' page lists them); the drill and the sheets alike\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "Only the second character of the switch counts, so -vga works like /vga.\n"
    "\n"
    "--worksheet writes a printable worksheet with its answer key, or a quiz for a\n"
    "learning platform, to standard output and touches no terminal. The numbers\n"
    "are the menus' own:\n"
    "  --positive K  KIND of POSITIVE IONS, 1-3 (default 1)\n"
    "  --type T      TYPE of QUESTION/EVALUATION, 1-5 (default 1; always 3 with\n"
    "                --positive 1, as in the menus)\n"
    "  --negative N  KIND of NEGATIVE IONS, 1-6 (default 1)\n"
    "  --mix M       MIX of PRACTICE QUESTIONS, 1-3 (default 1)\n"
    "  --count C     questions, 1-40 (default 10), made in sets of at most 10\n"
    "  --versions V  1-4 versions with other questions (default 1): A from the\n"
    "                seed, B from the seed + 1000, C + 2000, D + 3000\n"
    "  --seed S      a whole number, 0 to 4294967295 (default from the clock; the\n"
    "                key shows it and the command that makes it again)\n"
    "  --part P      sheet (the students' pages, labelled by version, no seed),\n"
    "                key (every answer the drill accepts) or both (default)\n"
    "  --format F    text (default), html (a printable page, A4 or Letter), or a\n"
    "                quiz: moodle (Moodle XML), gift (Moodle's GIFT), qti (an IMS\n"
    "                QTI 2.1 zip, not to a terminal) or blackboard (its upload)\n"
    "The same options and seed give the same output. An option's value may also\n"
    "follow an equals sign (--count=20). A bad option or value exits with code 2.\n"
    "\n"
    "Keys: arrows, digits and Enter in the menus, the left arrow goes back.\n";

// The usage after the help keys' line.
constexpr const char* kUsageAfterHelpKeys =
    "After \"p\" in the review list, Ctrl+P writes the screen to a file\n"
    "iondril-screen-YYYYMMDD-HHMMSS.txt in the current directory.\n"
    "Leave through EXIT PROGRAM in the first menu; Ctrl+C quits at any time.\n"
    "\n"
    "Environment: NO_COLOR (set and not empty) treats the display as monochrome;\n"
    "LINES and COLUMNS give the size of a terminal that reports none.\n"
    "The terminal must be at least 80 columns by 25 rows.\n";

// The usage that --help writes, with the help keys' costs as the marks have them.
std::string UsageText() {
  using iondril::marks::MarksText;
  return std::string(kUsage) + "While answering: F1 selections and marks, F2/F3 ion tables (" +
         MarksText(iondril::marks::kReferenceWindowCost) + "),\nF4 special help (" +
         MarksText(iondril::marks::kSpecialHelpCost) + "), F5 instructions, Esc types EXIT.\n" +
         kUsageAfterHelpKeys;
}

// Writes `text` to standard output, waiting for one left non-blocking to take
// it; on failure says so on standard error and gives the exit code 1, else 0.
int WriteOutput(const std::string& text) {
  const int error = iondril::WriteWhole(STDOUT_FILENO, text);
  if (error == 0) return 0;
  std::fprintf(stderr, "iondril: cannot write to standard output: %s\n", std::strerror(error));
  return 1;
}

// A fault of the built-in data, on standard error; the exit code 1.
int ReportDataFault(const std::string& fault) {
  std::fprintf(stderr, "iondril: %s\n", fault.c_str());
  return 1;
}

// What a debug build finds when it checks the built-in data again, described;
// "" when the data is sound, and always in any other build, which trusts the
// data check of the build.
std::string RecheckedDataFault() {
  const iondril::LoadStatus status = iondril::RecheckBuiltInData();
  return status.IsOk() ? "" : iondril::DescribeBuiltInDataFault(status);
}

int RunWorksheet(const iondril::CommandOptions& options) {
  const std::string refusal = iondril::RefusalOnTerminal(options);
  if (!refusal.empty() && isatty(STDOUT_FILENO) == 1) {
    std::fprintf(stderr, "iondril: %s\n", refusal.c_str());
    return 2;
  }
  if (const std::string fault = RecheckedDataFault(); !fault.empty()) return ReportDataFault(fault);
  const bool utf8 = iondril::UseUserLocale();
  // Read as the build has checked it (the data check), not checked again.
  iondril::LoadedData data;
  if (const iondril::LoadStatus status = iondril::loadIonTables(false, data); !status.IsOk())
    return ReportDataFault(iondril::DescribeBuiltInDataFault(status));
  const std::uint32_t seed = options.seed.value_or(iondril::ClockSeed());
  iondril::WorksheetOptions sheet = options.worksheet;
  auto notes = std::make_shared<iondril::ChemistryNotes>();
  if (const iondril::LoadStatus status = iondril::LoadBuiltInNotes(data.ions, *notes);
      !status.IsOk())
    return ReportDataFault(iondril::DescribeBuiltInDataFault(status));
  if (options.realCompoundsOnly)
    sheet.realCompounds = iondril::MakeRealCompounds(*notes, data.ions);
  sheet.notes = std::move(notes);
  return WriteOutput(iondril::MakeWorksheet(sheet, data.ions, seed, utf8));
}

int RunDrillOnTerminal(const iondril::CommandOptions& options) {
  // A fault of the data is told before the terminal is touched.
  if (const std::string fault = RecheckedDataFault(); !fault.empty()) return ReportDataFault(fault);
  iondril::CursesTerminal terminal(options.switches);
  iondril::RandomSource random(options.seed);
  iondril::Console console(terminal, random);
  iondril::Session session(console);
  session.realCompoundsOnly = options.realCompoundsOnly;
  iondril::RunDrill(session);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const iondril::CommandOptions options =
      iondril::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  try {
    switch (options.command) {
      case iondril::Command::kRefused:
        std::fprintf(stderr, "iondril: %s\n", options.error.c_str());
        return 2;
      case iondril::Command::kHelp:
        return WriteOutput(UsageText());
      case iondril::Command::kVersion:
        return WriteOutput(std::string("iondril ") + iondril::ProgramVersion + "\n");
      case iondril::Command::kWorksheet:
        return RunWorksheet(options);
      case iondril::Command::kDrill:
        return RunDrillOnTerminal(options);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "iondril: %s\n", e.what());
    return 1;
  }
  return 1;
}
