#include "screen/curses_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

#include "screen/colour_table.h"
#include "screen/cp437.h"
#include "screen/key.h"
#include "screen/key_decoder.h"
#include "screen/key_table.h"
#include "screen/screen_file.h"
#include "text/text.h"
#include "text/whole_write.h"

namespace iondril {

namespace {

using Clock = std::chrono::steady_clock;

// How long an Esc waits for a following byte before it counts as the Esc key,
// and how long a sequence begun waits for its rest (the terminal sends it at
// once, but a long one may come in several reads).
constexpr std::chrono::milliseconds kEscapeDelay(25);
constexpr std::chrono::milliseconds kSequenceDelay(1000);

// How long a signal that ends the program lets the terminal take the restore
// text: one that has stopped reading gets what fits, and its modes back at
// once, so the program still ends.
constexpr int kRestoreWaitMs = 250;

// The largest terminal the screen work is sized for. A larger window is used
// as if it were this large (the screen then stands off its centre): what curses
// keeps grows with the area, and sizes past its counters crash it.
constexpr int kMostRows = 256;
constexpr int kMostColumns = 512;

// Asks the terminal to report keys with their modifiers where it can tell
// them apart (Ctrl+Enter from Enter): xterm's modifyOtherKeys, which tmux's
// extended keys follow, and the kitty keyboard protocol's "disambiguate"
// flag. A terminal that knows neither ignores both. Then their reset.
constexpr char kKeyReportOn[] = "\033[>4;1m\033[>1u";
constexpr char kKeyReportOff[] = "\033[<u\033[>4m";

// What the signal handlers need: kept outside any object because a handler
// can reach nothing else. Written at start-up, before the handlers are set.
struct SignalState {
  char restore[512] = {};             // the bytes that give the terminal back
  size_t restoreBuilt = 0;            // bytes of `restore` written so far
  volatile size_t restoreLength = 0;  // bytes of `restore` to send: set once it is whole
  termios saved{};                    // the terminal's modes as the program found them
  int savedFlags[2] = {-1, -1};       // the file status flags of standard input and output as found
  volatile sig_atomic_t active = 0;
  int wakeWrite = -1;              // wakes the key wait: 'r' resized, 'c' continued
  struct sigaction cursesStop {};  // curses' own handler of Ctrl+Z
};
SignalState g_signals;

// Writes the bytes to the terminal, waiting (without CPU) while it is not
// ready for them; a terminal that is gone takes nothing more, and there is
// nothing more to give back to it.
void WriteAll(const char* data, size_t length) {
  static_cast<void>(WriteWhole(STDOUT_FILENO, std::string_view(data, length)));
}

long long MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// Writes what the terminal takes within `waitMs`, never blocking past it; for
// the signal handlers (only async-signal-safe calls). Leaves standard output
// blocking or not as the program found it.
void WriteWithin(const char* data, size_t length, int waitMs) {
  const int found = g_signals.savedFlags[1];
  if (found == -1 || fcntl(STDOUT_FILENO, F_SETFL, found | O_NONBLOCK) == -1) return;
  const long long deadline = MonotonicMs() + waitMs;
  while (length > 0) {
    const ssize_t n = write(STDOUT_FILENO, data, length);
    if (n > 0) {
      data += n;
      length -= static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    const long long left = deadline - MonotonicMs();
    if (n == 0 || errno != EAGAIN || left <= 0) break;
    pollfd out = {STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(left)) == 0) break;
  }
  fcntl(STDOUT_FILENO, F_SETFL, found);
}

// Standard input and output block while the program runs (a terminal handed
// over non-blocking would make every write that does not fit come round again
// at once); the flags as found come back with the terminal.
void MakeBlocking() {
  const int fds[2] = {STDIN_FILENO, STDOUT_FILENO};
  for (int i = 0; i < 2; ++i) {
    const int flags = g_signals.savedFlags[i];
    if (flags != -1 && (flags & O_NONBLOCK) != 0) fcntl(fds[i], F_SETFL, flags & ~O_NONBLOCK);
  }
}

void GiveBackFlags() {
  const int fds[2] = {STDIN_FILENO, STDOUT_FILENO};
  for (int i = 0; i < 2; ++i) {
    if (g_signals.savedFlags[i] != -1) fcntl(fds[i], F_SETFL, g_signals.savedFlags[i]);
  }
}

// Gives the terminal back, then ends the process the way the signal does.
// The modes come back first: they need no output, which a terminal that has
// stopped reading would never take.
void RestoreAndEnd(int sig) {
  if (g_signals.active) {
    g_signals.active = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &g_signals.saved);
    WriteWithin(g_signals.restore, g_signals.restoreLength, kRestoreWaitMs);
    GiveBackFlags();
  }
  std::signal(sig, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(sig);
}

void Wake(char why) {
  if (g_signals.wakeWrite < 0) return;
  const ssize_t ignored = write(g_signals.wakeWrite, &why, 1);
  (void)ignored;
}

void OnResize(int) {
  const int saved = errno;
  Wake('r');
  errno = saved;
}

// Ctrl+Z: the key reports go off while the shell has the terminal; curses
// gives the terminal back, stops the process and takes the terminal again.
void OnStop(int sig) {
  const int saved = errno;
  WriteAll(kKeyReportOff, sizeof kKeyReportOff - 1);
  GiveBackFlags();
  g_signals.cursesStop.sa_handler(sig);
  MakeBlocking();
  WriteAll(kKeyReportOn, sizeof kKeyReportOn - 1);
  Wake('c');
  errno = saved;
}

int AppendRestoreByte(int c) {
  if (g_signals.restoreBuilt < sizeof g_signals.restore) {
    g_signals.restore[g_signals.restoreBuilt++] = static_cast<char>(c);
  }
  return c;
}

// A string capability of the terminal, or nullptr where it has none.
const char* Capability(const char* name) {
  const char* cap = tigetstr(const_cast<char*>(name));
  return cap != nullptr && cap != reinterpret_cast<char*>(-1) ? cap : nullptr;
}

// A capability as the bytes the terminal understands: padding expanded.
void AppendCapability(const char* name) {
  if (const char* cap = Capability(name)) tputs(cap, 1, AppendRestoreByte);
}

// The signals whose default action ends the process.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {
    SIGHUP,
    SIGINT,
    SIGQUIT,
    SIGILL,
    SIGTRAP,
    SIGABRT,
    SIGBUS,
    SIGFPE,
    SIGUSR1,
    SIGSEGV,
    SIGUSR2,
    SIGPIPE,
    SIGALRM,
    SIGTERM,
    SIGXCPU,
    SIGXFSZ,
    SIGVTALRM,
    SIGPROF,
    SIGSYS,
#if defined(SIGPOLL)
    SIGPOLL,
#elif defined(SIGIO)
    SIGIO,
#endif
#if defined(SIGSTKFLT)
    SIGSTKFLT,
#endif
#if defined(SIGPWR)
    SIGPWR,
#endif
#if defined(SIGEMT)
    SIGEMT,
#endif
#if defined(SIGLOST)
    SIGLOST,
#endif
  };
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
#endif
  return signals;
}

