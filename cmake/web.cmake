# The browser edition: the drill's core and the web terminal compiled with
# emscripten into one self-contained page, iondril.html (the WebAssembly
# embedded), and its test in headless Chromium. Included by CMakeLists.txt,
# after the program's target, when the toolchain is emscripten's:
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web

if(CMAKE_VERSION VERSION_LESS 3.21)
  message(FATAL_ERROR "The browser edition needs CMake 3.21 or newer")
endif()

# The page's shell, put together from its units in src/screen/web: the markup
# (page.html), the style (page.css) and the script's units, in the order they
# run (drawing first, since it lays the page out; page.js, the glue that
# starts the others and gives the program its Module, last).
set(IONDRIL_WEB_DIR ${CMAKE_SOURCE_DIR}/src/screen/web)
set(IONDRIL_WEB_SCRIPT drawing.js speech.js keys.js touch.js platform.js page.js)
set(IONDRIL_WEB_SHELL ${CMAKE_BINARY_DIR}/shell.html)
set(web_pieces ${IONDRIL_WEB_DIR}/page.html ${IONDRIL_WEB_DIR}/page.css)
foreach(unit ${IONDRIL_WEB_SCRIPT})
  list(APPEND web_pieces ${IONDRIL_WEB_DIR}/${unit})
endforeach()
string(REPLACE ";" "," web_units "${IONDRIL_WEB_SCRIPT}")
add_custom_command(OUTPUT ${IONDRIL_WEB_SHELL}
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${IONDRIL_WEB_DIR} -DUNITS=${web_units}
          -DOUTPUT=${IONDRIL_WEB_SHELL} -P ${CMAKE_SOURCE_DIR}/cmake/web_shell.cmake
  DEPENDS ${web_pieces} ${CMAKE_SOURCE_DIR}/cmake/web_shell.cmake
  COMMENT "Putting the page's shell together from src/screen/web")
add_custom_target(iondril_web_shell DEPENDS ${IONDRIL_WEB_SHELL})
add_dependencies(iondril iondril_web_shell)

# The page's program: the drill's screens on the web terminal (iondril_web, in
# src/screen/CMakeLists.txt), made into one page.
set_target_properties(iondril PROPERTIES SUFFIX ".html")
target_link_options(iondril PRIVATE
  # The program's waits block: Asyncify lets them hand control back to the
  # browser and resume on a key or a timeout.
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sSINGLE_FILE
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=stackSave,stackAlloc,stackRestore,stringToUTF8,lengthBytesUTF8
  -sALLOW_MEMORY_GROWTH
  # Emscripten 3.1.6 fails in its own HTML minifier; the page is small anyway.
  -sMINIFY_HTML=0
  --shell-file ${IONDRIL_WEB_SHELL})
set_property(TARGET iondril APPEND PROPERTY LINK_DEPENDS ${IONDRIL_WEB_SHELL})

# The SCORM 1.2 package for a learning platform: the manifest and the page,
# zipped (cmake's own zip writer: no other tool needed), built with the page.
#   cmake --build build-web --target scorm   makes build-web/iondril-scorm.zip
set(IONDRIL_SCORM_DIR ${CMAKE_BINARY_DIR}/scorm)
set(IONDRIL_SCORM_ZIP ${CMAKE_BINARY_DIR}/iondril-scorm.zip)
configure_file(${CMAKE_SOURCE_DIR}/src/screen/web/imsmanifest.xml.in
               ${IONDRIL_SCORM_DIR}/imsmanifest.xml @ONLY)
add_custom_command(OUTPUT ${IONDRIL_SCORM_ZIP}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:iondril> ${IONDRIL_SCORM_DIR}/iondril.html
  COMMAND ${CMAKE_COMMAND} -E chdir ${IONDRIL_SCORM_DIR}
          ${CMAKE_COMMAND} -E tar cf ${IONDRIL_SCORM_ZIP} --format=zip --mtime=2000-01-01
          imsmanifest.xml iondril.html
  DEPENDS iondril ${IONDRIL_SCORM_DIR}/imsmanifest.xml
  COMMENT "Packing the page for SCORM: iondril-scorm.zip")
add_custom_target(scorm ALL DEPENDS ${IONDRIL_SCORM_ZIP})

