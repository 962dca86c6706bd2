# SPDX-License-Identifier: MIT
# The web build: the system and the platform's core with the page's peers (platform/web/), the
# same layers as the desktop's (cmake/layers.cmake), compiled by Emscripten. The deployable
# site is the folder site/ of the build, holding only what is served: index.html, the page's
# modules (page.js and those it imports, page_kinds.js among them, written from
# platform/web/page_kinds.h), vernalux.js and vernalux.wasm, the web app's manifest and icons,
# its service worker, and the help book with its pictures (those the desktop build rendered,
# from VERNALUX_HELP_PICTURES when given). Beside the site, vernalux.html: the whole program in
# one file, the WebAssembly and the modules inside it.
set(SITE ${CMAKE_BINARY_DIR}/site)
set(VERNALUX_HELP_PICTURES "" CACHE PATH "the help book's pictures, rendered by the desktop build")
include(${CMAKE_CURRENT_LIST_DIR}/../layers.cmake)
vernalux_layers(${CMAKE_SOURCE_DIR})
# The page's peers, which draw the rule's text from the resources' baked glyphs.
file(GLOB WEB_PEER_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
list(FILTER WEB_PEER_SOURCES EXCLUDE REGEX ".*/platform/web/program_main\\.cpp$")
vernalux_layer(platform_web ${CMAKE_SOURCE_DIR} SOURCES ${WEB_PEER_SOURCES}
  HEADERS platform/web STANDS_ON platform_core vernalux_resources)
include(${CMAKE_CURRENT_LIST_DIR}/asyncify.cmake)

# The program, linked twice: for the site, and into the one file. It is an ES module that
# page.js starts, handing it the page (Module.page).
set(PAGE_LINK_OPTIONS -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=createVernalux -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_vernalux_page_hidden,_vernalux_page_may_end)
foreach(program vernalux vernalux_single_file)
  add_executable(${program} platform/web/program_main.cpp)
  target_link_libraries(${program} PRIVATE vernalux_system)
  vernalux_choose_backend(${program} platform_web)
  vernalux_page_waits(${program})
  target_link_options(${program} PRIVATE ${PAGE_LINK_OPTIONS})
endforeach()
set_target_properties(vernalux PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE})
set_target_properties(vernalux_single_file PROPERTIES OUTPUT_NAME vernalux
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/single-file)
target_link_options(vernalux_single_file PRIVATE -sSINGLE_FILE=1)

# The page's kinds of messages, written from the header that the program's side includes.
add_custom_command(OUTPUT ${SITE}/page_kinds.js
  COMMAND ${CMAKE_COMMAND} -DHEADER=${CMAKE_SOURCE_DIR}/platform/web/page_kinds.h
    -DOUTPUT=${SITE}/page_kinds.js -P ${CMAKE_CURRENT_LIST_DIR}/page_kinds.cmake
  DEPENDS platform/web/page_kinds.h ${CMAKE_CURRENT_LIST_DIR}/page_kinds.cmake)

# The page's modules, and index.html, which has the browser fetch them and the WebAssembly at
# once rather than as each import is found.
file(GLOB PAGE_MODULES CONFIGURE_DEPENDS platform/web/*.js)
set(PAGE_PRELOADS "")
foreach(file ${PAGE_MODULES} page_kinds.js vernalux.js)
  get_filename_component(name ${file} NAME)
  if(NOT file STREQUAL name)
    configure_file(${file} ${SITE}/${name} COPYONLY)
  endif()
  string(APPEND PAGE_PRELOADS "<link rel=\"modulepreload\" href=\"${name}\">\n")
endforeach()
string(APPEND PAGE_PRELOADS "<link rel=\"preload\" href=\"vernalux.wasm\" as=\"fetch\" crossorigin>")
configure_file(platform/web/index.html ${SITE}/index.html @ONLY)
configure_file(platform/web/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
configure_file(help/NORIX_E.HLP ${SITE}/help/NORIX_E.html COPYONLY)

# The icons of the installed app: the scalable one and PNGs rendered from it, as packaging/
# renders the desktop's.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
configure_file(packaging/vernalux.svg ${SITE}/icons/vernalux.svg COPYONLY)
set(SITE_FILES ${SITE}/page_kinds.js)
foreach(size 192 512)
  add_custom_command(OUTPUT ${SITE}/icons/vernalux-${size}.png
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
      --output ${SITE}/icons/vernalux-${size}.png ${CMAKE_SOURCE_DIR}/packaging/vernalux.svg
    DEPENDS packaging/vernalux.svg)
  list(APPEND SITE_FILES ${SITE}/icons/vernalux-${size}.png)
endforeach()

if(VERNALUX_HELP_PICTURES)
  file(GLOB HELP_PICTURES CONFIGURE_DEPENDS ${VERNALUX_HELP_PICTURES}/*.png)
  foreach(picture ${HELP_PICTURES})
    get_filename_component(name ${picture} NAME)
    add_custom_command(OUTPUT ${SITE}/help/pictures/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${picture} ${SITE}/help/pictures/${name}
      DEPENDS ${picture})
    list(APPEND SITE_FILES ${SITE}/help/pictures/${name})
  endforeach()
endif()
add_custom_target(site_files ALL DEPENDS ${SITE_FILES})

# The service worker, with every file of the site to keep offline and a version that changes
# with any of them; written after everything else is in the site.
add_custom_target(service_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE}
    -DTEMPLATE=${CMAKE_SOURCE_DIR}/platform/web/service_worker.js.in
    -P ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake
  DEPENDS platform/web/service_worker.js.in ${CMAKE_CURRENT_LIST_DIR}/service_worker.cmake)
add_dependencies(service_worker vernalux site_files)

# The program in one file, for a USB stick: opened from file://, it fetches nothing.
find_program(NODE node REQUIRED)
add_custom_target(single_file ALL
  COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/single_file.mjs ${SITE}
    ${CMAKE_BINARY_DIR}/single-file/vernalux.js ${CMAKE_BINARY_DIR}/vernalux.html
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/single_file.mjs)
add_dependencies(single_file vernalux_single_file site_files)
