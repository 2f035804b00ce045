# The browser edition: the drill's core and the web terminal compiled with
# emscripten into one self-contained page, iondril.html (the WebAssembly
# compressed inside it), and its tests in Node.js and headless Chromium.
# Included by CMakeLists.txt, after the program's target, when the toolchain
# is emscripten's:
#   emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release && cmake --build build-web

if(CMAKE_VERSION VERSION_LESS 3.21)
  message(FATAL_ERROR "The browser edition needs CMake 3.21 or newer")
endif()

# The program: the drill's screens on the web terminal (iondril_web, in
# src/screen/CMakeLists.txt), as emscripten's JavaScript and WebAssembly
# (iondril.js, iondril.wasm), which the page below holds.
set_target_properties(iondril PROPERTIES SUFFIX ".js")
target_link_options(iondril PRIVATE
  # The program's waits block: Asyncify lets them hand control back to the
  # browser and resume on a key or a timeout.
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=stackSave,stackAlloc,stackRestore,stringToUTF8,lengthBytesUTF8
  -sALLOW_MEMORY_GROWTH)

# Compiled for size (-Oz) where that does not slow the drill: all but the
# screen kit, the web terminal and the text helpers, which draw every screen
# change (at -Oz they make a screen change and judging a fifth slower; the
# others at -Oz measure the same as at -O3, bench/web_speed.mjs). The link
# stays at -O3: at -Oz it makes both a third slower.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(library iondril_chem iondril_entry_display iondril_help iondril_editor iondril_judge_rules
                  iondril_judge iondril_flow iondril)
    target_compile_options(${library} PRIVATE -Oz)
  endforeach()
endif()

# The page, iondril.html, one self-contained file put together by
# cmake/web_page.mjs (in Node.js, which emscripten needs too) from its units in
# src/screen/web: the markup (page.html), the style (page.css), the script's
# units in the order they run (the rows, the title drawn ahead and the
# unpacking of the program first, then drawing, which lays the page out;
# page.js, the glue that starts the others and gives the program its Module,
# last), the program's JavaScript and its WebAssembly, compressed, and the
# title screen drawn ahead from the program's first frame.
find_program(IONDRIL_NODE NAMES node nodejs)
if(NOT IONDRIL_NODE)
  message(FATAL_ERROR "The browser edition needs Node.js to put its page together")
endif()
set(IONDRIL_WEB_DIR ${CMAKE_SOURCE_DIR}/src/screen/web)
set(IONDRIL_WEB_SCRIPT rows.js title.js wasm.js drawing.js speech.js keys.js touch.js platform.js
                       page.js)
set(IONDRIL_PAGE ${CMAKE_BINARY_DIR}/iondril.html)
set(web_pieces ${IONDRIL_WEB_DIR}/page.html ${IONDRIL_WEB_DIR}/page.css)
foreach(unit ${IONDRIL_WEB_SCRIPT})
  list(APPEND web_pieces ${IONDRIL_WEB_DIR}/${unit})
endforeach()
add_custom_command(OUTPUT ${IONDRIL_PAGE}
  COMMAND ${IONDRIL_NODE} ${CMAKE_SOURCE_DIR}/cmake/web_page.mjs ${IONDRIL_WEB_DIR}
          $<TARGET_FILE:iondril> $<TARGET_FILE_DIR:iondril>/iondril.wasm ${IONDRIL_PAGE}
          ${IONDRIL_WEB_SCRIPT}
  DEPENDS iondril ${web_pieces} ${CMAKE_SOURCE_DIR}/cmake/web_page.mjs
          ${CMAKE_SOURCE_DIR}/cmake/web_node.mjs
  COMMENT "Putting the page together: iondril.html")
add_custom_target(page ALL DEPENDS ${IONDRIL_PAGE})

# The SCORM 1.2 package for a learning platform: the manifest and the page,
# zipped (cmake's own zip writer: no other tool needed), built with the page.
#   cmake --build build-web --target scorm   makes build-web/iondril-scorm.zip
set(IONDRIL_SCORM_DIR ${CMAKE_BINARY_DIR}/scorm)
set(IONDRIL_SCORM_ZIP ${CMAKE_BINARY_DIR}/iondril-scorm.zip)
configure_file(${CMAKE_SOURCE_DIR}/src/screen/web/imsmanifest.xml.in
               ${IONDRIL_SCORM_DIR}/imsmanifest.xml @ONLY)
