#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build tested under Wine (it is not tested on Windows itself): builds it
# (scripts/windows.sh), makes a fresh Wine prefix in build-win/wine-prefix, and runs in Wine
# sessions on a private X server (tests/windows/wine_session.sh)
#   - the tests of the Win32 peers and the settings store (build-win, tests/windows/),
#   - the readings tests built with mingw-w64 (build-win/readings, tests/web/) and the digits of
#     that build against the desktop's (tests/web/compare_digits.sh),
#   - the real vernalux.exe end to end against the desktop driver (tests/windows/run_wine_e2e.sh)
#     at 1024 x 768 with a window manager and without, at 1600 x 900 without, and at
#     1536 x 1152 with 144 DPI (a device pixel ratio of 1.5),
#   - the installer, the uninstaller and the zip (tests/windows/check_installer.sh).
# The end-to-end tests need the desktop build's driver (build/, scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(libgtest-dev xvfb openbox xdotool imagemagick x11-utils)
scripts/install-missing.sh "${packages[@]}"
scripts/windows.sh
jobs=${VERNALUX_JOBS:-6}
source tests/windows/wine_session.sh
mkdir -p build-win/tmp
export TMPDIR=$PWD/build-win/tmp

# The prefix is made while the readings are built, for Windows and for the desktop.
wine_environment "$PWD/build-win/wine-prefix"
wine_new_prefix "$WINEPREFIX" &
prefix=$!
cmake -S tests/web -B build-win/readings -G Ninja --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/windows/mingw-w64.cmake" >/dev/null
cmake --build build-win/readings -j "$jobs" >/dev/null
cmake -S tests/web -B build-web-digits/native -G Ninja >/dev/null
cmake --build build-web-digits/native -j "$jobs" --target readings_digest >/dev/null
wait "$prefix"

# The tests that need no screen of a particular size, in one session.
wine_session_start 1024x768 96 nowm "$PWD/build-win/session"
trap wine_session_end EXIT
ctest --test-dir build-win --output-on-failure --no-tests=error
ctest --test-dir build-win/readings --output-on-failure --no-tests=error -j "$jobs" |
  grep -vE '^ *(Start |[0-9]+/[0-9]+ Test )'
tests/web/compare_digits.sh "$PWD/build-win/digests" \
  "$PWD/build-web-digits/native/readings_digest" windows wine "$PWD/build-win/readings/readings_digest.exe"
wine_session_end
trap - EXIT

for session in "1024x768 96 wm" "1024x768 96 nowm" "1600x900 96 nowm" "1536x1152 144 wm"; do
  # shellcheck disable=SC2086 # the session's words are the script's arguments
  tests/windows/run_wine_e2e.sh build-win build/vernalux-script $session
done
tests/windows/check_installer.sh dist build-win