// The restore text: the key reports switched back first, while the alternate
// screen they were asked for on is still shown, then the terminal's own
// resets. Built from the terminal description set up; sent only once the
// screen is touched. Returns the attribute reset, which the start-up sends.
std::string BuildRestoreText() {
  g_signals.restoreBuilt = 0;
  for (const char* text = kKeyReportOff; *text != '\0'; ++text) AppendRestoreByte(*text);
  const size_t sgr0Start = g_signals.restoreBuilt;
  AppendCapability("sgr0");
  std::string sgr0(g_signals.restore + sgr0Start, g_signals.restore + g_signals.restoreBuilt);
  AppendCapability("op");
  AppendCapability("cnorm");
  AppendCapability("rmkx");
  AppendCapability("rmcup");
  return sgr0;
}

// Refuses, before the screen is touched, a terminal type that curses cannot
// drive or that cannot address the cursor or clear the screen; builds the
// restore text of one it can use.
std::string CheckTerminalType(const char* term) {
  const std::string name = QuotedForMessage(term != nullptr ? term : "");
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK || status != 1) {
    throw std::runtime_error("cannot use the terminal type " + name + "; check the TERM variable");
  }
  std::string lacks;
  if (Capability("cup") == nullptr) lacks = "cursor addressing (cup)";
  if (Capability("clear") == nullptr) {
    lacks += std::string(lacks.empty() ? "" : " and ") + "clearing the screen (clear)";
  }
  const std::string sgr0 = lacks.empty() ? BuildRestoreText() : "";
  del_curterm(cur_term);
  if (!lacks.empty()) {
    throw std::runtime_error("the terminal type " + name + " lacks " + lacks +
                             ", which the full screen needs; check the TERM variable");
  }
  return sgr0;
}

