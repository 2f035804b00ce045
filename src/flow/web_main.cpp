// iondril in a browser page: the drill on the web terminal, started again by
// Enter after the student has left it.
#include <string>

#include "chem/drill_data.h"
#include "flow/command_options.h"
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
  con.Announce({12, 1, 14, 80});
  while (con.ReadKey() != kEnterKey) beep(con);
}

}  // namespace

int main() {
  iondril::WebTerminal terminal;
  // The address's options, read by the command line's own rule.
  const iondril::CommandOptions options = iondril::ParseCommandLine(terminal.Options().arguments);
  if (options.command != iondril::Command::kDrill) {
    // The address holds no option of any other command: a value was refused.
    terminal.ShowMessage("iondril: " + options.error);
    return 0;
  }
  if (const iondril::LoadStatus status = iondril::RecheckBuiltInData(); !status.IsOk()) {
    // A debug build checks the data again, as the build has.
    terminal.ShowMessage("iondril: " + iondril::DescribeBuiltInDataFault(status));
    return 0;
  }
  for (;;) {
    // Each start with a seed asks the same questions again.
    iondril::RandomSource random(options.seed);
    iondril::Console console(terminal, random);
    iondril::Session session(console);
    session.realCompoundsOnly = options.realCompoundsOnly;
    iondril::RunDrill(session);
    ShowDrillEnded(console);
  }
}
