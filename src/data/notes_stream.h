// The chemistry notes compiled into the program, as the text of
// chemistry_notes.txt; the file's head describes its lines.
#pragma once

#include <string_view>

namespace iondril {

std::string_view BuiltInChemistryNotes();

}  // namespace iondril
