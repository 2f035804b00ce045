#include "flow/startup.h"

#include <stdexcept>

#include "chem/drill_data.h"
#include "chem/ion_tables.h"
#include "entry/formula_display.h"
#include "screen/backdrop.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/title_text.h"

namespace iondril {

namespace {

const TextParts kPressEnterToContinue = {" Press ", "<ENTER>", " to continue "};

void DrawTitleWindow(Session& s) {
  const WindowSpec box{.shadow = s.palette.colourDisplay,
                       .footer = s.footerTexts,
                       .row = 5,
                       .height = 11,
                       .col = 16,
                       .width = 41,
                       .bg = kCyan};
  drawWindow(s.con, box);
  s.con.PrintAt(6, 22, kYellow, kCyan, std::string(TitleText) + " " + VersionText);
  s.con.PrintAt(7, 22, kYellow, kCyan, std::string(30, kBoxDoubleHorizontal));
  s.con.PrintAt(8, 18, kBrightWhite, kCyan, "FOR ALL PC/MS-DOS PERSONAL COMPUTERS");
  s.con.PrintAt(14, 36, kBrightWhite, kCyan, std::string("REVISED ") + RevisionDate);
  s.con.Announce(WindowRegion(box));
}

// Draws a red window with its lines from row 17 at column `textCol`.
void DrawRedNotice(Session& s, const WindowSpec& box, int textCol,
                   std::initializer_list<std::string> lines) {
  drawWindow(s.con, box);
  int row = 17;
  for (const auto& line : lines) s.con.PrintAt(row++, textCol, kBrightWhite, kRed, line);
  s.con.Announce(WindowRegion(box));
}

void DrawFontWindow(Session& s) {
  s.footerTexts = {"", "", s.fontSubscripts ? " ARE Loaded " : " NOT Loaded "};
  const WindowSpec box{.shadow = s.palette.colourDisplay,
                       .title = {" FONT subscripts ", "", ""},
                       .footer = s.footerTexts,
                       .row = 18,
                       .height = s.fontSubscripts ? 4 : 5,
                       .col = 3,
                       .width = 22,
                       .bg = kRed};
  drawWindow(s.con, box);
  s.con.PrintAt(20, 7, kBrightWhite, kRed, "");
  DrawFormula(s.con, s.fontSubscripts, " Al2(SO4)3 ");
  s.con.Announce(WindowRegion(box));
}

}  // namespace

void ErrorTrap(Session& s) {
  s.fontSubscripts = false;
  DrawRedNotice(
      s,
      {.shadow = s.palette.colourDisplay,
       .title = {" NOTE! ", "", ""},
       .footer = s.footerTexts,
       .row = 16,
       .height = 6,
       .col = 27,
       .width = 45,
       .bg = kRed},
      29,
      {"Attempt to load the font set " + s.adapterLetter + "SUBGLYF.COM",
       "has failed! Check that it is available on", "the default drive.",
       "Program will operate correctly but will", "use full line, NON-FONT subscripting."});
}

void checkCommandLine(Session& s) {
  const std::string tail = s.con.CommandLine() + "  ";
  s.adapterLetter = tail.substr(1, 1);
  const char letter = s.adapterLetter[0];
  if (letter == 'V' || letter == 'E' || letter == 'B') s.fontSubscripts = true;
  if (!s.fontSubscripts) {
    DrawRedNotice(
        s,
        {.shadow = true,  // the tail is only read on a colour display
         .title = {" COMMAND LINE SYNTAX ERROR ", "", ""},
         .footer = kPressEnterToContinue,
         .row = 16,
         .height = 8,
         .col = 28,
         .width = 44,
         .bg = kRed},
        30,
        {"IONDRIL /vga   to load vga font set", "IONDRIL /ega   to load ega font set",
         "IONDRIL /bat   if font set is already", "               loaded from a BATCH file",
         "IONDRIL        for non ega/vga operation", "Program will operate correctly but will",
         "use full line, NON-FONT subscripting."});
  }
  if (letter != 'B' && s.fontSubscripts) {
    const std::string loader = s.adapterLetter + "subglyf.com";
    // A missing loader is a file error, one that cannot be run a program error:
    // both end in the error trap.
    if (!s.con.FileExists(loader) || !s.con.RunProgram(loader)) ErrorTrap(s);
  }
}

void StartUp(Session& s) {
  Console& con = s.con;
  con.HideCursor();
  con.SetPrintScreenEnabled(false);
  s.palette = ScreenPalette::For(!con.IsMonochrome());
  s.settings = SelectionSettings{};
  DrawScreenBackdrop(con, s.palette, BackdropMode::kWhole);
  s.downMarker = Chr(kTriangleDown);
  s.upMarker = Chr(kTriangleUp);
  s.instructions.lines.fill(std::string(kInstructionWidth, ' '));
  con.SetColor(kLightGrey, kBlue);
  s.footerTexts = kPressEnterToContinue;
  DrawTitleWindow(s);
  con.Locate(16, 30);
  s.fontSubscripts = false;
  s.adapterLetter.clear();
  if (s.palette.colourDisplay) checkCommandLine(s);
  DrawFontWindow(s);
  con.SetColor(kLightGrey, kBlue);
  con.RandomSeedFromClock();
  // The title is shown before the tables, which it does not need, are read;
  // the build has checked them (the data check).
  con.Present();
  if (const LoadStatus status = LoadSessionData(s); !status.IsOk())
    throw std::runtime_error(DescribeBuiltInDataFault(status));
  if (s.realCompoundsOnly) {
    if (const LoadStatus status = LoadRealCompoundsOnly(s.ions, s.settings.realCompounds);
        !status.IsOk())
      throw std::runtime_error(DescribeBuiltInDataFault(status));
  }
  WaitForEnter(con);
}

}  // namespace iondril
