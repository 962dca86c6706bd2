#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end with a screen reader's eyes: the real program under Xvfb with a window manager, a
# private D-Bus session and the accessibility bus on it, looked at and worked through AT-SPI
# (pyatspi) by atspi_check.py.
#   run_atspi_e2e.sh VERNALUX
# Exits 77 (skipped) when a tool it needs is missing, 1 with the reason on any failure.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/common.sh"
program=$(realpath "$1")

if [ -z "${VERNALUX_ATSPI_SESSION:-}" ]; then
  for tool in Xvfb openbox xdotool xprop xwininfo dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "SKIP: missing $tool"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is missing"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is missing"; exit 77; }
  # Everything below runs on a session bus of its own, gone with it.
  VERNALUX_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
make_scratch

fail() { fail_keeping_work "$@"; }

start_x_session 1024x768 || fail "no X session"
# The accessibility bus, as a desktop session starts it before any program: Qt joins it only
# when it is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

mkdir "$work/run"
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/atspi_check.py" || fail "the program over AT-SPI"
echo "PASS"
