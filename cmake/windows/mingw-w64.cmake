# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows on Debian with mingw-w64: the POSIX-threads flavour of its
# compilers (the win32 flavour's C++ library has no std::mutex), its resource compiler, and
# programs and libraries looked for only in its own tree.
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/windows/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VERNALUX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VERNALUX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VERNALUX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VERNALUX_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VERNALUX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs built run under Wine on the build machine.
find_program(VERNALUX_WINE NAMES wine wine64)
if(VERNALUX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VERNALUX_WINE})
endif()

# Every program static: the C++ runtime, libgcc and winpthreads linked in, so that it needs no
# DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
