// The real terminal, drawn with curses: the screen model rendered in Unicode
// (or ASCII), PC colours, keys decoded to PC codes, and the terminal restored
// on every way out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screen/key.h"
#include "screen/terminal.h"

namespace iondril {

class CursesTerminal : public Terminal {
 public:
  // Starts curses on the controlling terminal; throws std::runtime_error with a
  // clear message when the terminal cannot be used.
  explicit CursesTerminal(std::vector<std::string> args);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const ScreenBuffer& screen) override;
  std::optional<Key> ReadKey(int timeoutMs) override;
  void DiscardPendingInput() override;
  void Bell() override;
  bool IsMonochrome() override;
  LockKeys LockState() override;
  std::string CommandTail() override;
  bool ShowsFontGlyphs() override;
  bool SaveScreen(const ScreenBuffer& screen) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace iondril
