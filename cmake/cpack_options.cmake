# Read by cpack for each package it makes. Without dpkg-shlibdeps (and the
# file program it is fed by) a Debian package would name none of the
# libraries the program needs; without cmark-gfm when the build was
# configured, it would lack the teachers' page.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(IONDRIL_HAS_${tool} ${tool})
    if(NOT IONDRIL_HAS_${tool})
      message(FATAL_ERROR "${tool} is missing (tools/setup installs it)")
    endif()
  endforeach()
  if(CPACK_IONDRIL_MISSING)
    message(FATAL_ERROR "${CPACK_IONDRIL_MISSING} was missing when the build was configured "
                        "(tools/setup installs it): install it and run cmake again")
  endif()
endif()