add_custom_command(OUTPUT ${IONDRIL_SCORM_ZIP}
  COMMAND ${CMAKE_COMMAND} -E copy ${IONDRIL_PAGE} ${IONDRIL_SCORM_DIR}/iondril.html
  COMMAND ${CMAKE_COMMAND} -E chdir ${IONDRIL_SCORM_DIR}
          ${CMAKE_COMMAND} -E tar cf ${IONDRIL_SCORM_ZIP} --format=zip --mtime=2000-01-01
          imsmanifest.xml iondril.html
  DEPENDS ${IONDRIL_PAGE} ${IONDRIL_SCORM_DIR}/imsmanifest.xml
  COMMENT "Packing the page for SCORM: iondril-scorm.zip")
add_custom_target(scorm ALL DEPENDS ${IONDRIL_SCORM_ZIP})
add_dependencies(scorm page)  # the page is put together once, before it is packed

# Emscripten's JavaScript tools need the acorn parser. Debian keeps it in
# /usr/share/nodejs, where only Debian's own node looks; another node (a newer
# one from elsewhere) is pointed there for the links of the page and of the
# data check.
set(IONDRIL_NODE_PATH "" CACHE PATH "Extra NODE_PATH for emscripten's tools when linking")
if(NOT IONDRIL_NODE_PATH AND EXISTS /usr/share/nodejs/acorn)
  set(IONDRIL_NODE_PATH /usr/share/nodejs)
