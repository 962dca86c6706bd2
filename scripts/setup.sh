#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages Vernalux needs (those that are missing) and builds it in build/.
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
  clang libclang-rt-dev                       # the sanitizer run of the tests and the fuzz target
  desktop-file-utils appstream mandoc         # the checks of the installed tree
)

packages=("${build_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
