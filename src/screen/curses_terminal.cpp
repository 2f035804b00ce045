#include "screen/curses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <stdexcept>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include "screen/colour_table.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/key_table.h"
#include "screen/screen_file.h"

namespace iondril {

namespace {

// What a signal handler needs to give the terminal back: kept outside any
// object because a handler can reach nothing else. Written once at start-up.
struct RestoreState {
  char sequence[256] = {};
  size_t length = 0;
  termios saved{};
  bool active = false;
};
RestoreState g_restore;

void RestoreAndReraise(int sig) {
  if (g_restore.active) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore.sequence, g_restore.length);
    (void)ignored;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_restore.saved);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void AppendCapability(const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return;
  const size_t len = std::strlen(cap);
  if (g_restore.length + len >= sizeof(g_restore.sequence)) return;
  std::memcpy(g_restore.sequence + g_restore.length, cap, len);
  g_restore.length += len;
}

constexpr int kHandledSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                   SIGABRT, SIGBUS,  SIGFPE, SIGILL};

}  // namespace

struct CursesTerminal::Impl {
  std::vector<std::string> args;
  SCREEN* cursesScreen = nullptr;
  bool utf8 = false;
  bool linuxConsole = false;
  bool colour = false;
  int colourCount = 0;
  std::map<int, int> pairs;   // (fg & 15) * 8 + bg -> colour pair
  std::map<int, Key> keyMap;  // curses key code -> PC key
  ScreenBuffer last;          // what was presented last
  bool drawn = false;         // `last` is on the terminal as it stands
  bool tooSmall = false;

  int PairFor(int fg, int bg) {
    // With 8 colours a bright foreground is the dim one in bold, so the 64
    // pairs cover every combination: light grey on black is curses' own pair 0.
    const int shown = colourCount >= 16 ? (fg & 15) : (fg & 7);
    if (colourCount < 16 && shown == 7 && (bg & 7) == 0) return 0;
    const int key = shown * 8 + (bg & 7);
    if (auto it = pairs.find(key); it != pairs.end()) return it->second;
    const int number = static_cast<int>(pairs.size()) + 1;
    if (number >= COLOR_PAIRS) return 0;
    const int f = TerminalColour(fg, colourCount);
    const int b = TerminalColour(bg & 7, colourCount);
    init_pair(static_cast<short>(number), static_cast<short>(f), static_cast<short>(b));
    pairs[key] = number;
    return number;
  }

  void DrawCell(int y, int x, const Cell& cell) {
    wchar_t text[2] = {0, 0};
    if (utf8)
      text[0] = static_cast<wchar_t>(Cp437ToUnicode(cell.ch));
    else
      text[0] = static_cast<wchar_t>(Cp437ToAscii(cell.ch));
    if (text[0] < 32) text[0] = ' ';
    attr_t attrs = A_NORMAL;
    short pair = 0;
    if (cell.fg & 16) attrs |= A_BLINK;
    if (colour) {
      pair = static_cast<short>(PairFor(cell.fg, cell.bg));
      if ((cell.fg & 8) && colourCount < 16) attrs |= A_BOLD;
    } else {
      // Without colours: light backgrounds in reverse, bright letters in bold.
      if (cell.bg == 7 || (cell.bg != 0 && (cell.fg & 15) == 0)) attrs |= A_REVERSE;
      if (cell.fg & 8) attrs |= A_BOLD;
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &cc);
  }

  void ShowEnlargeRequest() {
    erase();
    const std::string message[] = {
        "iondril needs a terminal of at least 80 columns and 25 rows.",
        "Please enlarge this window; it is now " + std::to_string(COLS) + " x " +
            std::to_string(LINES) + ".",
    };
    int y = std::max(0, LINES / 2 - 1);
    for (const auto& line : message) {
      mvaddnstr(y++, 0, line.c_str(), COLS);
    }
    curs_set(0);
    refresh();
  }

