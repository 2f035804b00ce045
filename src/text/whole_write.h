// Writing every byte of a text to a file descriptor, a non-blocking one too:
// the terminal's output and the worksheets' standard output share it.
#pragma once

#include <string_view>

namespace iondril {

// Writes all of `bytes` to `fd`, going on after a signal and, while a
// non-blocking descriptor takes no more, waiting (in poll, without CPU) until
// it does. 0 once every byte is written; else the errno of the write or wait
// that failed (EIO for a write that took nothing).
[[nodiscard]] int WriteWhole(int fd, std::string_view bytes);

}  // namespace iondril
