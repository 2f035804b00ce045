// iondril in a browser page: the drill on the web terminal, started again by
// Enter after the student has left it.
#include <sstream>
#include <string>

#include "chem/drill_data.h"
#include "flow/drill.h"
#include "screen/backdrop.h"
#include "screen/console.h"
#include "screen/key.h"
#include "screen/palette.h"
#include "screen/random_source.h"
#include "screen/web_terminal.h"
#include "state/session.h"

namespace {

// Tells the student that the drill is over and waits for Enter; other keys are refused.
void ShowDrillEnded(iondril::Console& con) {
  using namespace iondril;
  con.HideCursor();
  con.SetColor(kLightGrey, kBlue);
  con.ClearScreen();
  con.PrintAt(12, 31, kBrightWhite, kBlue, "The drill has ended.");
  con.PrintAt(14, 25, kLightGrey, kBlue, "Press ");
  con.SetColor(kBrightWhite, kBlue);
  con.Print("<ENTER>");
  con.SetColor(kLightGrey, kBlue);
  con.Print(" to start it again.");
  while (con.ReadKey() != kEnterKey) beep(con);
}

// Shows what is wrong with the built-in data, in words wrapped to the screen,
// and keeps the page there: the drill cannot start.
[[noreturn]] void ShowDataFault(iondril::Console& con, const std::string& fault) {
  using namespace iondril;
  con.HideCursor();
  con.SetColor(kLightGrey, kBlue);
  con.ClearScreen();
  con.PrintAt(2, 2, kBrightWhite, kBlue, "The drill cannot start:");
  int row = 4;
  std::string line;
  std::istringstream words(fault);
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > 76) {
      con.PrintAt(row++, 3, kLightGrey, kBlue, line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  con.PrintAt(row, 3, kLightGrey, kBlue, line);
  for (;;) con.ReadKey();
}

}  // namespace

int main() {
  iondril::WebTerminal terminal;
  iondril::RandomSource random;
  if (const std::string fault = iondril::BuiltInDataFault(); !fault.empty()) {
    iondril::Console console(terminal, random);
    ShowDataFault(console, fault);
  }
  for (;;) {
    iondril::Console console(terminal, random);
    iondril::Session session(console);
    iondril::RunDrill(session);
    ShowDrillEnded(console);
  }
}
