# Shows that the layers hold: a probe that includes HEADER must fail to compile
# with the include directories of the library LOW (one that must not see
# HEADER) and compile with those of HIGH (HEADER's library). COMPILER, LOW_DIRS and
# HIGH_DIRS (joined by "|") and WORK (a scratch folder) come from the test.
set(probe ${WORK}/layer_probe.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")

function(try_probe dirs result output)
  string(REPLACE "|" ";" dirs "${dirs}")
  set(flags -std=c++20 -fsyntax-only)
  foreach(dir ${dirs})
    list(APPEND flags -I${dir})
  endforeach()
  execute_process(COMMAND ${COMPILER} ${flags} ${probe}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

try_probe("${HIGH_DIRS}" code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not compile even in its own library:\n${out}")
endif()
try_probe("${LOW_DIRS}" code out)
if(code EQUAL 0)
  message(FATAL_ERROR "A library below ${HEADER} could include it")
endif()
string(FIND "${out}" "${HEADER}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "The probe failed, but not on ${HEADER}:\n${out}")
endif()
message(STATUS "Refused as it should be: ${HEADER}")
