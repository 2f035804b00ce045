# The program's libraries and the rule that keeps their layers one way.
#
# Each library gets an include directory of its own in the build tree,
# include/<library>/<folder>/<unit>.h, holding links to its own headers only,
# and compiles with no include root but that directory and those of the
# libraries it USES (directly or through them). A header of a library that is
# not below it is simply not there, so an upward include fails to compile,
# even when the header's file sits in a folder that the library also draws
# units from. Includes must name the folder ("screen/window.h"): the check
# below refuses a bare or relative include, which the compiler would look up
# next to the including file and so around the layers.
#
# Every library and program is also recorded as a row of the layer table
# (layers.tsv in the build folder), from which a test checks the layer
# table of doc/development.md.

set(IONDRIL_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(IONDRIL_VIEW_ROOT ${PROJECT_BINARY_DIR}/include)
set(IONDRIL_LAYER_FILE ${PROJECT_BINARY_DIR}/layers.tsv)

# iondril_library(<name> SUMMARY <what it holds> [FOLDER <folder>] UNITS <unit>...
#                 [USES <library>...] [SOURCES <extra source>...]
#                 [ROOT <folder of the project>] [BUILD <bool>])
#
# A unit is a header and/or a source file named without its ending: a bare
# name is one of FOLDER, the library's own folder; a name with a folder
# ("data/data_stream") is a unit of another folder that serves this
# library's layer (its SUMMARY says why it sits there). Both are relative to
# src/, or to ROOT. A library without a source file is header-only (an
# INTERFACE library). With BUILD OFF the library is recorded and its files
# claimed, but not made (the other edition's terminal). SUMMARY is its line in
# the layer table.
function(iondril_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY;FOLDER;ROOT;BUILD" "UNITS;USES;SOURCES")
  if(NOT arg_SUMMARY OR NOT arg_UNITS)
    message(FATAL_ERROR "iondril_library(${name}): SUMMARY and UNITS are required")
  endif()
  if(NOT DEFINED arg_BUILD)
    set(arg_BUILD ON)
  endif()
  set(root ${IONDRIL_SOURCE_ROOT})
  if(arg_ROOT)
    set(root ${PROJECT_SOURCE_DIR}/${arg_ROOT})
  endif()
  set(view ${IONDRIL_VIEW_ROOT}/${name})
  file(REMOVE_RECURSE ${view})
  set(sources ${arg_SOURCES})
  set(claimed)
  set(unit_paths)
  foreach(unit ${arg_UNITS})
    if(NOT unit MATCHES "/")
      if(NOT arg_FOLDER)
        message(FATAL_ERROR "iondril_library(${name}): unit ${unit} names no folder, and the "
                            "library has no FOLDER")
      endif()
      set(unit ${arg_FOLDER}/${unit})
    endif()
    set(found FALSE)
    if(EXISTS ${root}/${unit}.h)
      if(arg_BUILD)
        get_filename_component(unit_folder ${unit} DIRECTORY)
        file(MAKE_DIRECTORY ${view}/${unit_folder})
        file(CREATE_LINK ${root}/${unit}.h ${view}/${unit}.h SYMBOLIC)
      endif()
      list(APPEND claimed ${root}/${unit}.h)
      set(found TRUE)
    endif()
    if(EXISTS ${root}/${unit}.cpp)
      list(APPEND sources ${root}/${unit}.cpp)
      list(APPEND claimed ${root}/${unit}.cpp)
      set(found TRUE)
    endif()
    if(NOT found)
      file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${root}/${unit})
      message(FATAL_ERROR "iondril_library(${name}): no ${shown}.h or .cpp")
    endif()
    file(RELATIVE_PATH unit_path ${PROJECT_SOURCE_DIR} ${root}/${unit})
    list(APPEND unit_paths ${unit_path})
  endforeach()
  iondril_claim(${name} ${claimed})
  iondril_record_layer("`${name}`" "${arg_SUMMARY}" "${unit_paths}" "${arg_USES}")
  if(NOT arg_BUILD)
    return()
  endif()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE iondril_warnings)
    add_dependencies(${name} iondril_include_form)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
