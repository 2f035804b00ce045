# Writes the package's copyright file, in Debian's machine-readable format
# (https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/), from
# the licence at the root of the source:
#   cmake -DLICENSE=LICENSE -DNAME=iondril -DOUTPUT=copyright -P debian_copyright.cmake
# LICENSE is the MIT licence, which Debian calls Expat: its copyright line
# becomes the Copyright field, the text after it the licence's.

cmake_minimum_required(VERSION 3.20)

foreach(var LICENSE NAME OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "debian_copyright.cmake needs -D${var}=")
  endif()
endforeach()

file(READ ${LICENSE} licence)
if(NOT licence MATCHES "^MIT License\n")
  message(FATAL_ERROR "${LICENSE} is not the MIT licence: name its Debian short name in "
                      "cmake/debian_copyright.cmake")
endif()
if(NOT licence MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "${LICENSE} has no line \"Copyright (c) YEAR HOLDER\" before its text")
endif()
set(holder "${CMAKE_MATCH_1}")
set(text "${CMAKE_MATCH_2}")

# The text as a field's continuation lines: each indented by a blank, an empty
# line as " ." (twice, as empty lines in a row share their newlines).
string(REPLACE "\n" "\n " text " ${text}")
string(REPLACE "\n \n" "\n .\n" text "${text}")
string(REPLACE "\n \n" "\n .\n" text "${text}")

file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}

Files: *
Copyright: ${holder}
License: Expat
${text}
")
