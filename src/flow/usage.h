// The usage that --help writes: how to start, then every entry of the
// command line's table, the worksheet's formats and the help keys' costs.
#pragma once

#include <string>

namespace iondril {

// The whole usage, lines of at most kUsageWidth columns, each ending in "\n".
std::string UsageText();

inline constexpr int kUsageWidth = 79;

}  // namespace iondril
