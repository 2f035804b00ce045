// The program's state: every record a run shares, owned by the program and
// passed by reference to the screens, with the console they draw on.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "chem/ion_tables.h"
#include "chem/question_record.h"
#include "chem/selection_settings.h"
#include "screen/console.h"
#include "screen/palette.h"
#include "screen/window.h"

namespace iondril {

// The current window: the place from which the parts of the practice screen
// place themselves, and the colours they write in. Its place follows the
// question through these steps, and only these move it:
// - drawing a question puts it at the question window's corner (row 2,
//   column 10), the editor's reference;
// - the editor, while it runs, puts it at the start of the answer line (5
//   rows down, 2 columns on), so that every help window opened meanwhile puts
//   the cursor back after the answer (PutCursorAfterAnswer);
// - the editor, when it ends, puts it back at its reference, one column on;
//   the judge writes its lines below that row;
// - the judge, granting a second try, puts it at the second try's reference
//   (row 6, column 10) for the editor's next call.
struct CurrentWindow {
  int row = 2;
  int col = 10;
  int fg = 7;
  int bg = 1;
};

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

  bool realCompoundsOnly = false;  // --real: the start-up leaves out what the notes object to
  SelectionSettings settings;
  InstructionLines instructions;
  MenuText menus;
  IonTables ions;

  QuestionRecord question;
  SetLedger ledger;

  int pagerTop = 0;  // the instruction text's place, kept between the pager's showings
  // The count the field held before a selection with fewer questions (real
  // compounds only) lowered it, given back where a selection holds it; 0: none.
  int countBeforeLowered = 0;
};

// The cursor after a help window: on the current window's row, as far from
// its column as the answer is long, which is just after the answer while the
// editor runs.
inline void PutCursorAfterAnswer(Session& s) {
  s.con.Locate(s.window.row, s.window.col + static_cast<int>(s.question.answer.size()));
}

// Puts data loaded by loadIonTables into the session: the instruction text,
// the menu texts and the ion tables.
inline void TakeLoadedData(Session& s, LoadedData&& data) {
  s.instructions = std::move(data.instructions);
  s.menus = std::move(data.menus);
  s.ions = std::move(data.ions);
}

// The same with a copy of `data`.
inline void TakeLoadedData(Session& s, const LoadedData& data) {
  TakeLoadedData(s, LoadedData(data));
}

// Reads the built-in data into the session, in its subscript mode; on a
// fault the session keeps what it had. The build has checked the data as the
// drill takes it (the data check), so the reading does not check the
// selections and the notes again.
inline LoadStatus LoadSessionData(Session& s) {
  auto data = std::make_unique<LoadedData>();  // on the heap: the stack stays small
  LoadStatus status = loadIonTables(s.fontSubscripts, *data);
  if (status.IsOk()) TakeLoadedData(s, std::move(*data));
  return status;
}

}  // namespace iondril
