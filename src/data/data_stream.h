// The data compiled into the program (instructions, menu lines, ion tables),
// as one text of comma-separated items; ion_tables.txt describes the format.
#pragma once

#include <string_view>

namespace iondril {

std::string_view BuiltInDataStream();

}  // namespace iondril
