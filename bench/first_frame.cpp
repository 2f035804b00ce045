// Times a full-screen program's first frame in a pseudo-terminal of 80x25 and
// reads its peak memory then; bench/measure.sh runs it for the drill and for
// dialog alike.
//
//   first_frame <text> <program> [argument...]
//
// The clock starts just before the program is started. The first frame has
// ended with the last output before the program has been quiet for
// kQuietMs, once its output holds <text>. Prints the time to that last
// output in microseconds, the program's VmHWM in kB and the CPU time it has
// used in microseconds, then ends it.
// The environment (TERM, the locale) is passed on as it is.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kQuietMs = 300;      // no output this long: the frame is done
constexpr int kGiveUpMs = 10'000;  // no <text> by then: the run fails
constexpr unsigned short kRows = 25;
constexpr unsigned short kColumns = 80;

long PeakMemoryKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The CPU time the process has used so far, in microseconds.
long long CpuMicroseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1000;
  schedstat >> nanoseconds;
  return nanoseconds / 1000;
}

long MillisecondsSince(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame <text> <program> [argument...]\n");
    return 2;
  }
  const std::string text = argv[1];
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  int master = -1;
  const Clock::time_point start = Clock::now();
  const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    std::perror("first_frame: forkpty");
    return 1;
  }
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    std::perror("first_frame: exec");
    _exit(127);
  }

  std::string output;
  Clock::time_point last = start;
  bool seen = false;
  for (;;) {
    const long left = kGiveUpMs - MillisecondsSince(start);
    if (!seen && left <= 0) break;
    pollfd in{master, POLLIN, 0};
    const int ready = poll(&in, 1, seen ? kQuietMs : static_cast<int>(left));
    if (ready == 0 && seen) break;
    if (ready <= 0) continue;
    char buffer[65536];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has ended
    last = Clock::now();
    output.append(buffer, static_cast<size_t>(n));
    seen = seen || output.find(text) != std::string::npos;
  }
  const long peak = PeakMemoryKb(pid);
  const long long cpu = CpuMicroseconds(pid);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (!seen) {
    std::fprintf(stderr, "first_frame: %s never showed \"%s\"\n", argv[2], text.c_str());
    return 1;
  }
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(last - start);
  std::printf("%lld %ld %lld\n", static_cast<long long>(micros.count()), peak, cpu);
  return 0;
}