// A positive whole number from the environment, 0 when there is none.
int SizeVariable(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0' || std::strlen(text) > 6) return 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return 0;
  }
  return std::atoi(text);
}

struct TerminalSize {
  int rows = 0;
  int cols = 0;
};

// The window's size: the one the terminal reports; where it reports 0, LINES
// and COLUMNS, then the terminal description, then the screen's own.
TerminalSize WindowSize() {
  winsize reported{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &reported) != 0) reported = {};
  auto pick = [](int fromTerminal, const char* variable, const char* capability, int fallback) {
    int value = fromTerminal;
    if (value <= 0) value = SizeVariable(variable);
    if (value <= 0) value = tigetnum(const_cast<char*>(capability));
    return value > 0 ? value : fallback;
  };
  return {pick(reported.ws_row, "LINES", "lines", kScreenRows),
          pick(reported.ws_col, "COLUMNS", "cols", kScreenCols)};
}

// Whether the terminal is the controlling terminal of the program's session:
// only then does the terminal raise signals from keys such as Ctrl+C.
bool ControlsTheSession() {
  const pid_t session = tcgetsid(STDIN_FILENO);
  return session != -1 && session == getsid(0);
}

// The key sequences the terminal description names, for the decoder.
std::vector<TerminalKey> TerminalKeys() {
  const std::pair<const char*, NamedKey> named[] = {
      {"kf1", NamedKey::kF1},     {"kf2", NamedKey::kF2},     {"kf3", NamedKey::kF3},
      {"kf4", NamedKey::kF4},     {"kf5", NamedKey::kF5},     {"kf6", NamedKey::kF6},
      {"kf7", NamedKey::kF7},     {"kf8", NamedKey::kF8},     {"kf9", NamedKey::kF9},
      {"kf10", NamedKey::kF10},   {"kf11", NamedKey::kF11},   {"kf12", NamedKey::kF12},
      {"khome", NamedKey::kHome}, {"kend", NamedKey::kEnd},   {"kcuu1", NamedKey::kUp},
      {"kcud1", NamedKey::kDown}, {"kcub1", NamedKey::kLeft}, {"kcuf1", NamedKey::kRight},
      {"kpp", NamedKey::kPgUp},   {"knp", NamedKey::kPgDn},   {"kich1", NamedKey::kIns},
      {"kdch1", NamedKey::kDel},  {"kent", NamedKey::kEnter},
  };
  std::vector<TerminalKey> keys;
  for (const auto& [cap, key] : named) {
    if (const char* bytes = Capability(cap)) keys.push_back({bytes, key, {}});
  }
  if (const char* bytes = Capability("kcbt"))
    keys.push_back({bytes, NamedKey::kTab, {.shift = true}});
  return keys;
}

}  // namespace

