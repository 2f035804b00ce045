# Puts the page's shell together, the one --shell-file that emscripten takes:
# the markup with the style and the script's units in their places, the units
# in the order given, all in one function's scope, whose pageModule is the
# program's Module. Run by cmake/web.cmake:
#   cmake -DWEB_DIR=<src/screen/web> -DUNITS=<a.js,b.js,...> -DOUTPUT=<shell.html> -P web_shell.cmake

file(READ ${WEB_DIR}/page.html markup)
file(READ ${WEB_DIR}/page.css style)
set(script "'use strict';\nvar Module = (function () {\n")
string(REPLACE "," ";" units "${UNITS}")
foreach(unit ${units})
  file(READ ${WEB_DIR}/${unit} text)
  string(APPEND script "${text}\n")
endforeach()
string(APPEND script "return pageModule;\n})();")
foreach(part style script)
  string(TOUPPER ${part} name)
  string(FIND "${markup}" "@IONDRIL_${name}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${WEB_DIR}/page.html has no @IONDRIL_${name}@ for the page's ${part}")
  endif()
  string(REPLACE "@IONDRIL_${name}@" "${${part}}" markup "${markup}")
endforeach()
file(WRITE ${OUTPUT} "${markup}")
