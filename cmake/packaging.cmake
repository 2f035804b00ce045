# Installing and packaging: the man page beside the program, and a Debian
# package made with `cpack -G DEB` in the build folder. Included from the top
# CMakeLists.txt after the targets.

include(GNUInstallDirs)

# The installed program, and so the Debian package's, is the program of the
# build folder, which carries the C++ run-time in itself (IONDRIL_STATIC_RUNTIME
# in CMakeLists.txt): dpkg-shlibdeps then names the C library and ncurses
# only.
install(TARGETS iondril RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The man page, compressed as Debian wants it (gzip -9n: no name, no time
# stamp) where gzip is at hand; man reads it either way.
set(IONDRIL_MAN_PAGE ${CMAKE_SOURCE_DIR}/doc/iondril.1)
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(IONDRIL_MAN_COPY ${CMAKE_BINARY_DIR}/man/iondril.1)
  add_custom_command(
    OUTPUT ${IONDRIL_MAN_COPY}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${IONDRIL_MAN_PAGE} ${IONDRIL_MAN_COPY}
    COMMAND ${GZIP_PROGRAM} -9nf ${IONDRIL_MAN_COPY}
    DEPENDS ${IONDRIL_MAN_PAGE}
    COMMENT "Compressing the man page"
    VERBATIM)
  add_custom_target(iondril_man_page ALL DEPENDS ${IONDRIL_MAN_COPY}.gz)
  install(FILES ${IONDRIL_MAN_COPY}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${IONDRIL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The copyright file of the documentation folder (/usr/share/doc/iondril), in
# Debian's machine-readable format, made from LICENSE.
set(IONDRIL_DOC_OUT ${CMAKE_BINARY_DIR}/doc)
add_custom_command(
  OUTPUT ${IONDRIL_DOC_OUT}/copyright
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DNAME=${PROJECT_NAME}
          -DOUTPUT=${IONDRIL_DOC_OUT}/copyright -P ${CMAKE_SOURCE_DIR}/cmake/debian_copyright.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/cmake/debian_copyright.cmake
  COMMENT "Writing the copyright file from LICENSE"
  VERBATIM)
add_custom_target(iondril_copyright ALL DEPENDS ${IONDRIL_DOC_OUT}/copyright)
install(FILES ${IONDRIL_DOC_OUT}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Beside it the changelog (compressed as the man page is) and the teachers'
# page in HTML, made from doc/teachers.md by cmark-gfm, which renders its
# tables; its link to LICENSE leads to the copyright file. Without cmark-gfm
# the build installs no teachers' page and cpack makes no package
# (cpack_options.cmake).
set(IONDRIL_CHANGELOG ${CMAKE_SOURCE_DIR}/doc/changelog)
if(GZIP_PROGRAM)
  add_custom_command(
    OUTPUT ${IONDRIL_DOC_OUT}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${IONDRIL_CHANGELOG} ${IONDRIL_DOC_OUT}/changelog
    COMMAND ${GZIP_PROGRAM} -9nf ${IONDRIL_DOC_OUT}/changelog
    DEPENDS ${IONDRIL_CHANGELOG}
    COMMENT "Compressing the changelog"
    VERBATIM)
  set(iondril_doc_files ${IONDRIL_DOC_OUT}/changelog.gz)
else()
  set(iondril_doc_files ${IONDRIL_CHANGELOG})
endif()
find_program(IONDRIL_CMARK_GFM cmark-gfm)
if(IONDRIL_CMARK_GFM)
  add_custom_command(
    OUTPUT ${IONDRIL_DOC_OUT}/teachers.html
    COMMAND ${CMAKE_COMMAND} -DCMARK=${IONDRIL_CMARK_GFM} -DROOT=${CMAKE_SOURCE_DIR}
            -DSOURCE=doc/teachers.md -DOUTPUT=${IONDRIL_DOC_OUT}/teachers.html
            -DLINKS=LICENSE=copyright -P ${CMAKE_SOURCE_DIR}/cmake/markdown_page.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/teachers.md ${CMAKE_SOURCE_DIR}/cmake/markdown_page.cmake
    COMMENT "Making the teachers' page in HTML"
    VERBATIM)
  list(APPEND iondril_doc_files ${IONDRIL_DOC_OUT}/teachers.html)
else()
  message(STATUS "cmark-gfm not found: no teachers' page in HTML, and no Debian package")
  set(CPACK_IONDRIL_MISSING cmark-gfm)
endif()
add_custom_target(iondril_doc_pages ALL DEPENDS ${iondril_doc_files})
install(FILES ${iondril_doc_files} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The program, its man page and the package all carry the project version.
if(IONDRIL_TESTS)
  add_test(NAME package.program_version COMMAND iondril --version)
  string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
  set_tests_properties(package.program_version PROPERTIES
    PASS_REGULAR_EXPRESSION "^iondril ${version_pattern}\n$")
  add_test(NAME package.man_page_version
           COMMAND grep -q -E "^\\.TH IONDRIL 1 \"[^\"]*\" \"iondril ${version_pattern}\""
                   ${IONDRIL_MAN_PAGE})

  # The program carries the C++ run-time, and so does the package's, which
  # depends on the C library and ncurses only.
  find_program(READELF_PROGRAM NAMES readelf ${CMAKE_READELF})
  if(READELF_PROGRAM AND IONDRIL_STATIC_RUNTIME)
    add_test(NAME package.runtime_static
             COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF_PROGRAM} -DPROGRAM=$<TARGET_FILE:iondril>
                     -P ${CMAKE_SOURCE_DIR}/cmake/expect_runtime_link.cmake)
  endif()
  find_program(DPKG_DEB_PROGRAM dpkg-deb)
  find_program(DPKG_SHLIBDEPS_PROGRAM dpkg-shlibdeps)
  if(DPKG_DEB_PROGRAM AND DPKG_SHLIBDEPS_PROGRAM AND READELF_PROGRAM AND IONDRIL_STATIC_RUNTIME)
    add_test(NAME package.deb_depends
             COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DDPKG_DEB=${DPKG_DEB_PROGRAM}
                     -DREADELF=${READELF_PROGRAM} -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                     -DWORK=${CMAKE_BINARY_DIR}/package_test
                     -P ${CMAKE_SOURCE_DIR}/cmake/expect_deb_depends.cmake)
    set_tests_properties(package.deb_depends PROPERTIES TIMEOUT 120)
  endif()
endif()

# What the package holds, and lintian's verdict on it (77 is a skip).
if(IONDRIL_TESTS AND DPKG_DEB_PROGRAM AND DPKG_SHLIBDEPS_PROGRAM)
  foreach(check contents lintian)
    add_test(NAME package.${check}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/${check}.sh ${CMAKE_SOURCE_DIR}
                     ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
    set_tests_properties(package.${check} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
                         ENVIRONMENT "IONDRIL_MISSING=${CPACK_IONDRIL_MISSING}")
  endforeach()
endif()

set(IONDRIL_MAINTAINER "iondril maintainers <maintainers@iondril.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME iondril)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${IONDRIL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "drill in naming inorganic compounds and writing their formulas")
set(CPACK_PACKAGE_DESCRIPTION
    "A full-screen, keyboard-driven drill in an 80x25 text screen with PC\n\
colours, box drawing and a periodic-table backdrop. Students choose the kinds\n\
of ions and questions in menus, answer generated questions in a small editor,\n\
are judged exactly, get a response analysis and a second try, help windows,\n\
marks and a review list, or take a quiz on paper. It keeps no files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${IONDRIL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time libraries (the C library, ncurses) found by dpkg-shlibdeps;
# cpack refuses to make the package without it (see cpack_options.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_options.cmake)

include(CPack)
