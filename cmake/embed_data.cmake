# Joins the data resources (INPUTS, in stream order) into one C++ source
# (OUTPUT) that defines iondril::FUNCTION() (BuiltInDataStream unless told),
# declared in HEADER (data/data_stream.h unless told). With PLACE (given for
# the data stream: BuiltInDataPlace) it also defines PLACE(line), which tells
# the file and line a line of the text comes from (a DataPlace). A file that
# does not end its last line gets a line end, so that no item runs on into the
# next file.
string(REPLACE "|" ";" inputs "${INPUTS}")
if(NOT FUNCTION)
  set(FUNCTION BuiltInDataStream)
  set(PLACE BuiltInDataPlace)
endif()
if(NOT HEADER)
  set(HEADER data/data_stream.h)
endif()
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
set(place_function "")
if(PLACE)
  string(CONCAT place_function
    "DataPlace ${PLACE}(int line) {\n"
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
    "  if (file == nullptr) return {\"\", line};\n"
    "  return {file->name, line - file->firstLine + 1};\n"
    "}\n")
endif()
file(WRITE ${OUTPUT}.tmp
  "// Generated from src/data; do not edit.\n"
  "#include \"${HEADER}\"\n"
  "\n"
  "#include <string>\n"
  "\n"
  "namespace iondril {\n"
  "std::string_view ${FUNCTION}() {\n"
  "  static constexpr char kStream[] = R\"${delim}(${content})${delim}\";\n"
  "  return std::string_view(kStream, sizeof(kStream) - 1);\n"
  "}\n"
  "${place_function}"
  "}  // namespace iondril\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
