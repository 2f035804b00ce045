// The files of the source tree that tests read: the pages in doc/, the README,
// the sources under src/.
#pragma once

#include <string>

namespace iondril::testing {

// The path of a file given relative to the top of the source tree.
std::string SourcePath(const std::string& relative);

// The whole of a file, byte for byte; false when it cannot be read.
bool ReadText(const std::string& path, std::string& text);

// Writes `text` as the whole of a file; false when that fails.
bool WriteText(const std::string& path, const std::string& text);

// `text` with every run of blanks and line ends as one blank, as a sentence of
// a page reads whatever its line breaks.
std::string OneLine(const std::string& text);

}  // namespace iondril::testing
