// iondril: practise naming inorganic compounds and writing their formulas.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "flow/drill.h"
#include "screen/console.h"
#include "screen/curses_terminal.h"
#include "screen/random_source.h"
#include "state/session.h"

namespace {

constexpr const char* kUsage =
    "Usage: iondril [/vga | /ega | /bat]\n"
    "A drill in naming inorganic compounds and writing their formulas.\n"
    "\n"
    "  /vga, /ega   subscripts and charges inline (shown by a UTF-8 terminal)\n"
    "  /bat         the same, taking the font set as loaded already\n"
    "  (nothing)    a note on the switches; subscripts on the row below\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "Only the second character of the switch counts, so -vga works like /vga.\n"
    "\n"
    "Keys: arrows, digits and Enter in the menus, the left arrow goes back.\n"
    "While answering: F1 selections and marks, F2/F3 ion tables (1 mark),\n"
    "F4 special help (2 marks), F5 instructions, Esc types EXIT.\n"
    "After \"p\" in the review list, Ctrl+P writes the screen to a file\n"
    "iondril-screen-YYYYMMDD-HHMMSS.txt in the current directory.\n"
    "Leave through EXIT PROGRAM in the first menu; Ctrl+C quits at any time.\n"
    "\n"
    "Environment: NO_COLOR (set and not empty) treats the display as monochrome.\n"
    "The terminal must be at least 80 columns by 25 rows.\n";

bool Has(const std::vector<std::string>& args, const char* flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (Has(args, "--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (Has(args, "--version")) {
    std::printf("iondril %s\n", IONDRIL_VERSION);
    return 0;
  }
  try {
    iondril::CursesTerminal terminal(args);
    iondril::RandomSource random;
    iondril::Console console(terminal, random);
    iondril::Session session(console);
    iondril::RunDrill(session);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "iondril: %s\n", e.what());
    return 1;
  }
  return 0;
}
