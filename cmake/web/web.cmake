# SPDX-License-Identifier: MIT
# The web build: the system and the platform's core with the page's peers (platform/web/), the
# same layers as the desktop's (cmake/layers.cmake), compiled by Emscripten into vernalux.js
# and vernalux.wasm beside index.html, the page's modules (page.js and those it imports,
# page_kinds.js among them, written from platform/web/page_kinds.h) and the help book with its
# pictures. Static files only.
include(${CMAKE_CURRENT_LIST_DIR}/../layers.cmake)
vernalux_layers(${CMAKE_SOURCE_DIR})
# The page's peers, which draw the rule's text from the resources' baked glyphs.
file(GLOB WEB_PEER_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
list(FILTER WEB_PEER_SOURCES EXCLUDE REGEX ".*/platform/web/program_main\\.cpp$")
vernalux_layer(platform_web ${CMAKE_SOURCE_DIR} SOURCES ${WEB_PEER_SOURCES}
  HEADERS platform/web STANDS_ON platform_core vernalux_resources)

add_executable(vernalux platform/web/program_main.cpp)
target_link_libraries(vernalux PRIVATE vernalux_system)
vernalux_choose_backend(vernalux platform_web)
include(${CMAKE_CURRENT_LIST_DIR}/asyncify.cmake)
vernalux_page_waits(vernalux)
# The program is an ES module that page.js starts, handing it the page (Module.page).
target_link_options(vernalux PRIVATE -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createVernalux
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernalux_page_hidden,_vernalux_page_may_end)

# The page's kinds of messages, written from the header that the program's side includes.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/page_kinds.js
  COMMAND ${CMAKE_COMMAND} -DHEADER=${CMAKE_SOURCE_DIR}/platform/web/page_kinds.h
    -DOUTPUT=${CMAKE_BINARY_DIR}/page_kinds.js -P ${CMAKE_CURRENT_LIST_DIR}/page_kinds.cmake
  DEPENDS platform/web/page_kinds.h ${CMAKE_CURRENT_LIST_DIR}/page_kinds.cmake)
add_custom_target(page_kinds ALL DEPENDS ${CMAKE_BINARY_DIR}/page_kinds.js)

# The page's modules, and index.html, which has the browser fetch them and the WebAssembly at
# once rather than as each import is found.
file(GLOB PAGE_MODULES CONFIGURE_DEPENDS platform/web/*.js)
set(PAGE_PRELOADS "")
foreach(file ${PAGE_MODULES} page_kinds.js vernalux.js)
  get_filename_component(name ${file} NAME)
  if(NOT file STREQUAL name)
    configure_file(${file} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
  endif()
  string(APPEND PAGE_PRELOADS "<link rel=\"modulepreload\" href=\"${name}\">\n")
endforeach()
string(APPEND PAGE_PRELOADS "<link rel=\"preload\" href=\"vernalux.wasm\" as=\"fetch\" crossorigin>")
configure_file(platform/web/index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)
configure_file(help/NORIX_E.HLP ${CMAKE_BINARY_DIR}/help/NORIX_E.html COPYONLY)
