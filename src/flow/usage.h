// The usage that --help writes: how to start, then every entry of the
// command line's table, the worksheet's formats and the help keys' costs.
#pragma once

#include <cstddef>
#include <string>

namespace iondril {

// The whole usage, lines of at most kUsageWidth columns, each ending in "\n".
std::string UsageText();

inline constexpr std::size_t kUsageWidth = 79;

// The commands the program takes, each wrapped at `width` columns under its
// first word after "iondril", never within a bracket; the first line starts
// with `lead`, the others with as many blanks.
std::string Synopsis(const std::string& lead, std::size_t width);

}  // namespace iondril
