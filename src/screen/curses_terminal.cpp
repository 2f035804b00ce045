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
#include <random>
#include <stdexcept>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include "screen/cp437.h"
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

// The PC colours as RGB, for terminals with 256 fixed colours.
constexpr int kPcRgb[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// The PC's colour order to the terminal's (ANSI) order.
constexpr int kPcToAnsi[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The nearest of the 240 fixed colours (cube and grey ramp) of a 256-colour terminal.
int Nearest256(int pc) {
  static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto distance = [&](int r, int g, int b) {
    const int dr = r - kPcRgb[pc][0], dg = g - kPcRgb[pc][1], db = b - kPcRgb[pc][2];
    return dr * dr + dg * dg + db * db;
  };
  int best = 16, bestDistance = 1 << 30;
  for (int i = 0; i < 216; ++i) {
    const int d = distance(kLevels[i / 36], kLevels[(i / 6) % 6], kLevels[i % 6]);
    if (d < bestDistance) bestDistance = d, best = 16 + i;
  }
  for (int i = 0; i < 24; ++i) {
    const int level = 8 + 10 * i;
    const int d = distance(level, level, level);
    if (d < bestDistance) bestDistance = d, best = 232 + i;
  }
  return best;
}

}  // namespace

struct CursesTerminal::Impl {
  std::vector<std::string> args;
  SCREEN* cursesScreen = nullptr;
  bool utf8 = false;
  bool linuxConsole = false;
  bool colour = false;
  int colourCount = 0;
  bool printScreen = true;
  std::map<int, int> pairs;           // (fg & 15) * 8 + bg -> colour pair
  std::map<int, std::string> keyMap;  // curses key code -> PC key text
  std::mt19937 random{12345};
  ScreenBuffer last;   // what was presented last
  bool drawn = false;  // `last` is on the terminal as it stands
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
    int f, b;
    if (colourCount >= 256) {
      f = Nearest256(fg & 15);
      b = Nearest256(bg & 7);
    } else if (colourCount >= 16) {
      f = kPcToAnsi[fg & 7] + ((fg & 8) ? 8 : 0);
      b = kPcToAnsi[bg & 7];
    } else {
      f = kPcToAnsi[fg & 7];
      b = kPcToAnsi[bg & 7];
    }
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
    for (int n = 1; n <= 10; ++n)
      keyMap[KEY_F(n)] = ExtendedKey(static_cast<unsigned char>(kScanF1 + n - 1));
    keyMap[KEY_F(11)] = ExtendedKey(133);
    keyMap[KEY_F(12)] = ExtendedKey(134);
    keyMap[KEY_HOME] = ExtendedKey(kScanHome);
    keyMap[KEY_UP] = ExtendedKey(kScanUp);
    keyMap[KEY_PPAGE] = ExtendedKey(kScanPgUp);
    keyMap[KEY_LEFT] = ExtendedKey(kScanLeft);
    keyMap[KEY_RIGHT] = ExtendedKey(kScanRight);
    keyMap[KEY_END] = ExtendedKey(kScanEnd);
    keyMap[KEY_DOWN] = ExtendedKey(kScanDown);
    keyMap[KEY_NPAGE] = ExtendedKey(kScanPgDn);
    keyMap[KEY_IC] = ExtendedKey(kScanIns);
    keyMap[KEY_DC] = ExtendedKey(kScanDel);
    keyMap[KEY_BTAB] = ExtendedKey(15);
    keyMap[KEY_BACKSPACE] = std::string(1, kKeyBackspace);
    keyMap[KEY_ENTER] = std::string(1, kKeyEnter);
    // Modified function keys in the xterm form (also what tmux sends); added
    // where the terminal description lacks them.
    struct Modifier {
      int code;
      unsigned char firstScan;
    };
    const Modifier modifiers[] = {{2, kScanShiftF1}, {5, kScanCtrlF1}, {3, kScanAltF1}};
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
        const std::string pc = ExtendedKey(static_cast<unsigned char>(m.firstScan + n - 1));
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

  void WriteScreenFile() {
    if (!WriteScreenToNewFile(last, "iondril-screen")) beep();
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
  SeedRandomFromClock();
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

std::optional<std::string> CursesTerminal::ReadKey(int timeoutMs) {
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
    if (wch == 127 || wch == 8) return std::string(1, kKeyBackspace);
    if (wch == 16 && impl_->printScreen) {  // Ctrl+P prints the screen while allowed
      impl_->WriteScreenFile();
      continue;
    }
    if (wch < 128) return std::string(1, static_cast<char>(wch));
    if (auto code = UnicodeToCp437(static_cast<char32_t>(wch))) {
      return std::string(1, static_cast<char>(*code));
    }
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

void CursesTerminal::SetPrintScreenEnabled(bool enabled) {
  impl_->printScreen = enabled;
}

double CursesTerminal::Random() {
  return static_cast<double>(impl_->random() >> 8) / 16777216.0;
}

void CursesTerminal::SeedRandomFromClock() {
  impl_->random.seed(
      static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

}  // namespace iondril