struct CursesTerminal::Impl {
  std::vector<std::string> args;
  SCREEN* cursesScreen = nullptr;
  bool utf8 = false;
  bool linuxConsole = false;
  bool colour = false;
  int colourCount = 0;
  std::map<int, int> pairs;  // (fg & 15) * 8 + bg -> colour pair
  int nextPair = 1;          // the next colour pair free; pair 0 is curses' default
  int marginPair = 0;        // the terminal's light grey on black, round the screen
  ScreenBuffer last;         // what was presented last
  bool drawn = false;        // `last` is on the terminal as it stands
  bool tooSmall = false;
  TerminalSize window;  // the window's size; curses has it up to kMostRows by kMostColumns
  bool cursorShown = false;
  bool veryVisibleCursor = false;  // the terminal has a very visible cursor besides the normal one
  std::optional<KeyDecoder> decoder;
  Clock::time_point lastInput;
  termios running{};  // the modes while the program runs
  // The terminal raises no signals for the program (it is not the session's
  // controlling terminal): Ctrl+C and the quit key arrive as keys, and the
  // program raises the signals itself.
  bool raisesOwnSignals = false;
  int wakeRead = -1;
  std::vector<std::pair<int, struct sigaction>> previousActions;

  // A new colour pair, or 0 when the terminal has no more.
  int NewPair(int f, int b) {
    if (nextPair >= COLOR_PAIRS) return 0;
    init_pair(static_cast<short>(nextPair), static_cast<short>(f), static_cast<short>(b));
    return nextPair++;
  }

  int PairFor(int fg, int bg) {
    // With 8 colours a bright foreground is the dim one in bold, so the 64
    // pairs cover every combination. Pair 0 is light grey on blue, the colours
    // typed in: a letter typed there needs no change of colours.
    const int shown = colourCount >= 16 ? (fg & 15) : (fg & 7);
    if (shown == 7 && (bg & 7) == 1) return 0;
    const int key = shown * 8 + (bg & 7);
    if (auto it = pairs.find(key); it != pairs.end()) return it->second;
    const int number =
        NewPair(TerminalColour(fg, colourCount), TerminalColour(bg & 7, colourCount));
    if (number != 0) pairs[key] = number;
    return number;
  }

