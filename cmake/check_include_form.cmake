# Refuses a project include that does not name its folder: FILES (joined by
# "|") are the sources and headers of src; on success STAMP is touched.
# "screen/window.h" is the only form: a bare "window.h" or a relative
# "../flow/next.h" would be found next to the including file, past the
# per-library include directories that keep the layers one way.
string(REPLACE "|" ";" files "${FILES}")
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9_]+/[A-Za-z0-9_][A-Za-z0-9_.]*\"")
      string(STRIP "${line}" line)
      string(APPEND faults "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes must have the form \"folder/unit.h\":${faults}")
endif()
file(TOUCH ${STAMP})
