#include "flow/exit.h"

#include "flow/startup.h"
#include "screen/palette.h"
#include "screen/window.h"
#include "text/text.h"

namespace iondril {

namespace {

// A window of the exit: frame 15 on `bg`, no texts, shadow on a colour display, 7 on 1 left set.
WindowSpec ExitWindow(const Session& s, int row, int height, int col, int width, int bg) {
  return {.shadow = s.palette.colourDisplay,
          .row = row,
          .height = height,
          .col = col,
          .width = width,
          .bg = bg};
}

// Draws the window, then `write` fills it; its words are announced.
template <class Write>
void DrawExitWindow(Session& s, const WindowSpec& box, Write&& write) {
  drawWindow(s.con, box);
  write();
  s.con.Announce(WindowRegion(box));
}

}  // namespace

void DrawGoodBye(Session& s) {
  DrawExitWindow(s, ExitWindow(s, 12, 4, 11, 25, kGreen),
                 [&s] { s.con.PrintAt(14, 18, kRed, kLightGrey, " GOOD-BYE "); });
  s.con.SetColor(kLightGrey, kBlue);
}

void DrawFarewell(Session& s) {
  DrawExitWindow(s, ExitWindow(s, 16, 4, 39, 30, kCyan),
                 [&s] { s.con.PrintAt(18, 45, kYellow + kBlink, kCyan, " HAVE A NICE DAY!! "); });
  s.con.SetColor(kLightGrey, kBlue);
}

std::string FontRestorer(const Session& s) {
  if (s.adapterLetter == "B" || !s.palette.colourDisplay || !s.fontSubscripts) return "";
  return s.adapterLetter + "stdglyf.com";
}

Next ExitQuestion(Session& s) {
  Console& con = s.con;
  DrawExitWindow(s, ExitWindow(s, 10, 2, 31, 43, kRed), [&con] {
    con.PrintAt(11, 33, kBrightWhite, kRed, "Do you want to EXIT program (Y or N)? ");
  });
  con.DrainKeys();
  const std::string answer = UpperCase(std::string(1, con.WaitKey()));
  con.PrintLine(answer);
  con.SetColor(kLightGrey, kBlue);
  if (answer != "Y") return Next::kMenus;

  DrawGoodBye(s);
  con.SleepSeconds(2);
  DrawFarewell(s);
  con.SetPrintScreenEnabled(true);
  con.SleepSeconds(3);

  const std::string restorer = FontRestorer(s);
  if (!restorer.empty() && !con.RunProgram(restorer)) ErrorTrap(s);

  con.SetColor(kLightGrey, kBlue);
  con.ClearScreen();
  con.HideCursor();
  return Next::kEnd;
}

}  // namespace iondril
