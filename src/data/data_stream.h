// The data compiled into the program (instructions, menu lines, ion tables),
// as one text of comma-separated items; ion_tables.txt describes the format.
#pragma once

#include <string>
#include <string_view>

namespace iondril {

std::string_view BuiltInDataStream();

// A place in the files of src/data: a file's name and a line in it (0: the
// file as a whole).
struct DataPlace {
  std::string file;
  int line = 0;

  bool operator==(const DataPlace&) const = default;
};

// Where line `line` of the built-in stream comes from: the file of src/data
// and the line in it ({"ion_tables.txt", 105}).
DataPlace BuiltInDataPlace(int line);

}  // namespace iondril
