# The web build: the system and the platform's core with the page's peers (platform/web/),
# compiled by Emscripten into vernalux.js and vernalux.wasm beside index.html, page.js and the
# help book with its pictures. Static files only.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/std_compat.h" -Wall -Wextra)

file(GLOB WEB_CORE_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# The page keeps the settings in localStorage, not in a file.
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/platform/posix_settings_store\\.cpp$")
file(GLOB WEB_PEER_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
file(GLOB WEB_SYSTEM_SOURCES CONFIGURE_DEPENDS
  app/*.cpp rule/*.cpp render/*.cpp readings/*.cpp dialogs/*.cpp resources/*.cpp)

add_executable(vernalux ${WEB_CORE_SOURCES} ${WEB_PEER_SOURCES} ${WEB_SYSTEM_SOURCES})
target_include_directories(vernalux PRIVATE ${CMAKE_SOURCE_DIR})
# Asyncify lets the message loop wait inside a call for the page's next input, as modal
# dialogs and message boxes do.
target_link_options(vernalux PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernalux_page_hidden)

configure_file(platform/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
configure_file(platform/web/page.js ${CMAKE_BINARY_DIR}/page.js COPYONLY)
configure_file(help/NORIX_E.HLP ${CMAKE_BINARY_DIR}/help/NORIX_E.html COPYONLY)
