// The data compiled into the program (instructions, menu lines, ion tables),
// as one text of comma-separated items; ion_tables.txt describes the format.
#pragma once

#include <string>
#include <string_view>

namespace iondril {

std::string_view BuiltInDataStream();

// Where line `line` of the built-in stream comes from: the file of src/data
// and the line in it, as "ion_tables.txt line 105".
std::string BuiltInDataPlace(int line);

}  // namespace iondril