# Emscripten's JavaScript tools need the acorn parser. Debian keeps it in
# /usr/share/nodejs, where only Debian's own node looks; another node (a newer
# one from elsewhere) is pointed there for the link.
set(IONDRIL_NODE_PATH "" CACHE PATH "Extra NODE_PATH for emscripten's tools when linking")
if(NOT IONDRIL_NODE_PATH AND EXISTS /usr/share/nodejs/acorn)
  set(IONDRIL_NODE_PATH /usr/share/nodejs)
endif()
if(IONDRIL_NODE_PATH)
  set(node_path ${IONDRIL_NODE_PATH})
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    set(node_path "${node_path}:$ENV{NODE_PATH}")
  endif()
  set_target_properties(iondril PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${node_path}")
endif()

# The browser test and the page's measurements: Node.js with puppeteer-core
# (installed by `npm ci` into the build folder) driving a Chromium that is
# already on the machine.
find_program(IONDRIL_NODE NAMES node nodejs)
find_program(IONDRIL_NPM NAMES npm)
find_program(IONDRIL_CHROMIUM NAMES chromium chromium-browser google-chrome-stable google-chrome
             DOC "The Chromium or Chrome that the browser test drives")

set(IONDRIL_WEB_TEST_DIR ${CMAKE_BINARY_DIR}/web-test)
foreach(file package.json package-lock.json browser_test.mjs page_driver.mjs page_test.mjs touch_test.mjs
             scorm_test.mjs orca_test.sh orca_student.mjs)
  configure_file(${CMAKE_SOURCE_DIR}/tests/web/${file} ${IONDRIL_WEB_TEST_DIR}/${file} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/bench/web_measure.mjs ${IONDRIL_WEB_TEST_DIR}/web_measure.mjs
               COPYONLY)

# The page's keyboard and what its live region is given, tested on their own
# in Node.js (no browser, no npm).
enable_testing()
if(IONDRIL_NODE)
  add_test(NAME web.units
           COMMAND ${IONDRIL_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/keys_test.mjs
                   ${CMAKE_SOURCE_DIR}/tests/web/speech_test.mjs)
else()
  add_test(NAME web.units
           COMMAND sh -c "echo 'Node.js not found: the page's script units are not tested'; exit 77")
  set_tests_properties(web.units PROPERTIES SKIP_RETURN_CODE 77)
endif()

if(IONDRIL_NODE AND IONDRIL_NPM AND IONDRIL_CHROMIUM)
  add_test(NAME web.npm_ci
           COMMAND ${IONDRIL_NPM} ci --no-audit --no-fund --loglevel=error
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.npm_ci PROPERTIES FIXTURES_SETUP iondril_web_npm TIMEOUT 300)
  add_test(NAME web.browser
           COMMAND ${IONDRIL_NODE} browser_test.mjs $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.browser PROPERTIES FIXTURES_REQUIRED iondril_web_npm TIMEOUT 300)
  # The terminal edition, where one is built, for comparing the first question of a seed.
  set(IONDRIL_TERMINAL_EDITION "" CACHE FILEPATH
      "The terminal edition's iondril, whose worksheet the page's ?seed= is checked against")
  set(terminal_edition ${IONDRIL_TERMINAL_EDITION})
  if(NOT terminal_edition AND EXISTS ${CMAKE_SOURCE_DIR}/build/iondril)
    set(terminal_edition ${CMAKE_SOURCE_DIR}/build/iondril)
  endif()
  add_test(NAME web.page
           COMMAND ${IONDRIL_NODE} page_test.mjs $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots ${terminal_edition}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.touch
           COMMAND ${IONDRIL_NODE} touch_test.mjs $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.scorm
           COMMAND ${IONDRIL_NODE} scorm_test.mjs ${IONDRIL_SCORM_ZIP} ${IONDRIL_CHROMIUM}
                   ${CMAKE_COMMAND}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  # A blind student with Orca, its speech written down by speech-dispatcher
  # (skipped where Orca, Xvfb or speech-dispatcher is not installed).
  add_test(NAME web.orca
           COMMAND bash orca_test.sh $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/orca
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.page web.touch web.scorm web.orca PROPERTIES
                       FIXTURES_REQUIRED iondril_web_npm TIMEOUT 300)
  set_tests_properties(web.orca PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)

  add_custom_target(web_bench
    COMMAND ${IONDRIL_NPM} ci --no-audit --no-fund --loglevel=error
    COMMAND ${IONDRIL_NODE} web_measure.mjs $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
    WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR}
    DEPENDS iondril
    USES_TERMINAL
    COMMENT "Measuring the page in headless Chromium")
else()
  message(STATUS "Node.js, npm or Chromium not found: the browser test is not run")
endif()
