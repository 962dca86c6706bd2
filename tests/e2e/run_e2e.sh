#!/usr/bin/env bash
# End to end: the real program under Xvfb (1024 x 768) with a window manager. Its client area
# on the screen must equal the driver's picture of the same state; Ctrl+X and the frame's close
# control must each end it with status 0 and write the settings file once.
#   run_e2e.sh VERNALUX VERNALUX_SCRIPT
set -euo pipefail
[ -n "${E2E_TRACE:-}" ] && set -x
program=$(realpath "$1")
driver=$(realpath "$2")
for tool in Xvfb openbox xdotool wmctrl import compare xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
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
  echo "FAIL: $*"
  for log in "$work"/*.log "$work"/*/out.log; do [ -f "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }; done
  xwininfo -root -tree 2>&1 | head -n 30
  exit 1
}

# A private X server and a window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
sleep 1  # the manager announces itself a little before it manages windows

expected_settings="00 01 00 00 00 01 00 00 01 00 00 01 00 01 01 00 00 00 00 00 00 00 00"
settings_bytes() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }

# The main window's position and size on the screen: X, Y, WIDTH, HEIGHT.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WIDTH=$(awk '/Width:/ {print $NF}' <<<"$info")
  HEIGHT=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# Starts the program in $run and sets $wid to its main window once it has its height.
start_program() {
  ( cd "$run" && exec "$program" ) >"$run/out.log" 2>&1 &
  app=$!
  pids+=($app)
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^ Vernalux$' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the main window did not appear"
  for _ in $(seq 100); do
    geometry "$wid"
    [ "$HEIGHT" -gt 298 ] && break
    sleep 0.1
  done
  [ "$HEIGHT" -gt 298 ] || fail "the main window did not take its height"
}

# Waits for the program to end and sets $status to its exit status.
wait_exit() {
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && fail "the program did not end"
  status=0
  wait "$app" || status=$?
}

# 1. The opening picture, and Ctrl+X.
run="$work/first"
mkdir -p "$run"
start_program
legends=$(xdotool search --onlyvisible --name '^Legend$' | wc -l)
[ "$legends" -eq 1 ] || fail "expected one Legend window, found $legends"
# The Legend lies over the rule; closing it shows what lies beneath.
wmctrl -c Legend
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --name '^Legend$' | wc -l)" -eq 0 ] && break
  sleep 0.1
done
sleep 0.5
geometry "$wid"
import -window root "$work/screen.png"
client_height=298
convert "$work/screen.png" -crop "1018x${client_height}+${X}+$((Y + HEIGHT - client_height))" +repage "$work/screen-client.png"
( cd "$work" && "$driver" --png "$work/driver.png" </dev/null >/dev/null 2>&1 )
differing=$(compare -metric AE "$work/screen-client.png" "$work/driver.png" null: 2>&1 || true)
if [ "$differing" != "0" ]; then
  mkdir -p /tmp/vernalux-e2e && cp "$work"/*.png /tmp/vernalux-e2e/
  fail "the screen's client area differs from the driver's picture in $differing pixels (pictures in /tmp/vernalux-e2e)"
fi
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key --clearmodifiers ctrl+x
wait_exit
[ "$status" -eq 0 ] || fail "Ctrl+X ended the program with status $status"
[ -f "$run/norix.cfg" ] || fail "Ctrl+X wrote no settings file"
got=$(settings_bytes "$run/norix.cfg")
[ "$got" = "$expected_settings" ] || fail "settings after Ctrl+X: $got"

# 2. The stored settings are applied; Values off (Alt+V), then the frame's close control.
start_program
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+v
for _ in $(seq 50); do
  geometry "$wid"
  [ "$HEIGHT" -lt 298 ] && break
  sleep 0.1
done
[ "$HEIGHT" -lt 298 ] || fail "Values did not shorten the window"
wmctrl -c ' Vernalux'
wait_exit
[ "$status" -eq 0 ] || fail "closing ended the program with status $status"
got=$(settings_bytes "$run/norix.cfg")
want="00 01 00 00 00 01 00 00 01 00 00 01 00 00 01 00 00 00 00 00 00 00 00"
[ "$got" = "$want" ] || fail "settings after closing: $got"
echo "PASS"
