# Turns a Markdown page of the source into one self-contained HTML page for the
# package's documentation folder:
#   cmake -DCMARK=cmark-gfm -DROOT=<source dir> -DSOURCE=doc/teachers.md
#         -DOUTPUT=teachers.html [-DLINKS=LICENSE=copyright,...] -P markdown_page.cmake
# cmark-gfm renders GitHub's Markdown, tables included; raw HTML in the page is
# left out. The headings get GitHub's anchors, so that the page's links to its
# own parts keep working. A link to another file of the source leads to what
# LINKS names for it (a source path, from ROOT, = the name beside the page);
# one to a file that is not shipped keeps its words and loses its link.

cmake_minimum_required(VERSION 3.20)

foreach(var CMARK ROOT SOURCE OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "markdown_page.cmake needs -D${var}=")
  endif()
endforeach()

execute_process(
  COMMAND ${CMARK} --to html -e table -e autolink -e strikethrough -e tagfilter ${ROOT}/${SOURCE}
  RESULT_VARIABLE code OUTPUT_VARIABLE body ERROR_VARIABLE error)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not read ${SOURCE}: ${error}")
endif()
string(REPLACE "<!-- raw HTML omitted -->\n" "" body "${body}")
string(REPLACE "<!-- raw HTML omitted -->" "" body "${body}")

# A heading's text as GitHub makes its anchor: the words without their markup,
# small letters, blanks as hyphens, ASCII punctuation other than - and _
# dropped; letters beyond ASCII are kept.
function(heading_anchor heading out)
  string(REGEX REPLACE "<[^>]*>" "" text "${heading}")
  string(REGEX REPLACE "&#?[A-Za-z0-9]+;" "" text "${text}")
  string(TOLOWER "${text}" text)
  string(REGEX REPLACE "[][!\"#$%&'()*+,./:;<=>?@\\^`{|}~\\\\]" "" text "${text}")
  string(REPLACE " " "-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Takes `found`, the first place of it in `rest`, off the front of `rest`:
# `before` is what stood before it, `rest` what follows it.
function(take_through found)
  string(FIND "${rest}" "${found}" at)
  string(SUBSTRING "${rest}" 0 ${at} front)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 back)
  set(before "${front}" PARENT_SCOPE)
  set(rest "${back}" PARENT_SCOPE)
endfunction()

set(done "")
set(rest "${body}")
set(anchors "")
set(title "")
while(TRUE)
  string(REGEX MATCH "<h([1-6])>([^\n]*)</h[1-6]>" heading "${rest}")
  if(NOT heading)
    break()
  endif()
  set(level ${CMAKE_MATCH_1})
  set(text "${CMAKE_MATCH_2}")
  if(title STREQUAL "")
    string(REGEX REPLACE "<[^>]*>" "" title "${text}")
  endif()
  heading_anchor("${text}" anchor)
  # A heading met again gets -1, -2, ...
  set(unique "${anchor}")
  set(n 0)
  while(unique IN_LIST anchors)
    math(EXPR n "${n} + 1")
    set(unique "${anchor}-${n}")
  endwhile()
  list(APPEND anchors "${unique}")
  take_through("${heading}")
  string(APPEND done "${before}<h${level} id=\"${unique}\">${text}</h${level}>")
endwhile()
set(body "${done}${rest}")

# Links to other files of the source.
set(link_map "")
if(DEFINED LINKS)
  string(REPLACE "," ";" link_map "${LINKS}")
endif()
get_filename_component(page_dir "${ROOT}/${SOURCE}" DIRECTORY)
set(done "")
set(rest "${body}")
while(TRUE)
  string(REGEX MATCH "<a href=\"([^\"#][^\"]*)\">" link "${rest}")
  if(NOT link)
    break()
  endif()
  set(target "${CMAKE_MATCH_1}")
  take_through("${link}")
  if(target MATCHES "^[a-z]+:")
    string(APPEND done "${before}${link}")  # an address on the web
    continue()
  endif()
  string(REGEX REPLACE "#.*" "" path "${target}")
  string(REGEX MATCH "#.*" fragment "${target}")
  get_filename_component(path "${page_dir}/${path}" ABSOLUTE)
  file(RELATIVE_PATH path "${ROOT}" "${path}")
  set(shipped "")
  foreach(pair ${link_map})
    string(FIND "${pair}" "=" equals)
    string(SUBSTRING "${pair}" 0 ${equals} from)
    if(from STREQUAL path)
      math(EXPR equals "${equals} + 1")
      string(SUBSTRING "${pair}" ${equals} -1 shipped)
    endif()
  endforeach()
  if(NOT shipped STREQUAL "")
    if(NOT shipped MATCHES "\\.html$")
      set(fragment "")
    endif()
    string(APPEND done "${before}<a href=\"${shipped}${fragment}\">")
  else()
    # Not shipped: the words stay, the link and its closing tag go.
    string(FIND "${rest}" "</a>" close)
    string(SUBSTRING "${rest}" 0 ${close} words)
    math(EXPR close "${close} + 4")
    string(SUBSTRING "${rest}" ${close} -1 rest)
    string(APPEND done "${before}${words}")
  endif()
endwhile()
set(body "${done}${rest}")

file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
body { max-width: 52em; margin: 0 auto; padding: 0 1em 2em; font-family: sans-serif;
       line-height: 1.45; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; vertical-align: top; }
th { background: #eee; }
pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; }
code { font-size: 0.95em; }
</style>
</head>
<body>
${body}</body>
</html>
")
