# SPDX-License-Identifier: MIT
# The web build: the system and the platform's core with the page's peers (platform/web/),
# compiled by Emscripten into vernalux.js and vernalux.wasm beside index.html, page.js and the
# help book with its pictures. Static files only.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/std_compat.h" -Wall -Wextra)

include(${CMAKE_CURRENT_LIST_DIR}/../sources.cmake)
vernalux_sources(${CMAKE_SOURCE_DIR})
file(GLOB WEB_PEER_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)

add_executable(vernalux ${VERNALUX_CORE_SOURCES} ${WEB_PEER_SOURCES} ${VERNALUX_RESOURCE_SOURCES}
  ${VERNALUX_SYSTEM_SOURCES})
target_include_directories(vernalux PRIVATE ${CMAKE_SOURCE_DIR})
# Asyncify lets the message loop wait inside a call for the page's next input, as modal
# dialogs and message boxes do.
target_link_options(vernalux PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernalux_page_hidden)

configure_file(platform/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(platform/web/page.js ${CMAKE_BINARY_DIR}/page.js COPYONLY)
configure_file(help/NORIX_E.HLP ${CMAKE_BINARY_DIR}/help/NORIX_E.html COPYONLY)
