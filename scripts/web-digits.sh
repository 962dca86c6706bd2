#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The readings digit for digit in WebAssembly: installs Debian's Emscripten (and Node, if the
# machine has none), builds the readings tests with it into build-web-digits/wasm and runs them
# under Node with the desktop's expectations; then builds the same readings natively into
# build-web-digits/native and compares the digits of both builds (see below).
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

# The digits of both builds compared, each comparison a process of its own: the results of
# exp, log10, asin and atan wherever a few units in the last place could change a reading,
# over every argument the readings pass at widths 640 to 1920 and every value the rounding
# gives; and the digests of all texts at 1024 pixels, every cursor offset of every eighth strip
# offset in both index modes, for a few choices of decimals, rounding and angle form.
# --full: widths up to 7680, every strip offset, more choices, and the widths 640 and 1920 as
# well (a quarter of an hour here).
fragile="fragile 640 1920"
sweeps=("1024 8 22nm" "1024 8 44ns" "1024 8 11ug" "1024 8 33dg")
if [ "${1:-}" = "--full" ]; then
  fragile="fragile 640 7680"
  sweeps=()
  for choice in 22nm 44ns 11ug 33ds 44dg 14um 41nm 22us; do sweeps+=("1024 1 $choice"); done
  for width in 640 1920; do sweeps+=("$width 1 22nm" "$width 1 44ns"); done
fi
comparisons=("$fragile")
for sweep in "${sweeps[@]}"; do comparisons+=("sweep $sweep"); done

digests=$PWD/build-web-digits/digests
native=$PWD/build-web-digits/native/readings_digest
wasm=$PWD/build-web-digits/wasm/readings_digest.js
rm -rf "$digests"
mkdir -p "$digests"
pids=()
for k in "${!comparisons[@]}"; do
  # Each run in a folder of its own: the program reads and writes its settings file where it
  # runs, and must neither find nor leave one in the tree.
  mkdir -p "$digests/native-$k.run" "$digests/wasm-$k.run"
  # shellcheck disable=SC2086 # the comparison's words are the tool's arguments
  (cd "$digests/native-$k.run" && exec "$native" ${comparisons[$k]}) >"$digests/native-$k" \
    2>"$digests/native-$k.log" &
  pids+=($!)
  # shellcheck disable=SC2086
  (cd "$digests/wasm-$k.run" && exec node "$wasm" ${comparisons[$k]}) >"$digests/wasm-$k" \
    2>"$digests/wasm-$k.log" &
  pids+=($!)
done
exits=()
for pid in "${pids[@]}"; do
  code=0
  wait "$pid" || code=$?
  exits+=("$code")
done

passed=0 failed=0
for k in "${!comparisons[@]}"; do
  lines=$(wc -l <"$digests/native-$k")
  if [ "${exits[$((2 * k))]}" -ne 0 ] || [ "${exits[$((2 * k + 1))]}" -ne 0 ]; then
    echo "digits: ${comparisons[$k]}: a digest ended with a failure:"
    cat "$digests/native-$k.log" "$digests/wasm-$k.log"
    failed=$((failed + 1))
  elif [ "$lines" -gt 0 ] && cmp -s "$digests/native-$k" "$digests/wasm-$k"; then
    echo "digits: ${comparisons[$k]}: $lines lines, the same in both builds"
    passed=$((passed + 1))
  else
    echo "digits: ${comparisons[$k]}: the builds differ (native <, wasm >):"
    diff "$digests/native-$k" "$digests/wasm-$k" | head -20 || true
    failed=$((failed + 1))
  fi
done
echo "digits: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
