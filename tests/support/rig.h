// The test rig: a fresh program state on the scripted terminal, and readers
// for the 80x25 cells.
#pragma once

#include <initializer_list>
#include <string>

#include "chem/ion_tables.h"
#include "screen/console.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "state/session.h"
#include "support/keys.h"
#include "support/scripted_terminal.h"

namespace iondril::testing {

struct Rig {
  explicit Rig(unsigned seed = 1) : random(seed) {}

  RandomSource random;
  ScriptedTerminal term;
  Console con{term, random};
  Session s{con};

  // The loaded data and the start-up palette, as after start-up.
  void LoadData(bool fontSubscripts = true);

  // Runs `step` until it returns or the script runs out; true when it ran out.
  template <class Step>
  bool Run(Step&& step) {
    try {
      step();
      return false;
    } catch (const ScriptExhausted&) {
      return true;
    }
  }

  // Row r (1-25) as UTF-8, all 80 cells.
  std::string Row(int r) const { return Cp437ToUtf8(con.Screen().RowText(r)); }
  // `len` cells of row r from column c, as UTF-8.
  std::string Text(int r, int c, int len) const;
  // The code page 437 characters of a row.
  std::string RowBytes(int r) const { return con.Screen().RowText(r); }
  Cell At(int r, int c) const { return con.Screen().At(r, c); }
  // The whole screen, one UTF-8 line per row, for failure messages.
  std::string Dump() const;
};

// A cell as the screen holds it.
inline Cell Shown(char ch, int fg, int bg) {
  return Cell{static_cast<unsigned char>(ch), static_cast<unsigned char>(fg),
              static_cast<unsigned char>(bg)};
}

// `count` horizontal lines, as Row() and Text() show them.
inline std::string Line(int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += "─";
  return line;
}

// The cells a UTF-8 text covers on the screen: one for each character.
int CellCount(const std::string& utf8);

// `phrase` with each "{}" replaced by the next of `numbers` in figures, for
// texts whose numbers follow the marks:
// Numbered("TOTAL MARKS = {} / {}", {total, 2 * marks::kFullMark}).
std::string Numbered(std::string phrase, std::initializer_list<int> numbers);

// The key text of an extended key: code 0 and the scan code.
inline std::string KeyText(unsigned char scan) {
  return iondril::Key::Extended(scan).Text();
}

}  // namespace iondril::testing