  void DrawCell(int y, int x, const Cell& cell) {
    // Neither form of a code is a control character (code 0 is a blank).
    const wchar_t text[2] = {
        static_cast<wchar_t>(utf8 ? Cp437ToUnicode(cell.ch) : Cp437ToAscii(cell.ch)), 0};
    attr_t attrs = A_NORMAL;
    short pair = 0;
    if (cell.fg & 16) attrs |= A_BLINK;
    if (colour) {
      pair = static_cast<short>(PairFor(cell.fg, cell.bg));
      if ((cell.fg & 8) && colourCount < 16) attrs |= A_BOLD;
    } else {
      // Without colours: light backgrounds in reverse, bright letters in bold.
      if (ShownInReverse(cell.fg, cell.bg)) attrs |= A_REVERSE;
      if (cell.fg & 8) attrs |= A_BOLD;
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(y, x, &cc);
  }

  // Clears the whole terminal in the colours round the screen.
  void ClearToMargins() {
    bkgdset(static_cast<chtype>(' ') | static_cast<chtype>(COLOR_PAIR(marginPair)));
    erase();
    bkgdset(static_cast<chtype>(' '));
  }

  void ShowCursor(bool visible) {
    if (visible == cursorShown) return;
    cursorShown = visible;
    if (!visible) {
      curs_set(0);
      return;
    }
    // The normal cursor first: on some terminals the very visible form alone
    // does not show a hidden cursor.
    curs_set(1);
    if (veryVisibleCursor) curs_set(2);
  }

  // Gives curses the window's size, no larger than kMostRows by kMostColumns;
  // a size curses cannot take leaves the one it has.
  void TakeWindowSize() {
    window = WindowSize();
    const int rows = std::min(window.rows, kMostRows);
    const int cols = std::min(window.cols, kMostColumns);
    if (rows != LINES || cols != COLS) resize_term(rows, cols);
  }

  void ShowEnlargeRequest() {
    ClearToMargins();
    const std::string message[] = {
        "iondril needs a terminal of at least 80 columns and 25 rows.",
        "Please enlarge this window; it is now " + std::to_string(window.cols) + " x " +
            std::to_string(window.rows) + ".",
    };
    attrset(static_cast<attr_t>(COLOR_PAIR(marginPair)));
    int y = std::max(0, LINES / 2 - 1);
    for (const auto& line : message) {
      mvaddnstr(y++, 0, line.c_str(), COLS);
    }
    attrset(A_NORMAL);
    ShowCursor(false);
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
    if (tooSmall || !drawn) ClearToMargins();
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
    ShowCursor(cursor.visible);
    move(top + cursor.row - 1, left + std::min(cursor.col, kScreenCols) - 1);
    refresh();
    last = screen;
    drawn = true;
  }

  // After a resize or a return from Ctrl+Z: the screen drawn afresh at the
  // terminal's size.
  void Redraw(bool resumed) {
    if (resumed) {
      // Curses' idea of the attributes and the cursor and the terminal's agree
      // again, also where the terminal mistook the key report request.
      vidattr(A_BOLD);
      vidattr(A_NORMAL);
      std::fflush(stdout);
      curs_set(0);
      cursorShown = false;
    }
    TakeWindowSize();
    clearok(curscr, TRUE);
    drawn = false;
    Present(last);
  }

  [[noreturn]] static void Lost(const std::string& why) {
    throw std::runtime_error("lost the terminal (" + why + ")");
  }

  enum class Input { kSome, kNone };

  // Waits at most `waitMs` (-1: without limit) for bytes from the terminal and
  // feeds them to the decoder; a resize or a return from Ctrl+Z is dealt with
  // on the way. A terminal that has gone away ends the wait for good.
  Input Await(int waitMs) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    const int ready = poll(fds, wakeRead >= 0 ? 2 : 1, waitMs);
    if (ready < 0) {
      if (errno == EINTR || errno == EAGAIN) return Input::kSome;
      Lost(std::strerror(errno));
    }
    if (ready == 0) return Input::kNone;
    if (wakeRead >= 0 && fds[1].revents != 0) {
      char why[64];
      bool resumed = false;
      ssize_t n;
      while ((n = read(wakeRead, why, sizeof why)) > 0) {
        resumed = resumed || std::find(why, why + n, 'c') != why + n;
      }
      Redraw(resumed);
    }
    if (fds[0].revents != 0) {
      char bytes[4096];
      const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
      if (n > 0) {
        lastInput = Clock::now();
        decoder->Feed(std::string_view(bytes, static_cast<size_t>(n)));
      } else if (n == 0) {
        Lost("end of input");
      } else if (errno != EINTR && errno != EAGAIN) {
        Lost(std::strerror(errno));
      }
    }
    return Input::kSome;
  }

  // A key that raises a signal where the terminal did not raise it: Ctrl+C
  // reported as a key (the kitty protocol), or typed on a terminal that is not
  // the session's. The signal is raised as the terminal would have done; Ctrl+Z
  // only where there is job control to bring the program back.
  bool RaisesSignal(const Key& key) const {
    const bool terminalSignals = (running.c_lflag & ISIG) != 0;
    if (key.IsExtended() || (!terminalSignals && !raisesOwnSignals)) return false;
    const auto code = static_cast<cc_t>(key.Code());
    const std::pair<int, int> signalKeys[] = {{VINTR, SIGINT}, {VQUIT, SIGQUIT}, {VSUSP, SIGTSTP}};
    for (const auto& [index, sig] : signalKeys) {
      if (sig == SIGTSTP && !terminalSignals) continue;
      if (running.c_cc[index] != _POSIX_VDISABLE && running.c_cc[index] == code) {
        std::raise(sig);
        return true;
      }
    }
    return false;
  }

