// The program's state: every record a run shares, owned by the program and
// passed by reference to the screens, with the console they draw on.
#pragma once

#include <string>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"
#include "screen/console.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

struct Session {
  explicit Session(Console& console) : con(console) {}

  Console& con;
  ScreenPalette palette;
  CurrentWindow window;
  bool fontSubscripts = false;  // SubscriptMode: true font mode, false two-line mode
  std::string adapterLetter;
  TextParts footerTexts;  // the shared footer texts
  std::string downMarker;
  std::string upMarker;

  SelectionSettings settings;
  InstructionLines instructions;
  MenuText menus;
  IonTables ions;

  QuestionRecord question;
  SetLedger ledger;

  int pagerTop = 0;  // the instruction text's place, kept between the pager's showings
};

}  // namespace iondril
