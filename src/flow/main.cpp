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
#include "flow/command_options.h"
#include "flow/drill.h"
#include "flow/usage.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/curses_terminal.h"
#include "screen/random_source.h"
#include "screen/version.h"
#include "sheets/worksheet.h"
#include "state/session.h"
#include "text/whole_write.h"

namespace {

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
        return WriteOutput(iondril::UsageText());
      case iondril::Command::kVersion:
        return WriteOutput(std::string("iondril ") + iondril::ProgramVersion + "\n");
      case iondril::Command::kWorksheet:
        return RunWorksheet(options);
      case iondril::Command::kDrill:
        if (const std::string refusal =
                iondril::RefusalOfDrill(options, isatty(STDOUT_FILENO) == 1);
            !refusal.empty()) {
          std::fprintf(stderr, "iondril: %s\n", refusal.c_str());
          return 2;
        }
        return RunDrillOnTerminal(options);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "iondril: %s\n", e.what());
    return 1;
  }
  return 1;
}