endif()
if(IONDRIL_NODE_PATH)
  set(node_path ${IONDRIL_NODE_PATH})
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    set(node_path "${node_path}:$ENV{NODE_PATH}")
  endif()
  set_target_properties(iondril iondril_data_check PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${node_path}")
endif()

# The browser test and the page's measurements: Node.js with puppeteer-core
# (installed by `npm ci` into the build folder) driving a Chromium that is
# already on the machine.
find_program(IONDRIL_NPM NAMES npm)
find_program(IONDRIL_CHROMIUM NAMES chromium chromium-browser google-chrome-stable google-chrome
             DOC "The Chromium or Chrome that the browser test drives")

set(IONDRIL_WEB_TEST_DIR ${CMAKE_BINARY_DIR}/web-test)
foreach(file package.json package-lock.json browser_test.mjs page_driver.mjs page_test.mjs touch_test.mjs
             layout_test.mjs print_test.mjs axe_test.mjs scorm_test.mjs orca_test.sh orca_student.mjs)
  configure_file(${CMAKE_SOURCE_DIR}/tests/web/${file} ${IONDRIL_WEB_TEST_DIR}/${file} COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/bench/web_measure.mjs ${IONDRIL_WEB_TEST_DIR}/web_measure.mjs
               COPYONLY)

# The page's keyboard, what its live region is given and what it writes to a
# learning platform, tested in Node.js alone, and the title drawn ahead
# against the program's first frames (no browser, no npm).
enable_testing()
add_test(NAME web.units
         COMMAND ${IONDRIL_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/keys_test.mjs
                 ${CMAKE_SOURCE_DIR}/tests/web/speech_test.mjs
                 ${CMAKE_SOURCE_DIR}/tests/web/platform_test.mjs)
add_test(NAME web.title COMMAND ${IONDRIL_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/title_test.mjs)
set_tests_properties(web.title PROPERTIES ENVIRONMENT
  "IONDRIL_PAGE=${IONDRIL_PAGE};IONDRIL_JS=$<TARGET_FILE:iondril>;IONDRIL_WASM=$<TARGET_FILE_DIR:iondril>/iondril.wasm")
# The page at most 300,000 bytes.
add_test(NAME web.size
         COMMAND ${CMAKE_COMMAND} -DFILE=${IONDRIL_PAGE} -DLIMIT=300000 -P ${CMAKE_SOURCE_DIR}/cmake/expect_size.cmake)

if(IONDRIL_NPM AND IONDRIL_CHROMIUM)
  # Where `npm ci` cannot reach the npm registry, it and the tests that need
  # its packages are skipped with the reason.
  set(npm_packages sh ${CMAKE_SOURCE_DIR}/tests/support/npm_packages.sh)
  add_test(NAME web.npm_ci COMMAND ${npm_packages} install ${IONDRIL_WEB_TEST_DIR} ${IONDRIL_NPM})
  set_tests_properties(web.npm_ci PROPERTIES FIXTURES_SETUP iondril_web_npm TIMEOUT 300
                                             SKIP_RETURN_CODE 77)
  set(needs_npm ${npm_packages} run ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.browser
           COMMAND ${needs_npm} ${IONDRIL_NODE} browser_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.browser PROPERTIES FIXTURES_REQUIRED iondril_web_npm TIMEOUT 300
                                              SKIP_RETURN_CODE 77)
  # The terminal edition, where one is built, for comparing the first question of a seed.
  set(IONDRIL_TERMINAL_EDITION "" CACHE FILEPATH
      "The terminal edition's iondril, whose worksheet the page's ?seed= is checked against")
  set(terminal_edition ${IONDRIL_TERMINAL_EDITION})
  if(NOT terminal_edition AND EXISTS ${CMAKE_SOURCE_DIR}/build/iondril)
    set(terminal_edition ${CMAKE_SOURCE_DIR}/build/iondril)
  endif()
  add_test(NAME web.page
           COMMAND ${needs_npm} ${IONDRIL_NODE} page_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots ${terminal_edition}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.touch
           COMMAND ${needs_npm} ${IONDRIL_NODE} touch_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  # The layout on emulated phones, tablets and a Chromebook; the browser's
  # print read back from PDF (skipped without pdftotext); axe-core's rules.
  add_test(NAME web.layout
           COMMAND ${needs_npm} ${IONDRIL_NODE} layout_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/screenshots
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.print
           COMMAND ${needs_npm} ${IONDRIL_NODE} print_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.print PROPERTIES SKIP_RETURN_CODE 77)
  add_test(NAME web.axe
           COMMAND ${needs_npm} ${IONDRIL_NODE} axe_test.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  add_test(NAME web.scorm
           COMMAND ${needs_npm} ${IONDRIL_NODE} scorm_test.mjs ${IONDRIL_SCORM_ZIP} ${IONDRIL_CHROMIUM}
                   ${CMAKE_COMMAND}
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  # A blind student with Orca, its speech written down by speech-dispatcher
  # (skipped where Orca, Xvfb or speech-dispatcher is not installed).
  add_test(NAME web.orca
           COMMAND ${needs_npm} bash orca_test.sh ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
                   ${CMAKE_BINARY_DIR}/orca
           WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR})
  set_tests_properties(web.page web.touch web.layout web.print web.axe web.scorm web.orca PROPERTIES
                       FIXTURES_REQUIRED iondril_web_npm TIMEOUT 300
                       SKIP_RETURN_CODE 77)
  set_tests_properties(web.orca PROPERTIES RUN_SERIAL TRUE)

  add_custom_target(web_bench
    COMMAND ${IONDRIL_NPM} ci --no-audit --no-fund --loglevel=error
    COMMAND ${IONDRIL_NODE} web_measure.mjs ${IONDRIL_PAGE} ${IONDRIL_CHROMIUM}
    COMMAND ${IONDRIL_NODE} ${CMAKE_SOURCE_DIR}/bench/web_speed.mjs $<TARGET_FILE:iondril>
            $<TARGET_FILE_DIR:iondril>/iondril.wasm
    WORKING_DIRECTORY ${IONDRIL_WEB_TEST_DIR}
    DEPENDS page
    USES_TERMINAL
    COMMENT "Measuring the page in headless Chromium")
else()
  message(STATUS "npm or Chromium not found: the browser tests are not run")
  add_test(NAME web.browser
           COMMAND sh -c "echo 'skipped: npm or Chromium not found (tools/setup --all installs them): the page is not tested in a browser'; exit 77")
  set_tests_properties(web.browser PROPERTIES SKIP_RETURN_CODE 77)
endif()
