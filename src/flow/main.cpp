// iondril: practise naming inorganic compounds and writing their formulas.
#include <cerrno>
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

namespace {

// Writes `text` to standard output; on failure says so on standard error and
// gives the exit code 1, else 0.
int WriteOutput(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  const bool flushed = std::fflush(stdout) == 0;
  if (written && flushed && !std::ferror(stdout)) return 0;
  const int error = errno;
  std::fprintf(stderr, "iondril: cannot write to standard output: %s\n",
               error != 0 ? std::strerror(error) : "write error");
  return 1;
}

// A fault of the built-in data, on standard error; the exit code 1.
int ReportDataFault(const std::string& fault) {
  std::fprintf(stderr, "iondril: %s\n", fault.c_str());
  return 1;
}

int RunWorksheet(const iondril::CommandOptions& options) {
  const std::string refusal = iondril::RefusalOnTerminal(options);
  if (!refusal.empty() && isatty(STDOUT_FILENO) == 1) {
    std::fprintf(stderr, "iondril: %s\n", refusal.c_str());
    return 2;
  }
  const bool utf8 = iondril::UseUserLocale();
  iondril::LoadedData data;
  if (const iondril::LoadStatus status = iondril::LoadDrillData(false, data); !status.IsOk())
    return ReportDataFault(iondril::DescribeBuiltInDataFault(status));
  const std::uint32_t seed = options.seed.value_or(iondril::ClockSeed());
  iondril::WorksheetOptions sheet = options.worksheet;
  auto notes = std::make_shared<iondril::ChemistryNotes>();
  if (const iondril::LoadStatus status = iondril::LoadBuiltInNotes(data.ions, *notes);
      !status.IsOk())
    return ReportDataFault(iondril::DescribeBuiltInDataFault(status));
  if (options.realCompoundsOnly) sheet.leftOut = iondril::RealCompoundsOnlyPairs(*notes, data.ions);
  sheet.notes = std::move(notes);
  return WriteOutput(iondril::MakeWorksheet(sheet, data.ions, seed, utf8));
}

int RunDrillOnTerminal(const iondril::CommandOptions& options) {
  // A fault of the data is told before the terminal is touched.
  if (const std::string fault = iondril::BuiltInDataFault(); !fault.empty())
    return ReportDataFault(fault);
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
