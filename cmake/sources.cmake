# SPDX-License-Identifier: MIT
# The sources of the program, for every build of it: the desktop, the page, and the readings
# tests and the paint benchmark under Node compile the same files, into the libraries of
# cmake/layers.cmake. Sets, from the source tree ROOT: VERNALUX_CORE_SOURCES (the platform's
# toolkit-free core), VERNALUX_POSIX_SOURCES (the settings store on POSIX files, for the
# backends that run on such a system), VERNALUX_WIN32_STORE_SOURCES (the settings store on
# Windows' files), VERNALUX_RESOURCE_SOURCES and VERNALUX_SYSTEM_SOURCES (app/, rule/, render/,
# readings/, dialogs/).
function(vernalux_sources root)
  file(GLOB libm CONFIGURE_DEPENDS ${root}/platform/crt/libm/*.cpp)
  file(GLOB core CONFIGURE_DEPENDS ${root}/platform/*.cpp ${root}/platform/crt/*.cpp)
  list(APPEND core ${libm})
  # The mathematical functions compute the operations as written on every machine: no multiply
  # and add fused into one rounding where the processor could.
  set_source_files_properties(${libm} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
  file(GLOB posix CONFIGURE_DEPENDS ${root}/platform/posix/*.cpp)
  file(GLOB resources CONFIGURE_DEPENDS ${root}/resources/*.cpp)
  file(GLOB system CONFIGURE_DEPENDS ${root}/app/*.cpp ${root}/rule/*.cpp ${root}/render/*.cpp
    ${root}/readings/*.cpp ${root}/dialogs/*.cpp)
  set(VERNALUX_CORE_SOURCES ${core} PARENT_SCOPE)
  set(VERNALUX_POSIX_SOURCES ${posix} PARENT_SCOPE)
  set(VERNALUX_WIN32_STORE_SOURCES ${root}/platform/win32/file_settings_store.cpp PARENT_SCOPE)
  set(VERNALUX_RESOURCE_SOURCES ${resources} PARENT_SCOPE)
  set(VERNALUX_SYSTEM_SOURCES ${system} PARENT_SCOPE)
endfunction()
