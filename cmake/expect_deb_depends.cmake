# Makes the Debian package into the folder WORK with CPACK (the build's own
# CPackConfig.cmake in CONFIG) and checks that its Depends name the shared
# libraries the installed program loads: the C library, ncurses and the C++
# run-time. DPKG_DEB comes from the test.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB packages ${WORK}/*.deb)
if(NOT code EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack -G DEB made no package:\n${out}")
endif()
execute_process(COMMAND ${DPKG_DEB} -f ${packages} Depends
                RESULT_VARIABLE code OUTPUT_VARIABLE depends ERROR_VARIABLE depends)
string(STRIP "${depends}" depends)
foreach(library libc6 libncursesw6 libstdc\\+\\+6)
  if(NOT depends MATCHES "(^|, )${library} ")
    message(FATAL_ERROR "The package's Depends lack ${library}: \"${depends}\"")
  endif()
endforeach()
message(STATUS "Depends: ${depends}")
