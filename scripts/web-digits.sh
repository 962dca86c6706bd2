#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The readings digit for digit in WebAssembly: installs Debian's Emscripten (and Node, if the
# machine has none), builds the readings tests with it into build-web-digits/wasm and runs them
# under Node with the desktop's expectations; then builds the same readings natively into
# build-web-digits/native and compares the digits of both builds (tests/web/compare_digits.sh;
# --full compares more).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten libgtest-dev cmake ninja-build g++)
command -v node >/dev/null || packages+=(nodejs)
scripts/install-missing.sh "${packages[@]}"

# Debian's Emscripten runs its JavaScript tools with the node on PATH and finds their modules
# (acorn) where Debian installs them; a node that is not Debian's does not look there. Its
# libraries come prebuilt and its cache is frozen: nothing is fetched or built at build time.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${VERNALUX_JOBS:-8}

emcmake cmake -S tests/web -B build-web-digits/wasm -G Ninja >/dev/null
cmake --build build-web-digits/wasm -j "$jobs"
ctest --test-dir build-web-digits/wasm --output-on-failure -j "$jobs"

cmake -S tests/web -B build-web-digits/native -G Ninja >/dev/null
cmake --build build-web-digits/native -j "$jobs" --target readings_digest

# The digits of both builds compared (tests/web/compare_digits.sh).
exec tests/web/compare_digits.sh ${1:+"$1"} "$PWD/build-web-digits/digests" \
  "$PWD/build-web-digits/native/readings_digest" \
  wasm node "$PWD/build-web-digits/wasm/readings_digest.js"
