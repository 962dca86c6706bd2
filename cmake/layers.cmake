# SPDX-License-Identifier: MIT
# The program's layers as libraries, for every build of it: the desktop, the page, and the
# readings tests and the paint benchmark under Node. Each layer sees only the headers of the
# layers it stands on: the platform's core its own, the resources the core's, the system the
# resources' and the core's. A backend sees the core's (and the resources' where it draws from
# them); none of them sees the system. So a file of the system that includes a toolkit's header
# or a backend's own does not compile.
#
# Sets up, from the source tree ROOT: vernalux_compile_settings (how every target of ours is
# compiled), platform_core, the settings store on the files of the system built for (named by
# VERNALUX_FILE_STORE: platform_posix, which the backends of POSIX systems take, or
# platform_win32_store on Windows), vernalux_resources and vernalux_system. The build adds its
# backends, and each of its programs picks one with vernalux_choose_backend.
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

# Every file of ours: C++20, without the compiler's extensions, and with its warnings on. The
# layers link it publicly, so that whatever is built on them is compiled so too.
set(CMAKE_CXX_EXTENSIONS OFF)
add_library(vernalux_compile_settings INTERFACE)
target_compile_features(vernalux_compile_settings INTERFACE cxx_std_20)
target_compile_options(vernalux_compile_settings INTERFACE -Wall -Wextra)
# Under Emscripten, with the C++20 library pieces that its libc++ predates.
if(EMSCRIPTEN)
  target_compile_options(vernalux_compile_settings INTERFACE
    "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/std_compat.h")
endif()

# Windows' headers as our Win32 code includes them: the API of Windows 10 (per-monitor DPI),
# the wide-character functions under the plain names, without the seldom used parts and the
# min and max macros.
set(VERNALUX_WIN32_DEFINITIONS _WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE
  WIN32_LEAN_AND_MEAN NOMINMAX)

# Emscripten's platform file does not say how to link a group of libraries that call one
# another; emcc takes the GNU options and leaves them out, as wasm-ld needs no second pass.
if(EMSCRIPTEN)
  set(CMAKE_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
  set(CMAKE_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
endif()

# Gives the target, as its public include path, a folder that holds the headers of the source
# folders named (relative to ROOT) and nothing else, laid out as in the source tree: links to
# them, so that an edited header is seen at once. Made anew at every configure.
function(vernalux_layer_headers target root)
  set(layer ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${layer})
  foreach(folder IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/${folder}/*.h)
    file(MAKE_DIRECTORY ${layer}/${folder})
    foreach(header IN LISTS headers)
      file(CREATE_LINK ${root}/${header} ${layer}/${header} SYMBOLIC)
    endforeach()
  endforeach()
  target_include_directories(${target} PUBLIC ${layer})
endfunction()

# A library of ours, of one layer: its sources, the folders of its own headers, and the
# libraries it stands on.
function(vernalux_layer target root)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SOURCES;HEADERS;STANDS_ON")
  add_library(${target} STATIC ${layer_SOURCES})
  target_link_libraries(${target} PUBLIC vernalux_compile_settings ${layer_STANDS_ON})
  if(layer_HEADERS)
    vernalux_layer_headers(${target} ${root} ${layer_HEADERS})
  endif()
endfunction()

# The layers of the program from the source tree ROOT.
function(vernalux_layers root)
  vernalux_sources(${root})
  # The platform's toolkit-free core: types, surface, device context, windows, dialogs and
  # the application with their owner logic, the paint cycle, the settings store's interface.
  # It links nothing: the hooks it calls (platform/peer.h, the font engine's BuildFontFace,
  # SettingsStore) are the backend's, and the resources it looks up by id (platform/resource.h)
  # the program's; a program links all three together (vernalux_choose_backend).
  vernalux_layer(platform_core ${root} SOURCES ${VERNALUX_CORE_SOURCES}
    HEADERS platform platform/crt)
  # The settings store on the files of the system the program runs on: POSIX files
  # (platform_posix), or Windows' (platform_win32_store). VERNALUX_FILE_STORE names it.
  if(WIN32)
    set(store platform_win32_store)
    vernalux_layer(${store} ${root} SOURCES ${VERNALUX_WIN32_STORE_SOURCES})
    target_compile_definitions(${store} PRIVATE ${VERNALUX_WIN32_DEFINITIONS})
  else()
    set(store platform_posix)
    vernalux_layer(${store} ${root} SOURCES ${VERNALUX_POSIX_SOURCES})
  endif()
  set(VERNALUX_FILE_STORE ${store} PARENT_SCOPE)
  # The store needs the core's headers only: linking the core would tie it into the group.
  target_include_directories(${store} PRIVATE
    $<TARGET_PROPERTY:platform_core,INTERFACE_INCLUDE_DIRECTORIES>)
  # The system, its resources apart, on the platform's core alone.
  vernalux_layer(vernalux_resources ${root} SOURCES ${VERNALUX_RESOURCE_SOURCES}
    HEADERS resources STANDS_ON platform_core)
  vernalux_layer(vernalux_system ${root} SOURCES ${VERNALUX_SYSTEM_SOURCES}
    HEADERS app rule render readings dialogs STANDS_ON vernalux_resources platform_core)
endfunction()

# The backend a program runs on. The platform's core calls the backend's hooks and looks up
# the program's resources, the backend calls into the core: the three are linked as one group.
function(vernalux_choose_backend target backend)
  target_link_libraries(${target} PRIVATE
    "$<LINK_GROUP:RESCAN,platform_core,vernalux_resources,${backend}>")
endfunction()