  // Notes the signal dispositions as found, and has every signal that would
  // end the program give the terminal back first. Done before the terminal is
  // touched, so that a crash at any moment after gives it back.
  void InstallEndingHandlers() {
    std::vector<int> signals = EndingSignals();
    signals.push_back(SIGWINCH);
    signals.push_back(SIGTSTP);
    for (int sig : signals) {
      struct sigaction previous {};
      if (sigaction(sig, nullptr, &previous) == 0) previousActions.emplace_back(sig, previous);
    }
    struct sigaction ending {};
    ending.sa_handler = RestoreAndEnd;
    sigfillset(&ending.sa_mask);
    for (const auto& [sig, previous] : previousActions) {
      if (sig == SIGWINCH || sig == SIGTSTP) continue;
      if (previous.sa_handler != SIG_IGN) sigaction(sig, &ending, nullptr);
    }
    g_signals.active = 1;
  }

  // The resize and Ctrl+Z handlers, once curses has set its own.
  void InstallHandlers() {
    int pipeEnds[2];
    if (pipe(pipeEnds) == 0) {
      for (int fd : pipeEnds) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
      }
      wakeRead = pipeEnds[0];
      g_signals.wakeWrite = pipeEnds[1];
    }
    struct sigaction resize {};
    resize.sa_handler = OnResize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, nullptr);
    // Curses stops and resumes the program on Ctrl+Z where job control allows it.
    struct sigaction curses {};
    sigaction(SIGTSTP, nullptr, &curses);
    if (curses.sa_handler != SIG_DFL && curses.sa_handler != SIG_IGN &&
        (curses.sa_flags & SA_SIGINFO) == 0) {
      g_signals.cursesStop = curses;
      struct sigaction stop = curses;
      stop.sa_handler = OnStop;
      sigaction(SIGTSTP, &stop, nullptr);
    }
  }

  // Gives the terminal back (curses has ended): the signal dispositions and
  // the file flags as found.
  void Release() {
    g_signals.active = 0;
    for (const auto& [sig, previous] : previousActions) sigaction(sig, &previous, nullptr);
    previousActions.clear();
    GiveBackFlags();
    if (cursesScreen != nullptr) delscreen(cursesScreen);
    cursesScreen = nullptr;
    if (wakeRead >= 0) {
      close(wakeRead);
      close(g_signals.wakeWrite);
      g_signals.wakeWrite = -1;
      wakeRead = -1;
    }
    g_signals.restoreLength = 0;
  }

  void Start(const std::string& term);
};

CursesTerminal::CursesTerminal(std::vector<std::string> args) : impl_(std::make_unique<Impl>()) {
  impl_->args = std::move(args);
  impl_->utf8 = UseUserLocale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("needs a terminal: run it in an interactive terminal window");
  }
  const char* term = std::getenv("TERM");
  impl_->linuxConsole = term != nullptr && std::strncmp(term, "linux", 5) == 0;
  tcgetattr(STDIN_FILENO, &g_signals.saved);
  g_signals.savedFlags[0] = fcntl(STDIN_FILENO, F_GETFL);
  g_signals.savedFlags[1] = fcntl(STDOUT_FILENO, F_GETFL);
  impl_->InstallEndingHandlers();
  try {
    impl_->Start(term != nullptr ? term : "");
  } catch (...) {
    if (impl_->cursesScreen != nullptr) endwin();
    tcsetattr(STDIN_FILENO, TCSANOW, &g_signals.saved);
    impl_->Release();
    throw;
  }
}

