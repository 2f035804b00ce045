// The program's state: every record a run shares, owned by the program and
// passed by reference to the screens, with the console they draw on.
#pragma once

#include <string>
#include <utility>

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

// Puts data loaded by loadIonTables into the session: the instruction text,
// the menu texts and the ion tables.
inline void TakeLoadedData(Session& s, LoadedData data) {
  s.instructions = std::move(data.instructions);
  s.menus = std::move(data.menus);
  s.ions = std::move(data.ions);
}

// Loads the built-in data into the session, in its subscript mode.
inline void LoadSessionData(Session& s) {
  LoadedData data;
  loadIonTables(s.fontSubscripts, data);
  TakeLoadedData(s, std::move(data));
}

}  // namespace iondril