  void Present(const ScreenBuffer& screen) {
    if (LINES < kScreenRows || COLS < kScreenCols) {
      last = screen;
      drawn = false;
      tooSmall = true;
      ShowEnlargeRequest();
      return;
    }
    if (tooSmall || !drawn) erase();
    tooSmall = false;
    const int top = (LINES - kScreenRows) / 2;
    const int left = (COLS - kScreenCols) / 2;
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenCols; ++c) {
        const Cell cell = screen.At(r, c);
        if (drawn && last.At(r, c) == cell) continue;
        DrawCell(top + r - 1, left + c - 1, cell);
      }
    }
    const CursorState& cursor = screen.Cursor();
    curs_set(cursor.visible ? 2 : 0);
    move(top + cursor.row - 1, left + std::min(cursor.col, kScreenCols) - 1);
    refresh();
    last = screen;
    drawn = true;
  }

  void DefineKeys() {
    for (int n = 1; n <= 12; ++n) {
      keyMap[KEY_F(n)] =
          PcKeyFor(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 1), {});
    }
    const std::pair<int, NamedKey> named[] = {
        {KEY_HOME, NamedKey::kHome},
        {KEY_UP, NamedKey::kUp},
        {KEY_PPAGE, NamedKey::kPgUp},
        {KEY_LEFT, NamedKey::kLeft},
        {KEY_RIGHT, NamedKey::kRight},
        {KEY_END, NamedKey::kEnd},
        {KEY_DOWN, NamedKey::kDown},
        {KEY_NPAGE, NamedKey::kPgDn},
        {KEY_IC, NamedKey::kIns},
        {KEY_DC, NamedKey::kDel},
        {KEY_BACKSPACE, NamedKey::kBackspace},
        {KEY_ENTER, NamedKey::kEnter},
    };
    for (const auto& [code, key] : named) keyMap[code] = PcKeyFor(key, {});
    keyMap[KEY_BTAB] = PcKeyFor(NamedKey::kTab, {.shift = true});
    // Modified function keys in the xterm form (also what tmux sends); added
    // where the terminal description lacks them.
    struct Modifier {
      int code;
      KeyModifiers mods;
    };
    const Modifier modifiers[] = {{2, {.shift = true}}, {5, {.ctrl = true}}, {3, {.alt = true}}};
    const char* finals[] = {"P", "Q", "R", "S"};
    const int tildeNumbers[] = {15, 17, 18, 19, 20, 21};
    int nextCode = KEY_MAX + 1;
    for (const Modifier& m : modifiers) {
      for (int n = 1; n <= 10; ++n) {
        std::vector<std::string> sequences;
        char buffer[32];
        if (n <= 4) {
          std::snprintf(buffer, sizeof buffer, "\033[1;%d%s", m.code, finals[n - 1]);
          sequences.push_back(buffer);
          std::snprintf(buffer, sizeof buffer, "\033O%d%s", m.code, finals[n - 1]);
          sequences.push_back(buffer);
        } else {
          std::snprintf(buffer, sizeof buffer, "\033[%d;%d~", tildeNumbers[n - 5], m.code);
          sequences.push_back(buffer);
        }
        const Key pc =
            PcKeyFor(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 1), m.mods);
        for (const auto& seq : sequences) {
          const int existing = key_defined(seq.c_str());
          if (existing > 0) {
            keyMap[existing] = pc;
          } else if (existing == 0) {
            define_key(seq.c_str(), nextCode);
            keyMap[nextCode++] = pc;
          }
        }
      }
    }
  }
};

CursesTerminal::CursesTerminal(std::vector<std::string> args) : impl_(std::make_unique<Impl>()) {
  impl_->args = std::move(args);
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("needs a terminal: run it in an interactive terminal window");
  }
  const char* codeset = nl_langinfo(CODESET);
  impl_->utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  const char* term = std::getenv("TERM");
  impl_->linuxConsole = term != nullptr && std::strncmp(term, "linux", 5) == 0;
  tcgetattr(STDIN_FILENO, &g_restore.saved);

  impl_->cursesScreen = newterm(nullptr, stdout, stdin);
  if (impl_->cursesScreen == nullptr) {
    throw std::runtime_error(std::string("cannot use the terminal type '") + (term ? term : "") +
                             "'; check the TERM variable");
  }
  set_term(impl_->cursesScreen);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  const char* noColor = std::getenv("NO_COLOR");
  const bool wantColour = !(noColor != nullptr && noColor[0] != '\0');
  if (wantColour && has_colors()) {
    start_color();
    impl_->colour = true;
    impl_->colourCount = COLORS;
  }
  impl_->DefineKeys();

  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmkx");
  AppendCapability("rmcup");
  g_restore.active = true;
  for (int sig : kHandledSignals) std::signal(sig, RestoreAndReraise);
}

CursesTerminal::~CursesTerminal() {
  for (int sig : kHandledSignals) std::signal(sig, SIG_DFL);
  g_restore.active = false;
  if (impl_->cursesScreen != nullptr) {
    endwin();
    delscreen(impl_->cursesScreen);
  }
}

void CursesTerminal::Present(const ScreenBuffer& screen) {
  impl_->Present(screen);
}

std::optional<Key> CursesTerminal::ReadKey(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      wait = static_cast<int>(std::max<long long>(left.count(), 0));
    }
    timeout(wait);
    wint_t wch = 0;
    const int status = get_wch(&wch);
    if (status == ERR) {
      if (timeoutMs >= 0 && Clock::now() >= deadline) return std::nullopt;
      continue;  // interrupted by a signal
    }
    if (status == KEY_CODE_YES) {
      if (wch == KEY_RESIZE) {
        impl_->drawn = false;
        impl_->Present(impl_->last);
        continue;
      }
      if (impl_->tooSmall) continue;
      if (auto it = impl_->keyMap.find(static_cast<int>(wch)); it != impl_->keyMap.end()) {
        return it->second;
      }
      continue;  // a key with no PC meaning
    }
    if (impl_->tooSmall) continue;  // nothing is typed blind
    if (wch == 127 || wch == 8) return PcKeyFor(NamedKey::kBackspace, {});
    return PcKeyForCharacter(static_cast<char32_t>(wch), {});
  }
}

void CursesTerminal::Bell() {
  beep();
}

bool CursesTerminal::IsMonochrome() {
  return !impl_->colour;
}

LockKeys CursesTerminal::LockState() {
  LockKeys keys;
#if defined(__linux__) && defined(KDGKBLED)
  char flags = 0;
  if (ioctl(STDIN_FILENO, KDGKBLED, &flags) == 0) {
    keys.capsLock = (flags & K_CAPSLOCK) != 0;
    keys.numLock = (flags & K_NUMLOCK) != 0;
  }
#endif
  return keys;
}

std::string CursesTerminal::CommandTail() {
  std::string tail;
  for (const auto& arg : impl_->args) {
    if (!tail.empty()) tail += ' ';
    tail += arg;
  }
  return tail;
}

bool CursesTerminal::ShowsFontGlyphs() {
  return impl_->utf8 && !impl_->linuxConsole;
}

bool CursesTerminal::SaveScreen(const ScreenBuffer& screen) {
  return WriteScreenToNewFile(screen, kScreenFileStem);
}

}  // namespace iondril
