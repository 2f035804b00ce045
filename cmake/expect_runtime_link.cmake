# Shows that PROGRAM carries the C++ run-time in itself: it must need neither
# libstdc++ nor libgcc_s. READELF comes from the test.
execute_process(COMMAND ${READELF} -d ${PROGRAM}
                RESULT_VARIABLE code OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${PROGRAM}:\n${dynamic}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
string(REGEX REPLACE "\\(NEEDED\\)[^[]*\\[([^]]*)\\]" "\\1" needed "${needed}")
string(REGEX MATCHALL "lib(stdc\\+\\+|gcc_s)\\.so[.0-9]*" runtime "${needed}")
string(REPLACE ";" ", " needed "${needed}")
string(REPLACE ";" ", " runtime "${runtime}")
if(runtime)
  message(FATAL_ERROR "${PROGRAM} should carry the C++ run-time but loads ${runtime}")
endif()
message(STATUS "${PROGRAM} carries the C++ run-time; it loads ${needed}")
