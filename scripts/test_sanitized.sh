#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer (clang, which also
# builds the settings fuzz target) in build-sanitize/, and runs them with leak detection. Every
# process of the run writes its reports to one folder; any report fails the run, even one from
# a program whose test ignored how it ended.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  -DVERNALUX_SANITIZE=ON -DVERNALUX_BENCHMARKS=OFF
cmake --build build-sanitize

reports="$PWD/build-sanitize/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
chmod 1777 "$reports" # some tests run the driver as the user nobody
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:log_path=$reports/report"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/report"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/leaks.supp:print_suppressions=0"

status=0
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "== $report"
    cat "$report"
  done
  echo "The sanitizers reported faults (above)." >&2
  status=1
fi
exit "$status"
