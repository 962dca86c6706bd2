#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Vernalux in the browser: installs Debian's Emscripten (and Node, if the machine has none),
# builds the page with CMake through emcmake into build-web/ (the site to deploy in
# build-web/site/, the whole program in one file in build-web/vernalux.html), and serves the
# site on http://127.0.0.1:8080/ with Python's http.server until interrupted.
#   scripts/web.sh            build and serve
#   scripts/web.sh --build    build only
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten cmake ninja-build python3 librsvg2-bin)
command -v node >/dev/null || packages+=(nodejs)
scripts/install-missing.sh "${packages[@]}"

# The help book's pictures are what the desktop driver renders: made in the desktop build
# (scripts/setup.sh) when there is one.
pictures=()
if [ -f build/build.ninja ]; then
  cmake --build build --target help_pictures >/dev/null
  pictures=(-DVERNALUX_HELP_PICTURES="$PWD/build/pictures")
else
  echo "web.sh: no desktop build in build/ (scripts/setup.sh makes one): the help book's" \
    "pictures are left out" >&2
fi

# Debian's Emscripten runs its tools with the node on PATH and finds their modules where
# Debian installs them; its libraries come prebuilt: nothing is fetched at build time.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "${pictures[@]}" >/dev/null
cmake --build build-web -j "${VERNALUX_JOBS:-8}"

[ "${1:-}" = "--build" ] && exit 0
echo "Vernalux: http://127.0.0.1:8080/"
cd build-web/site
exec python3 -m http.server 8080 --bind 127.0.0.1
