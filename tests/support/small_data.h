// A small data stream for the tests of the loader and of what the drill makes
// of its tables, and edits of a stream line by line.
#pragma once

#include <string>

namespace iondril::testing {

// A few instruction lines, short menu texts, and tables just large enough for
// every selection to fill a set: twelve single-state ions from hydrogen to
// ammonium, six two-state ions, and a few negative ions of each class, sulfur
// and acetate among them.
const std::string& SmallDataStream();

// `stream` with `line` put in after its line `after` (the whole line as
// written); the test fails when the stream has no such line.
std::string WithLineAfter(const std::string& stream, const std::string& after,
                          const std::string& line);

// `stream` with its line `line` written as `replacement` (several lines when
// it holds line ends); the test fails when the stream has no such line.
std::string WithLineAs(const std::string& stream, const std::string& line,
                       const std::string& replacement);

// The line of `stream` (from 1) that reads `line`; 0 when there is none.
int LineOf(const std::string& stream, const std::string& line);

}  // namespace iondril::testing
