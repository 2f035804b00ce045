# The program's libraries and the rule that keeps their layers one way.
#
# Each library gets an include directory of its own in the build tree,
# include/<library>/<folder>/<unit>.h, holding links to its own headers only,
# and compiles with no include root but that directory and those of the
# libraries it USES (directly or through them). A header of a library that is
# not below it is simply not there, so an upward include fails to compile.
# Includes must name the folder ("screen/window.h"): the check below refuses
# a bare or relative include, which the compiler would look up next to the
# including file and so around the layers.

set(IONDRIL_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(IONDRIL_VIEW_ROOT ${PROJECT_BINARY_DIR}/include)

# iondril_library(<name> FOLDER <folder of src> UNITS <unit>...
#                 [USES <library>...] [SOURCES <extra source>...])
#
# A unit is <folder>/<unit>.h and/or <folder>/<unit>.cpp. A library without a
# source file is header-only (an INTERFACE library).
function(iondril_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "UNITS;USES;SOURCES")
  if(NOT arg_FOLDER OR NOT arg_UNITS)
    message(FATAL_ERROR "iondril_library(${name}): FOLDER and UNITS are required")
  endif()
  set(folder ${IONDRIL_SOURCE_ROOT}/${arg_FOLDER})
  set(view ${IONDRIL_VIEW_ROOT}/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view}/${arg_FOLDER})
  set(sources ${arg_SOURCES})
  set(claimed)
  foreach(unit ${arg_UNITS})
    set(found FALSE)
    if(EXISTS ${folder}/${unit}.h)
      file(CREATE_LINK ${folder}/${unit}.h ${view}/${arg_FOLDER}/${unit}.h SYMBOLIC)
      list(APPEND claimed ${folder}/${unit}.h)
      set(found TRUE)
    endif()
    if(EXISTS ${folder}/${unit}.cpp)
      list(APPEND sources ${folder}/${unit}.cpp)
      list(APPEND claimed ${folder}/${unit}.cpp)
      set(found TRUE)
    endif()
    if(NOT found)
      message(FATAL_ERROR "iondril_library(${name}): no src/${arg_FOLDER}/${unit}.h or .cpp")
    endif()
  endforeach()
  iondril_claim(${name} ${claimed})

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
# exactly one library (or program), and the include check runs before any of
# them compiles.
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
