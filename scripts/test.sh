#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up (with what the tests need besides the program) and builds Vernalux, then runs every
# test (unit, widget, end-to-end and the checks of the installed tree), and runs them again
# built with the sanitizers, with the settings fuzz target; then the readings tests in
# WebAssembly under Node, and their digits against the desktop's (that step installs
# Emscripten and Node itself); then the page in headless Chromium against the desktop driver
# (that step installs chromium and puppeteer-core itself); then the Windows build under Wine
# (that step installs mingw-w64, NSIS and Wine itself).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
scripts/test_sanitized.sh
scripts/web-digits.sh
scripts/web-page-test.sh
scripts/windows-test.sh
