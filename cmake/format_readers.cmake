# The quiz formats and the printed page read by readers that no one here wrote
# (tests/formats): gift-pegjs for GIFT, Citolab's QTI converter and QTI player,
# Canvas's rules for reading QTI, and Chromium's XML parser, layout and print (read
# back by poppler's pdftotext), driven by Node.js with puppeteer-core,
# installed by `npm ci` into the build folder (no browser is downloaded).
# Included by CMakeLists.txt with the native tests; without Node.js, npm or
# Chromium one test says so and is skipped, and where `npm ci` cannot reach
# the npm registry it and the readers are skipped with the reason
# (tests/support/npm_packages.sh).

find_program(IONDRIL_NODE NAMES node nodejs)
find_program(IONDRIL_NPM NAMES npm)
find_program(IONDRIL_CHROMIUM NAMES chromium chromium-browser google-chrome-stable google-chrome
             DOC "The Chromium or Chrome that the browser tests drive")

set(IONDRIL_FORMATS_TEST_DIR ${CMAKE_BINARY_DIR}/formats-test)
set(IONDRIL_FORMAT_READERS gift moodle qti canvas html_layout html_print)
foreach(file package.json package-lock.json sheets.mjs)
  configure_file(${CMAKE_SOURCE_DIR}/tests/formats/${file} ${IONDRIL_FORMATS_TEST_DIR}/${file}
                 COPYONLY)
endforeach()
foreach(reader ${IONDRIL_FORMAT_READERS})
  configure_file(${CMAKE_SOURCE_DIR}/tests/formats/${reader}_test.mjs
                 ${IONDRIL_FORMATS_TEST_DIR}/${reader}_test.mjs COPYONLY)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/tests/web/page_driver.mjs
               ${IONDRIL_FORMATS_TEST_DIR}/page_driver.mjs COPYONLY)

set(IONDRIL_NPM_PACKAGES ${CMAKE_SOURCE_DIR}/tests/support/npm_packages.sh)
add_test(NAME support.npm_packages COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/npm_packages_test.sh)
if(IONDRIL_NODE AND IONDRIL_NPM AND IONDRIL_CHROMIUM)
  add_test(NAME formats.npm_ci
           COMMAND sh ${IONDRIL_NPM_PACKAGES} install ${IONDRIL_FORMATS_TEST_DIR} ${IONDRIL_NPM})
  set_tests_properties(formats.npm_ci PROPERTIES FIXTURES_SETUP iondril_formats_npm TIMEOUT 300
                                                 SKIP_RETURN_CODE 77)
  foreach(reader ${IONDRIL_FORMAT_READERS})
    add_test(NAME formats.${reader}
             COMMAND sh ${IONDRIL_NPM_PACKAGES} run ${IONDRIL_FORMATS_TEST_DIR}
                     ${IONDRIL_NODE} ${reader}_test.mjs $<TARGET_FILE:iondril> ${IONDRIL_CHROMIUM}
             WORKING_DIRECTORY ${IONDRIL_FORMATS_TEST_DIR})
    # 77: a part that a reader needs besides Chromium is not installed (the
    # test says which).
    set_tests_properties(formats.${reader} PROPERTIES FIXTURES_REQUIRED iondril_formats_npm
                                                      TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
else()
  add_test(NAME formats.readers
           COMMAND sh -c "echo 'skipped: Node.js, npm or Chromium not found (tools/setup --all installs them): the format readers are not run'; exit 77")
  set_tests_properties(formats.readers PROPERTIES SKIP_RETURN_CODE 77)
endif()

# Every QTI file against the IMS QTI 2.1 and CP 1.1 schemas, with xmllint,
# where a folder holds them (imscp_v1p1.xsd and qtiv2p1/imsqti_v2p1.xsd); they
# are not part of the project, and without them the test says so and is skipped.
find_path(IONDRIL_QTI_SCHEMAS NAMES imscp_v1p1.xsd PATHS /work/shared/platforms/qti21
          NO_DEFAULT_PATH DOC "The folder of the IMS QTI 2.1 and CP 1.1 XSDs the QTI test validates against")
add_test(NAME formats.qti_schema
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/formats/qti_schema.sh $<TARGET_FILE:iondril>
                 "$<$<BOOL:${IONDRIL_QTI_SCHEMAS}>:${IONDRIL_QTI_SCHEMAS}>")
set_tests_properties(formats.qti_schema PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
