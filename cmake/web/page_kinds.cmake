# SPDX-License-Identifier: MIT
# Writes the kinds that the program and the page tell each other (the TPage enums of HEADER,
# platform/web/page_kinds.h) into OUTPUT, the page's module page_kinds.js: each enum an
# exported frozen object of the same name without TPage, each enumerator with its number.
# An enumerator without a written-out number stops the build.
#   cmake -DHEADER=platform/web/page_kinds.h -DOUTPUT=page_kinds.js -P page_kinds.cmake
file(READ "${HEADER}" text)
string(REGEX REPLACE "//[^\n]*" "" text "${text}")
string(REGEX MATCHALL "enum class TPage[A-Za-z]+[^{;]*{[^}]*}" enums "${text}")
if(NOT enums)
  message(FATAL_ERROR "${HEADER}: no TPage enums")
endif()

set(js "// SPDX-License-Identifier: MIT\n")
string(APPEND js "// Written by the build from platform/web/page_kinds.h (cmake/web/page_kinds.cmake): "
  "the kinds\n// of what the program and the page tell each other. Edit the header, not this.\n")
foreach(enum IN LISTS enums)
  string(REGEX MATCH "TPage([A-Za-z]+)" _ "${enum}")
  set(name "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^[^{]*{([^}]*)}$" "\\1" body "${enum}")
  string(REPLACE "," ";" items "${body}")
  set(entries "")
  foreach(item IN LISTS items)
    string(STRIP "${item}" item)
    if(item STREQUAL "")
      continue()
    endif()
    if(NOT item MATCHES "^([A-Za-z][A-Za-z0-9]*) *= *(0x[0-9A-Fa-f]+|[0-9]+)$")
      message(FATAL_ERROR "${HEADER}: TPage${name}: '${item}' is not a name with its number")
    endif()
    list(APPEND entries "  ${CMAKE_MATCH_1}: ${CMAKE_MATCH_2},")
  endforeach()
  list(JOIN entries "\n" entries)
  string(APPEND js "\nexport const ${name} = Object.freeze({\n${entries}\n});\n")
endforeach()
file(WRITE "${OUTPUT}" "${js}")