void CursesTerminal::Impl::Start(const std::string& term) {
  MakeBlocking();
  // The size comes from the terminal (TakeWindowSize), not from curses'
  // reading of LINES and COLUMNS, which would override it.
  use_env(FALSE);
  const std::string sgr0 = CheckTerminalType(term.c_str());

  g_signals.restoreLength = g_signals.restoreBuilt;
  cursesScreen = newterm(nullptr, stdout, stdin);
  if (cursesScreen == nullptr) {
    throw std::runtime_error("cannot use the terminal type " + QuotedForMessage(term) +
                             "; check the TERM variable");
  }
  set_term(cursesScreen);
  // Until the screen has been left once, curses sends what it has after each
  // move of the cursor (it takes the program for one that writes the
  // terminal's capabilities itself), and a frame goes out in dozens of
  // writes. Left and taken back at once, before anything is drawn, it sends
  // each frame in one piece.
  endwin();
  doupdate();
  TakeWindowSize();
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  typeahead(-1);
  curs_set(0);
  const char* cnorm = Capability("cnorm");
  const char* cvvis = Capability("cvvis");
  veryVisibleCursor = cvvis != nullptr && (cnorm == nullptr || std::strcmp(cnorm, cvvis) != 0);

  // Output flow control off: Ctrl+S and Ctrl+Q are keys like any other. On a
  // terminal that is not the session's, the signal keys are keys too.
  tcgetattr(STDIN_FILENO, &running);
  running.c_iflag &= ~static_cast<tcflag_t>(IXON);
  raisesOwnSignals = (running.c_lflag & ISIG) != 0 && !ControlsTheSession();
  if (raisesOwnSignals) running.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  tcsetattr(STDIN_FILENO, TCSANOW, &running);
  def_prog_mode();

  const char* noColor = std::getenv("NO_COLOR");
  const bool wantColour = !(noColor != nullptr && noColor[0] != '\0');
  if (wantColour && has_colors()) {
    start_color();
    colour = true;
    colourCount = COLORS;
    assume_default_colors(TerminalColour(7, COLORS), TerminalColour(1, COLORS));
    marginPair = NewPair(COLOR_WHITE, COLOR_BLACK);
  }
  decoder.emplace(utf8, TerminalKeys());
  InstallHandlers();

  // Curses has written what it sends at start-up; the key reports are asked
  // for before the first screen. A terminal that mistakes the request for
  // attributes is set right at once, and the screen that follows moves the
  // cursor from nowhere.
  const std::string request = kKeyReportOn + sgr0;
  WriteAll(request.data(), request.size());
}

CursesTerminal::~CursesTerminal() {
  if (impl_->cursesScreen != nullptr) {
    // Curses has written all it drew; the key reports go off while the
    // alternate screen they were asked for on is still shown.
    WriteAll(kKeyReportOff, sizeof kKeyReportOff - 1);
    endwin();
  }
  impl_->Release();
}

void CursesTerminal::Present(const ScreenBuffer& screen) {
  impl_->Present(screen);
}

std::optional<Key> CursesTerminal::ReadKey(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  // Rounded up: a wait that ends short of its time would only come round again
  // at once, spinning until the time is up.
  auto msUntil = [](Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
  };
  for (;;) {
    if (const auto key = impl_->decoder->Next()) {
      if (impl_->RaisesSignal(*key)) continue;
      if (impl_->tooSmall) continue;  // nothing is typed blind
      return key;
    }
    int wait = timeoutMs >= 0 ? msUntil(deadline) : -1;
    const bool escape = impl_->decoder->Waiting();
    const auto escapeEnds =
        impl_->lastInput + (impl_->decoder->EscapeAlone() ? kEscapeDelay : kSequenceDelay);
    if (escape) wait = wait < 0 ? msUntil(escapeEnds) : std::min(wait, msUntil(escapeEnds));
    if (impl_->Await(wait) == Impl::Input::kSome) continue;
    if (escape && Clock::now() >= escapeEnds) {
      impl_->decoder->Expire();
      continue;
    }
    if (timeoutMs >= 0 && Clock::now() >= deadline) return std::nullopt;
  }
}

void CursesTerminal::DiscardPendingInput() {
  impl_->decoder->Discard();
}

void CursesTerminal::Bell() {
  beep();
}

bool CursesTerminal::IsMonochrome() {
  return !impl_->colour;
}

// The Linux console tells the keyboard's lights; a terminal that speaks the
// kitty keyboard protocol reports the lock keys with the keys it sends as
// sequences; any other terminal does not tell, and both show as off.
LockKeys CursesTerminal::LockState() {
#if defined(__linux__) && defined(KDGKBLED)
  char flags = 0;
  if (ioctl(STDIN_FILENO, KDGKBLED, &flags) == 0) {
    return {.capsLock = (flags & K_CAPSLOCK) != 0, .numLock = (flags & K_NUMLOCK) != 0};
  }
#endif
  return impl_->decoder->ReportedLocks().value_or(LockKeys{});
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
