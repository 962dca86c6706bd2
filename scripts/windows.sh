#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Vernalux for Windows, cross-built on Debian: installs what it needs (mingw-w64's compilers of
# the POSIX-threads flavour, whose C++ library has std::mutex, where the win32 flavour's has not;
# NSIS; Wine, to run the result here), builds with the CMake toolchain file
# cmake/windows/mingw-w64.cmake into build-win/ and leaves in dist/:
#   vernalux.exe                 the program, static: it needs no DLL beyond Windows' own
#   vernalux-VERSION-setup.exe   the installer (Program Files, a Start-menu shortcut, /S)
#   vernalux-VERSION-windows.zip the program and its help book, to run from any folder
# The help book's pictures are what the desktop driver renders: they come from the desktop
# build in build/, which scripts/setup.sh makes first when there is none.
#   wine build-win/vernalux.exe  runs the build here
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++-mingw-w64-x86-64-posix cmake ninja-build   # the cross tool chain
  nsis                                           # the installer
  librsvg2-bin imagemagick                       # the program's icon, from the scalable one
  wine wine64                                    # running the build here
)
scripts/install-missing.sh "${packages[@]}"
jobs=${VERNALUX_JOBS:-6}

[ -f build/build.ninja ] || scripts/setup.sh
cmake --build build --target help_pictures >/dev/null

cmake -S . -B build-win -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/windows/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERNALUX_HELP_PICTURES="$PWD/build/pictures" \
  -DVERNALUX_DIST_DIR="$PWD/dist" >/dev/null
cmake --build build-win -j "$jobs"
cmake --build build-win --target windows_packages | grep -v '^-- Installing:'
