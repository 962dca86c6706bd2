#!/usr/bin/env bash
# Sets up and builds Vernalux, then runs every test (unit, widget and end-to-end), and runs them
# again built with the sanitizers, with the settings fuzz target; then the readings tests in
# WebAssembly under Node, and their digits against the desktop's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/test_sanitized.sh
scripts/web-digits.sh
