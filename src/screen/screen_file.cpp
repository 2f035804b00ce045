#include "screen/screen_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "screen/cp437.h"

namespace iondril {

std::string ScreenAsText(const ScreenBuffer& screen) {
  std::string text;
  for (int r = 1; r <= kScreenRows; ++r) text += Cp437ToUtf8(screen.RowText(r)) + "\n";
  return text;
}

std::string ScreenFileName(const std::string& stem, std::time_t when, int counter) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = stem + "-" + stamp;
  if (counter > 0) name += "-" + std::to_string(counter);
  return name + ".txt";
}

bool WriteScreenToNewFile(const ScreenBuffer& screen, const std::string& stem) {
  const std::time_t now = std::time(nullptr);
  const std::string text = ScreenAsText(screen);
  for (int counter = 0; counter < 1000; ++counter) {
    const std::string name = ScreenFileName(stem, now, counter);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    size_t written = 0;
    while (written < text.size()) {
      const ssize_t n = write(fd, text.data() + written, text.size() - written);
      if (n <= 0) break;
      written += static_cast<size_t>(n);
    }
    const bool ok = close(fd) == 0 && written == text.size();
    if (!ok) unlink(name.c_str());
    return ok;
  }
  return false;
}

}  // namespace iondril
