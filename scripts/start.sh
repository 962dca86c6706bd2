#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up (with what building and running need, nothing for the tests) and builds Vernalux,
# then starts it. Without a display it says so and writes the opening picture with the
# headless driver instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/vernalux
fi
echo "No display is available, so Vernalux cannot open its window here."
echo "Writing the opening picture to vernalux.png with the headless driver instead."
build/vernalux-script --png vernalux.png </dev/null >/dev/null
echo "Wrote $(pwd)/vernalux.png"
