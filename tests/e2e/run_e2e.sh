#!/usr/bin/env bash
# End to end: the real program under Xvfb (1024 x 768) with a window manager. Its client area
# on the screen must equal the driver's picture of the same state; Ctrl+X and the frame's close
# control must each end it with status 0 and write the settings file once.
#   run_e2e.sh VERNALUX VERNALUX_SCRIPT
# Exits 77 (skipped) when a tool it needs is missing, 1 with the reason on any failure.
set -eEuo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
program=$(realpath "$1")
driver=$(realpath "$2")
for tool in Xvfb openbox xdotool wmctrl import convert compare identify xprop xwininfo od; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing $tool"; exit 77; }
done

# The program runs on the X server started here, whatever the calling environment chose.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  trap - ERR
  echo "FAIL: $*"
  for log in "$work"/*.log "$work"/*/out.log; do [ -f "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }; done
  xwininfo -root -tree 2>&1 | head -n 30
  exit 1
}
# Any other command that fails ends the test with its line and the command.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# Waits up to 10 s for a condition (a command) to hold.
wait_for() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

# A private X server and a window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
wait_for wm_running || fail "the window manager did not start"

expected_settings="00 01 00 00 00 01 00 00 01 00 00 01 00 01 01 00 00 00 00 00 00 00 00"
settings_bytes() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }

# How many visible windows have the name (an extended regular expression).
count_windows() { { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; } | wc -l; }

# The main window's position and size on the screen: X, Y, WIDTH, HEIGHT.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# The client area, the main window's tallest child window (the menu bar is the other), on the
# screen: CLIENT_X, CLIENT_Y, CLIENT_WIDTH, CLIENT_HEIGHT; all 0 while it has none.
client_geometry() {
  read -r CLIENT_WIDTH CLIENT_HEIGHT CLIENT_X CLIENT_Y < <(
    xwininfo -id "$1" -children 2>/dev/null | awk '
      /^ +0x[0-9a-f]+ .* [0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+ +[+-][0-9]+[+-][0-9]+$/ {
        split($(NF-1), size, /[x+-]/); split(substr($NF, 2), at, /[+-]/)
        if (size[2] > h) { w = size[1]; h = size[2]; x = at[1]; y = at[2] }
      }
      END { print w + 0, h + 0, x + 0, y + 0 }')
}

# The main window once the window manager has framed it.
framed() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }
# Whether the client area has the height of the driver's picture.
client_is() { client_geometry "$wid"; [ "$CLIENT_HEIGHT" -eq "$1" ]; }

# Starts the program in $run and sets $wid to its main window once it is framed and its client
# area has the height wanted.
start_program() {
  local height=$1
  ( cd "$run" && exec "$program" ) >"$run/out.log" 2>&1 &
  app=$!
  pids+=($app)
  find_main() { wid=$(xdotool search --onlyvisible --name '^ Vernalux$' 2>/dev/null | head -n1) && [ -n "$wid" ]; }
  wait_for find_main || fail "the main window did not appear"
  wait_for framed || fail "the window manager did not frame the main window"
  wait_for client_is "$height" ||
    fail "the client area did not take the height $height (it is ${CLIENT_WIDTH}x$CLIENT_HEIGHT)"
}

# Waits for the program to end and sets $status to its exit status.
wait_exit() {
  ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_for ended || fail "the program did not end"
  status=0
  wait "$app" || status=$?
}

# The driver's picture of the state a script leads to, in $work/driver.png; sets PICTURE_WIDTH
# and PICTURE_HEIGHT.
driver_picture() {
  rm -f "$work/driver.png"
  ( cd "$work" && "$driver" --png "$work/driver.png" <<<"$1" >"$work/driver.log" 2>&1 ) ||
    fail "the driver failed on: $1"
  [ -s "$work/driver.png" ] || fail "the driver wrote no picture"
  read -r PICTURE_WIDTH PICTURE_HEIGHT < <(identify -format '%w %h\n' "$work/driver.png")
}

# How many pixels of the screen's client area differ from the driver's picture.
differing_pixels() {
  client_geometry "$wid"
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${CLIENT_WIDTH}x${CLIENT_HEIGHT}+${CLIENT_X}+${CLIENT_Y}" +repage \
    "$work/screen-client.png"
  compare -metric AE "$work/screen-client.png" "$work/driver.png" null: 2>&1 || true
}
shows_driver_picture() { [ "$(differing_pixels)" = "0" ]; }

# Waits until the screen's client area equals the driver's picture; fails with the last count.
expect_driver_picture() {
  wait_for shows_driver_picture && return 0
  local differing
  differing=$(differing_pixels)
  mkdir -p /tmp/vernalux-e2e && cp "$work"/*.png /tmp/vernalux-e2e/
  fail "$1: the screen's ${CLIENT_WIDTH}x$CLIENT_HEIGHT client area differs from the driver's" \
    "${PICTURE_WIDTH}x$PICTURE_HEIGHT picture in $differing pixels (pictures in /tmp/vernalux-e2e)"
}

# 1. The opening picture, and Ctrl+X.
run="$work/first"
mkdir -p "$run"
driver_picture ""
start_program "$PICTURE_HEIGHT"
legend_open() { [ "$(count_windows '^Legend$')" -eq 1 ]; }
wait_for legend_open || fail "expected one Legend window, found $(count_windows '^Legend$')"
# The Legend lies over the rule; closing it shows what lies beneath.
wmctrl -c Legend
legend_closed() { [ "$(count_windows '^Legend$')" -eq 0 ]; }
wait_for legend_closed || fail "the Legend did not close"
expect_driver_picture "at the start"
full_height=$CLIENT_HEIGHT
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+x
wait_exit
[ "$status" -eq 0 ] || fail "Ctrl+X ended the program with status $status"
[ -f "$run/norix.cfg" ] || fail "Ctrl+X wrote no settings file"
got=$(settings_bytes "$run/norix.cfg")
[ "$got" = "$expected_settings" ] || fail "settings after Ctrl+X: $got"

# 2. The stored settings are applied; Values off (Alt+V), then the frame's close control.
start_program "$full_height"
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+v
shorter() { client_geometry "$wid"; [ "$CLIENT_HEIGHT" -gt 0 ] && [ "$CLIENT_HEIGHT" -lt "$full_height" ]; }
wait_for shorter || fail "Values did not shorten the window (client height $CLIENT_HEIGHT)"
wmctrl -c ' Vernalux'
wait_exit
[ "$status" -eq 0 ] || fail "closing ended the program with status $status"
got=$(settings_bytes "$run/norix.cfg")
want="00 01 00 00 00 01 00 00 01 00 00 01 00 00 01 00 00 00 00 00 00 00 00"
[ "$got" = "$want" ] || fail "settings after closing: $got"
echo "PASS"
