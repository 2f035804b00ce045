#include "text/whole_write.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace iondril {

int WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n == 0) return EIO;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    pollfd out = {fd, POLLOUT, 0};
    if (poll(&out, 1, -1) < 0 && errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace iondril
