# Joins the data resources (INPUTS, in stream order) into one C++ source
# (OUTPUT) that defines iondril::FUNCTION() (BuiltInDataStream unless told),
# declared in HEADER (data/data_stream.h unless told).
string(REPLACE "|" ";" inputs "${INPUTS}")
if(NOT FUNCTION)
  set(FUNCTION BuiltInDataStream)
endif()
if(NOT HEADER)
  set(HEADER data/data_stream.h)
endif()
set(content "")
foreach(input ${inputs})
  file(READ ${input} part)
  string(APPEND content "${part}")
endforeach()
set(delim "IONDRIL_DATA")
file(WRITE ${OUTPUT}.tmp
  "// Generated from src/data; do not edit.\n"
  "#include \"${HEADER}\"\n"
  "namespace iondril {\n"
  "std::string_view ${FUNCTION}() {\n"
  "  static constexpr char kStream[] = R\"${delim}(${content})${delim}\";\n"
  "  return std::string_view(kStream, sizeof(kStream) - 1);\n"
  "}\n"
  "}  // namespace iondril\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
