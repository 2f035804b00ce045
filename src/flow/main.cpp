// iondril: practise naming inorganic compounds and writing their formulas.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "flow/drill.h"
#include "flow/session.h"
#include "screen/console.h"
#include "screen/curses_terminal.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    iondril::CursesTerminal terminal(args);
    iondril::Console console(terminal);
    iondril::Session session(console);
    iondril::RunDrill(session);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "iondril: %s\n", e.what());
    return 1;
  }
  return 0;
}
