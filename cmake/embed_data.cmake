# Joins the data resources (INPUTS, in stream order) into one C++ source
# (OUTPUT) that defines iondril::BuiltInDataStream() and BuiltInDataPlace(),
# which tells the file and line a line of the stream comes from. A file that
# does not end its last line gets a line end, so that no item runs on into the
# next file.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(content "")
set(places "")
set(line 1)
foreach(input ${inputs})
  file(READ ${input} part)
  if(NOT part STREQUAL "" AND NOT part MATCHES "\n$")
    string(APPEND part "\n")
  endif()
  get_filename_component(name ${input} NAME)
  string(APPEND places "      {\"${name}\", ${line}},\n")
  string(REGEX MATCHALL "\n" ends "${part}")
  list(LENGTH ends count)
  math(EXPR line "${line} + ${count}")
  string(APPEND content "${part}")
endforeach()
set(delim "IONDRIL_DATA")
file(WRITE ${OUTPUT}.tmp
  "// Generated from src/data; do not edit.\n"
  "#include \"data/data_stream.h\"\n"
  "\n"
  "#include <string>\n"
  "\n"
  "namespace iondril {\n"
  "std::string_view BuiltInDataStream() {\n"
  "  static constexpr char kStream[] = R\"${delim}(${content})${delim}\";\n"
  "  return std::string_view(kStream, sizeof(kStream) - 1);\n"
  "}\n"
  "std::string BuiltInDataPlace(int line) {\n"
  "  struct File {\n"
  "    const char* name;\n"
  "    int firstLine;\n"
  "  };\n"
  "  static constexpr File kFiles[] = {\n"
  "${places}"
  "  };\n"
  "  const File* file = nullptr;\n"
  "  for (const File& f : kFiles)\n"
  "    if (line >= f.firstLine) file = &f;\n"
  "  if (file == nullptr) return \"line \" + std::to_string(line);\n"
  "  return std::string(file->name) + \" line \" + std::to_string(line - file->firstLine + 1);\n"
  "}\n"
  "}  // namespace iondril\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