endfunction()

# iondril_program(<target> SUMMARY <what it is> ENTRY <unit> USES <library>...
#                 [EDITION <which>] [BUILD <bool>])
#
# A program: its entry point (a unit of src/ with a source file only) over
# the libraries it USES. Each build makes one edition of the program; BUILD
# OFF records the other one and claims its entry point. EDITION names it in
# the layer table.
function(iondril_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY;ENTRY;EDITION;BUILD" "USES")
  if(NOT arg_SUMMARY OR NOT arg_ENTRY OR NOT arg_USES)
    message(FATAL_ERROR "iondril_program(${target}): SUMMARY, ENTRY and USES are required")
  endif()
  if(NOT DEFINED arg_BUILD)
    set(arg_BUILD ON)
  endif()
  set(entry ${IONDRIL_SOURCE_ROOT}/${arg_ENTRY}.cpp)
  if(NOT EXISTS ${entry})
    message(FATAL_ERROR "iondril_program(${target}): no src/${arg_ENTRY}.cpp")
  endif()
  set(row "`${target}`")
  if(arg_EDITION)
    string(APPEND row " (${arg_EDITION})")
  endif()
  iondril_claim("${row}" ${entry})
  iondril_record_layer("${row}" "${arg_SUMMARY}" "src/${arg_ENTRY}" "${arg_USES}")
  if(arg_BUILD)
    add_executable(${target} ${entry})
    target_link_libraries(${target} PRIVATE ${arg_USES} iondril_warnings)
    add_dependencies(${target} iondril_include_form)
  endif()
endfunction()

# Adds a row to the layer table: its label as the layer table shows it, what it
# holds, its units (paths from the top of the project) and the libraries it
# uses.
function(iondril_record_layer label summary units uses)
  string(REPLACE ";" " " units "${units}")
  string(REPLACE ";" " " uses "${uses}")
  set_property(GLOBAL APPEND_STRING PROPERTY IONDRIL_LAYERS
               "${label}\t${units}\t${uses}\t${summary}\n")
endfunction()

# Records that `owner` holds the source files that follow; a file held twice
# is an error.
function(iondril_claim owner)
  foreach(file ${ARGN})
    get_property(previous GLOBAL PROPERTY "IONDRIL_OWNER:${file}")
    if(previous)
      message(FATAL_ERROR "${file} is listed in both ${previous} and ${owner}")
    endif()
    set_property(GLOBAL PROPERTY "IONDRIL_OWNER:${file}" ${owner})
    set_property(GLOBAL APPEND PROPERTY IONDRIL_CLAIMED ${file})
  endforeach()
endfunction()

# After every library is declared: each header and source under src/ belongs to
# exactly one library (or program), the layer table is written, and the
# include check runs before any of them compiles.
function(iondril_finish_layers)
  file(GLOB_RECURSE present CONFIGURE_DEPENDS
       ${IONDRIL_SOURCE_ROOT}/*.h ${IONDRIL_SOURCE_ROOT}/*.cpp)
  get_property(claimed GLOBAL PROPERTY IONDRIL_CLAIMED)
  set(unlisted ${present})
  if(claimed)
    list(REMOVE_ITEM unlisted ${claimed})
  endif()
  if(unlisted)
    string(REPLACE ";" "\n  " unlisted "${unlisted}")
    message(FATAL_ERROR "These files belong to no library; list each unit in the "
                        "UNITS of its library in the folder's CMakeLists.txt:\n  ${unlisted}")
  endif()

  get_property(layers GLOBAL PROPERTY IONDRIL_LAYERS)
  file(WRITE ${IONDRIL_LAYER_FILE} "${layers}")

  set(stamp ${PROJECT_BINARY_DIR}/include/include_form.stamp)
  string(REPLACE ";" "|" files "${claimed}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_include_form.cmake
    DEPENDS ${claimed} ${PROJECT_SOURCE_DIR}/cmake/check_include_form.cmake
    COMMENT "Checking that every include names its folder"
    VERBATIM)
  add_custom_target(iondril_include_form DEPENDS ${stamp})
endfunction()
