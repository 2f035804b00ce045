#include "screen/curses_terminal.h"

namespace iondril {
struct CursesTerminal::Impl {};
CursesTerminal::CursesTerminal(std::vector<std::string>) {}
CursesTerminal::~CursesTerminal() = default;
void CursesTerminal::Present(const ScreenBuffer&) {}
std::optional<std::string> CursesTerminal::ReadKey(int) { return std::string("\r"); }
void CursesTerminal::Bell() {}
bool CursesTerminal::IsMonochrome() { return false; }
LockKeys CursesTerminal::LockState() { return {}; }
std::string CursesTerminal::CommandTail() { return ""; }
bool CursesTerminal::ShowsFontGlyphs() { return true; }
void CursesTerminal::SetPrintScreenEnabled(bool) {}
double CursesTerminal::Random() { return 0.5; }
void CursesTerminal::SeedRandomFromClock() {}
}  // namespace iondril
