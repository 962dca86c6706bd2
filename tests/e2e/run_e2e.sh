#!/usr/bin/env bash
# End to end: the real program under Xvfb (1024 x 768) with a window manager. Its client area
# on the screen must equal the driver's picture of the same state; Ctrl+X and the frame's close
# control must each end it with status 0 and write the settings file once.
#   run_e2e.sh VERNALUX VERNALUX_SCRIPT
set -euo pipefail
source "$(dirname "$0")/common.sh"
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
# The outer frame is exactly as wide as the screen, whatever the window manager draws; the
# client's columns beyond the driver's 1018 are the rule's grey.
read -r left right _ < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
[ $((WIDTH + left + right)) -eq 1024 ] || fail "outer width $((WIDTH + left + right)), client $WIDTH"
if [ "$WIDTH" -gt 1018 ]; then
  convert "$work/screen.png" -crop "$((WIDTH - 1018))x${client_height}+$((X + 1018))+$((Y + HEIGHT - client_height))" +repage "$work/screen-extra.png"
  [ "$(convert "$work/screen-extra.png" -unique-colors -format '%w %[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:)" = "1 192 192 192" ] ||
    fail "the client's extra columns are not all grey"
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

# Whether the client area on the screen shows the driver's picture (its first 1018 columns).
client_matches() { # DRIVER_PNG NAME
  local height
  height=$(identify -format '%h' "$1")
  geometry "$wid"
  import -window root "$work/$2-screen.png"
  convert "$work/$2-screen.png" -crop "1018x$height+$X+$((Y + HEIGHT - height))" +repage "$work/$2-client.png"
  DIFFERING=$(compare -metric AE "$work/$2-client.png" "$1" null: 2>&1 || true)
  [ "$DIFFERING" = "0" ]
}

# After each step the screen comes to show what the driver shows after the same script.
check() { # NAME
  printf "$script" | (cd "$work" && "$driver" --png "$work/$1-driver.png" >/dev/null 2>&1)
  xdotool mousemove 1023 767
  if ! wait_for 10 client_matches "$work/$1-driver.png" "$1"; then
    mkdir -p /tmp/vernalux-e2e && cp "$work"/*.png /tmp/vernalux-e2e/
    fail "after $1 the client area differs from the driver's picture in $DIFFERING pixels (pictures in /tmp/vernalux-e2e)"
  fi
}

click() { # X Y [BUTTON]: client coordinates
  geometry "$wid"
  xdotool mousemove $((X + $1)) $((Y + HEIGHT - 298 + $2)) click "${3:-1}"
}

# 3. The mouse, the view commands and Preferences, each step against the driver.
run="$work/steps"
mkdir -p "$run"
start_program
wmctrl -c Legend
wait_for 5 eval '[ "$(xdotool search --onlyvisible --name "^Legend$" | wc -l)" -eq 0 ]' ||
  fail "the Legend did not close"
script=""
check start
script+="left 315 30\n";   click 315 30;   check stock
script+="left 490 80\n";   click 490 80;   check strip-band
script+="double 600 30\n"; geometry "$wid"
xdotool mousemove $((X + 600)) $((Y + HEIGHT - 298 + 30)) click --repeat 2 --delay 60 1
check double
script+="right 700 30\n";  click 700 30 3; check right
script+="right 100 90\n";  click 100 90 3; check right-band
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
script+="menu Circles\n";  xdotool key --clearmodifiers alt+c; check circles-off
script+="menu Values\n";   xdotool key --clearmodifiers alt+v; check values-off
script+="menu Values\n";   xdotool key --clearmodifiers alt+v; check values-on
script+="menu Circles\n";  xdotool key --clearmodifiers alt+c; check circles-on
# Preferences, output 4 DP (the eighth control of the focus chain), OK.
script+="menu Preferences\ndialog 115\ndialog 1\n"
xdotool key --clearmodifiers alt+p
wait_for 10 xdotool search --onlyvisible --name '^Preferences$' >/dev/null ||
  fail "Preferences did not open"
dialog=$(xdotool search --onlyvisible --name '^Preferences$' | head -n1)
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key Tab Tab Tab Tab Tab Tab Tab space Return
check preferences
wmctrl -c ' Vernalux'
wait_exit
[ "$status" -eq 0 ] || fail "closing after the steps ended the program with status $status"

# 4. Ending signals close the main window as its close control does: status 0, settings saved
# once with Values off.
for signal in TERM HUP INT; do
  run="$work/signal-$signal"
  mkdir -p "$run"
  start_program
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+v
  wait_for 5 eval 'geometry "$wid"; [ "$HEIGHT" -lt 298 ]' || fail "Values did not shorten the window"
  kill -"$signal" "$app"
  wait_exit
  [ "$status" -eq 0 ] || fail "SIG$signal ended the program with status $status"
  got=$(settings_bytes "$run/norix.cfg")
  want="00 01 00 00 00 01 00 00 01 00 00 01 00 00 01 00 00 00 00 00 00 00 00"
  [ "$got" = "$want" ] || fail "settings after SIG$signal: $got"
done
echo "PASS"
