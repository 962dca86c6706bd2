#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the digits of two builds of the readings (tests/web/readings_digest.cpp), each
# comparison a process of its own: the results of exp, log10, asin and atan wherever a few
# units in the last place could change a reading, over every argument the readings pass at
# widths 640 to 1920 and every value the rounding gives; and the digests of all texts at 1024
# pixels, every cursor offset of every eighth strip offset in both index modes, for a few
# choices of decimals, rounding and angle form.
#   compare_digits.sh [--full] DIGESTS NATIVE OTHER-NAME OTHER-COMMAND...
# NATIVE is the desktop's readings_digest, OTHER-COMMAND the other build's run (node with the
# WebAssembly's, wine with the Windows build's); DIGESTS a folder for their outputs. Lines end
# as each platform ends them. --full: widths up to 7680, every strip offset, more choices, and
# the widths 640 and 1920 as well (a quarter of an hour here).
set -euo pipefail
full=
if [ "${1:-}" = "--full" ]; then full=1; shift; fi
digests=$1 native=$2 other=$3
shift 3

fragile="fragile 640 1920"
sweeps=("1024 8 22nm" "1024 8 44ns" "1024 8 11ug" "1024 8 33dg")
if [ -n "$full" ]; then
  fragile="fragile 640 7680"
  sweeps=()
  for choice in 22nm 44ns 11ug 33ds 44dg 14um 41nm 22us; do sweeps+=("1024 1 $choice"); done
  for width in 640 1920; do sweeps+=("$width 1 22nm" "$width 1 44ns"); done
fi
comparisons=("$fragile")
for sweep in "${sweeps[@]}"; do comparisons+=("sweep $sweep"); done

rm -rf "$digests"
mkdir -p "$digests"
pids=()
for k in "${!comparisons[@]}"; do
  # Each run in a folder of its own: the program reads and writes its settings file where it
  # runs, and must neither find nor leave one in the tree.
  mkdir -p "$digests/native-$k.run" "$digests/$other-$k.run"
  # shellcheck disable=SC2086 # the comparison's words are the tool's arguments
  (cd "$digests/native-$k.run" && exec "$native" ${comparisons[$k]}) >"$digests/native-$k" \
    2>"$digests/native-$k.log" &
  pids+=($!)
  # shellcheck disable=SC2086
  (cd "$digests/$other-$k.run" && exec "$@" ${comparisons[$k]}) >"$digests/$other-$k.out" \
    2>"$digests/$other-$k.log" &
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
  tr -d '\r' <"$digests/$other-$k.out" >"$digests/$other-$k"
  lines=$(wc -l <"$digests/native-$k")
  if [ "${exits[$((2 * k))]}" -ne 0 ] || [ "${exits[$((2 * k + 1))]}" -ne 0 ]; then
    echo "digits: ${comparisons[$k]}: a digest ended with a failure:"
    cat "$digests/native-$k.log" "$digests/$other-$k.log"
    failed=$((failed + 1))
  elif [ "$lines" -gt 0 ] && cmp -s "$digests/native-$k" "$digests/$other-$k"; then
    echo "digits: ${comparisons[$k]}: $lines lines, the same in both builds"
    passed=$((passed + 1))
  else
    echo "digits: ${comparisons[$k]}: the builds differ (native <, $other >):"
    diff "$digests/native-$k" "$digests/$other-$k" | head -20 || true
    failed=$((failed + 1))
  fi
done
echo "digits: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
