// The parts of the README, the teachers' page and the man page that are made
// from the command line's table (flow/command_options.h) and the formats
// (sheets/sheet_model.h): the synopsis, the lists of options and the formats
// with how each is brought into its platform. Documentation tooling: the
// program does not use it.
#pragma once

#include <string>
#include <vector>

#include "support/teacher_page.h"

namespace iondril::docs {

// What the manuals say of a quiz format beyond the program's table: the
// platform it is for and how a teacher brings it in there.
struct FormatImport {
  const char* format;    // the name --format takes
  const char* platform;  // "Moodle"
  const char* import;    // where and how, in the platform's own words
};

// One for each quiz format of kSheetFormats, in its order.
const std::vector<FormatImport>& FormatImports();

// The regions of README.md, doc/teachers.md and doc/iondril.1 that the table
// makes, each named "command line: ...".
std::vector<Region> ReadmeCommandLineRegions();
std::vector<Region> TeachersPageCommandLineRegions();
std::vector<Region> ManPageCommandLineRegions();

}  // namespace iondril::docs
