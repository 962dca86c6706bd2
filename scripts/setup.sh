#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages Vernalux needs (those that are missing; see
# scripts/install-missing.sh for when it needs root) and builds it in build/.
#   scripts/setup.sh           what building and running the program need
#   scripts/setup.sh --tests   that, and what the tests and benchmarks need besides
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running.
build_packages=(
  g++ cmake ninja-build                       # the tool chain
  qt6-base-dev                                # Qt 6 Widgets and Test, with the xcb and offscreen platforms
  librsvg2-bin                                # renders the icon at its PNG sizes
  libxcb1-dev                                 # asking the X server whether a window manager runs
  libfontconfig-dev                           # reading the font configuration while the window opens
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2   # the faces the program draws with
)

# The tests and benchmarks, besides.
test_packages=(
  libgtest-dev libbenchmark-dev               # tests and benchmarks
  xvfb openbox xdotool wmctrl imagemagick x11-utils  # the end-to-end test under a real X server
  weston qt6-wayland qt6-base-dev-tools       # the end-to-end test under Wayland (qtpaths6 finds Qt's plugins)
  python3-pyatspi at-spi2-core dbus-daemon dbus-bin  # the end-to-end test over AT-SPI, on a session bus of its own
  clang libclang-rt-dev                       # the sanitizer run of the tests and the fuzz target
  desktop-file-utils appstream mandoc         # the checks of the installed tree
  g++-mingw-w64-x86-64-posix                  # the layer test: the core's headers beside <windows.h>
)

packages=("${build_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

scripts/install-missing.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
