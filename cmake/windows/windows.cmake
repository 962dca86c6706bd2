# SPDX-License-Identifier: MIT
# The Windows build, cross-compiled with mingw-w64 (cmake/windows/mingw-w64.cmake): the system
# and the platform's core, the same layers as the desktop's (cmake/layers.cmake), with the
# Win32 peers (platform/win32/) into one static vernalux.exe that needs no DLL beyond Windows'
# own; beside it in the build folder the help book as help/NORIX_E.html with its pictures. The
# tests that run under Wine (tests/windows/), and the target windows_packages, which leaves the
# program, the installer and the portable zip in VERNALUX_DIST_DIR.
#
# The help book's pictures are what the desktop driver renders: VERNALUX_HELP_PICTURES names
# the folder they are in (scripts/windows.sh gives the desktop build's).
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/../layers.cmake)
vernalux_layers(${CMAKE_SOURCE_DIR})

set(VERNALUX_HELP_PICTURES "" CACHE PATH "The folder of the help book's pictures (PNG)")
set(VERNALUX_DIST_DIR ${CMAKE_SOURCE_DIR}/dist CACHE PATH "Where windows_packages leaves them")

# The Win32 peers: USER32 and GDI; the shell opens the help book in the browser.
file(GLOB WIN32_PEER_SOURCES CONFIGURE_DEPENDS platform/win32/*.cpp)
list(REMOVE_ITEM WIN32_PEER_SOURCES ${CMAKE_SOURCE_DIR}/platform/win32/program_main.cpp
  ${VERNALUX_WIN32_STORE_SOURCES})
vernalux_layer(platform_win32 ${CMAKE_SOURCE_DIR} SOURCES ${WIN32_PEER_SOURCES}
  HEADERS platform/win32 STANDS_ON platform_core vernalux_resources ${VERNALUX_FILE_STORE})
target_compile_definitions(platform_win32 PUBLIC ${VERNALUX_WIN32_DEFINITIONS})
target_link_libraries(platform_win32 PRIVATE user32 gdi32 shell32 ole32)

# The program's icon, rendered from the scalable one at the sizes Windows shows, and the
# resources Windows reads from the program's file (packaging/windows/vernalux.rc.in).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(icon_pngs)
foreach(size 16 20 24 32 40 48 64 256)
  set(png ${CMAKE_BINARY_DIR}/icon/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
            ${CMAKE_SOURCE_DIR}/packaging/vernalux.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/vernalux.svg VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
set(VERNALUX_ICO ${CMAKE_BINARY_DIR}/vernalux.ico)
add_custom_command(OUTPUT ${VERNALUX_ICO}
  COMMAND ${IMAGEMAGICK_CONVERT} ${icon_pngs} ${VERNALUX_ICO}
  DEPENDS ${icon_pngs} COMMENT "Making the program's icon" VERBATIM)
add_custom_target(windows_icon DEPENDS ${VERNALUX_ICO})
set(VERNALUX_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/vernalux.manifest)
configure_file(packaging/windows/vernalux.rc.in ${CMAKE_BINARY_DIR}/vernalux.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/vernalux.rc PROPERTIES
  OBJECT_DEPENDS "${VERNALUX_ICO};${VERNALUX_MANIFEST}")

add_executable(vernalux WIN32 platform/win32/program_main.cpp ${CMAKE_BINARY_DIR}/vernalux.rc)
add_dependencies(vernalux windows_icon)
target_link_libraries(vernalux PRIVATE vernalux_system ole32)
vernalux_choose_backend(vernalux platform_win32)

# The help book where the program looks for it: help/ beside the program, as an .html file
# with its pictures in help/pictures/.
configure_file(help/NORIX_E.HLP ${CMAKE_BINARY_DIR}/help/NORIX_E.html COPYONLY)
file(GLOB help_pictures ${VERNALUX_HELP_PICTURES}/*.png)
if(VERNALUX_HELP_PICTURES STREQUAL "" OR NOT help_pictures)
  message(WARNING "No help pictures in VERNALUX_HELP_PICTURES (\"${VERNALUX_HELP_PICTURES}\"): "
    "the help book is left without them")
endif()
foreach(picture IN LISTS help_pictures)
  get_filename_component(name ${picture} NAME)
  configure_file(${picture} ${CMAKE_BINARY_DIR}/help/pictures/${name} COPYONLY)
endforeach()

# What the installer and the zip hold, as they lay it out.
install(TARGETS vernalux RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/help/NORIX_E.html DESTINATION help)
install(FILES ${help_pictures} DESTINATION help/pictures)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES debian/copyright DESTINATION . RENAME COPYRIGHT.txt)

# vernalux.exe, vernalux-VERSION-setup.exe (NSIS) and vernalux-VERSION-windows.zip.
find_program(MAKENSIS makensis)
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/stage
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${CMAKE_BINARY_DIR}/stage --strip
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${CMAKE_BINARY_DIR}/stage -DWORK=${CMAKE_BINARY_DIR}/package
    -DDIST=${VERNALUX_DIST_DIR} -DVERSION=${PROJECT_VERSION} -DMAKENSIS=${MAKENSIS}
    -DNSIS_SCRIPT=${CMAKE_SOURCE_DIR}/packaging/windows/vernalux.nsi -DICON=${VERNALUX_ICO}
    -P ${CMAKE_CURRENT_LIST_DIR}/package.cmake
  DEPENDS vernalux windows_icon VERBATIM)

# The tests under Wine, where GoogleTest's sources are (Debian's libgtest-dev).
set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source tree")
if(EXISTS ${GTEST_SOURCE_DIR}/CMakeLists.txt)
  enable_testing()
  add_subdirectory(tests/windows)
endif()
