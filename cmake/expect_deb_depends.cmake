# Makes the Debian package into the folder WORK with CPACK (the build's own
# CPackConfig.cmake in CONFIG) and checks that its program carries the C++
# run-time in itself and that its Depends name the shared libraries that
# program loads, the C library and ncurses, and not the C++ run-time's.
# DPKG_DEB and READELF come from the test.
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
foreach(library libc6 libncursesw6)
  if(NOT depends MATCHES "(^|, )${library} ")
    message(FATAL_ERROR "The package's Depends lack ${library}: \"${depends}\"")
  endif()
endforeach()
foreach(library libstdc\\+\\+6 libgcc-s1)
  if(depends MATCHES "(^|, )${library} ")
    message(FATAL_ERROR "The package's Depends name ${library}, whose library the program "
                        "should carry in itself: \"${depends}\"")
  endif()
endforeach()
execute_process(COMMAND ${DPKG_DEB} -x ${packages} ${WORK}/contents
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot unpack ${packages}:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF}
                        -DPROGRAM=${WORK}/contents/usr/bin/iondril
                        -P ${CMAKE_CURRENT_LIST_DIR}/expect_runtime_link.cmake
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The package's program:\n${out}")
endif()
message(STATUS "Depends: ${depends}")
