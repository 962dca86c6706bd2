#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under native Wayland: the real program in weston (nested in a private Xvfb, so
# that xdotool can click and import can grab the compositor's output). After every step its
# client area on the screen must equal the driver's picture of the same state. Then the
# platform choice: with both X11 and Wayland offered and none chosen, the program runs on X11.
#   run_wayland_e2e.sh VERNALUX VERNALUX_SCRIPT
# Exits 77 (skipped) only when a tool it needs is not installed.
set -euo pipefail
source "$(dirname "$0")/common.sh"
[ -n "${E2E_TRACE:-}" ] && set -x
program=$(realpath "$1")
driver=$(realpath "$2")
for tool in Xvfb weston xdotool import compare convert identify xwininfo qtpaths6; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
  { echo "SKIP: Qt's Wayland platform plugin is not installed"; exit 77; }

make_scratch

fail() { fail_keeping_work "$@"; }

# A private X server a little larger than the compositor's output, so that the pointer can
# leave the output: weston's X11 backend moves its pointer by the X pointer's relative motion,
# and re-entering puts it exactly where the X pointer is.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1100x820x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

# The compositor, with a private runtime directory and socket, and no animations.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
locking=false
EOF
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=wayland-e2e \
  --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 20 test -S "$XDG_RUNTIME_DIR/wayland-e2e" || fail "weston did not start"
export WAYLAND_DISPLAY=wayland-e2e
wait_for 20 xdotool search --class weston >/dev/null || fail "weston has no output"

# Moves the compositor's pointer to a point of its output.
pointer_to() {
  xdotool mousemove 1090 810
  xdotool mousemove "$1" "$2"
}
park_pointer() { pointer_to 1023 767; }

# The driver's picture of the state a script leads to.
driver_picture() { # SCRIPT PNG
  printf "$1" | (cd "$work" && "$driver" --png "$2" >/dev/null 2>"$work/driver.log")
}

# Finds the client area on the screen by the driver's picture: sets CX and CY.
locate_client() { # SCREEN DRIVER_PNG
  local at
  for part in "0 0" "800 200"; do
    set -- "$1" "$2" $part
    convert "$2" -crop "200x30+$3+$4" +repage "$work/part.png"
    convert "$1" -crop "220x768+$3+0" +repage "$work/strip.png"
    at=$(compare -metric AE -subimage-search "$work/strip.png" "$work/part.png" null: 2>&1 |
      sed -n 's/^0 @ \([0-9]*\),\([0-9]*\)$/\1 \2/p')
    if [ -n "$at" ]; then
      read -r CX CY <<<"$at"
      CY=$((CY - $4))
      return 0
    fi
  done
  return 1
}

# Compares the client area on the screen with the picture; sets DIFFERING.
client_matches() { # DRIVER_PNG NAME
  import -window root "$work/$2-screen.png"
  locate_client "$work/$2-screen.png" "$1" || { DIFFERING="(not found)"; return 1; }
  local size
  size=$(identify -format '%wx%h' "$1")
  convert "$work/$2-screen.png" -crop "$size+$CX+$CY" +repage "${MASK[@]}" "$work/$2-client.png"
  convert "$1" "${MASK[@]}" "$work/$2-expected.png"
  DIFFERING=$(compare -metric AE "$work/$2-client.png" "$work/$2-expected.png" null: 2>&1 || true)
  [ "$DIFFERING" = "0" ]
}

# The Legend stays where the compositor put it; where it covers the client, both pictures are
# masked.
MASK=(-fill magenta)
mask_legend() { # W H X Y
  MASK=(-fill magenta -draw "rectangle $3,$4,$(($3 + $1 - 1)),$(($4 + $2 - 1))")
}
# A point of the client outside the Legend: X, or X moved by 300 pixels.
free_x() { # X Y
  local x=$1
  if [ "${lw:-0}" -gt 0 ] && [ "$x" -ge $((lx - 2)) ] && [ "$x" -le $((lx + lw + 2)) ] &&
    [ "$2" -ge $((ly - 2)) ] && [ "$2" -le $((ly + lh + 2)) ]; then
    if [ "$x" -gt 500 ]; then x=$((x - 300)); else x=$((x + 300)); fi
  fi
  echo "$x"
}

# The screen must come to show the state the script so far leads to.
check() { # NAME
  driver_picture "$script" "$work/$1-driver.png"
  park_pointer
  wait_for 10 client_matches "$work/$1-driver.png" "$1" ||
    fail "after $1 the client area differs from the driver's picture in $DIFFERING pixels"
}

click() { # X Y [BUTTON]: client coordinates
  pointer_to $((CX + $1)) $((CY + $2))
  xdotool click "${3:-1}"
}

# 1. Native Wayland, the user's choice.
run="$work/run"
mkdir "$run"
(cd "$run" && QT_QPA_PLATFORM=wayland exec "$program") >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
script=""
driver_picture "" "$work/start-driver.png"
park_pointer
appeared() {
  kill -0 "$app" 2>/dev/null || fail "the program ended at start"
  import -window root "$work/start.png" && locate_client "$work/start.png" "$work/start-driver.png"
}
wait_for 20 appeared || fail "the main window did not appear"
xdotool search --name '^ Vernalux$' >/dev/null 2>&1 && fail "QT_QPA_PLATFORM=wayland ran on X11"

# The Legend of the first paint lies where the compositor put it, maybe over the client: where
# the client differs from the driver's picture, it is the Legend.
convert "$work/start.png" -crop "1018x298+$CX+$CY" +repage "$work/start-client.png"
legend=$(convert "$work/start-client.png" "$work/start-driver.png" -compose difference -composite \
  -threshold 0 -format '%@' info: 2>/dev/null)
read -r lw lh lx ly < <(tr 'x+' '  ' <<<"$legend")
if [ "${lw:-0}" -gt 0 ] && [ "${lw:-0}" -lt 1018 ]; then
  [ "$lw" -le 110 ] && [ "$lh" -le 220 ] || fail "the start differs by more than the Legend: $legend"
  mask_legend "$lw" "$lh" "$lx" "$ly"
else
  lw=0
fi
check start

# The Legend of the start has the keyboard (weston gives it to the window mapped last): the
# rule's keys work there without a click, and again in the Legend that Shift+L opens, which
# Escape then closes.
script+="key End\n";  xdotool key End;  check end-in-legend
script+="key Shift+L\nkey Left\n"
import -window root "$work/before-second-legend.png"
xdotool key shift+l
second_legend() {
  import -window root "$work/second-legend.png"
  [ "$(compare -metric AE "$work/second-legend.png" "$work/before-second-legend.png" null: 2>&1 || true)" != "0" ]
}
wait_for 10 second_legend || fail "Shift+L opened no second Legend"
xdotool key Left Escape
check left-in-second-legend
# The menu bar's letters, wherever the keyboard is among the program's windows.
script+="menu Values\n";  xdotool key alt+v;  check values-off-by-key
script+="menu Values\n";  xdotool key alt+v;  check values-on-by-key

# The mouse, with the Legend open: stock, strip band, double click, right clicks.
x=$(free_x 315 30);  script+="left $x 30\n";   click "$x" 30;    check stock
x=$(free_x 490 80);  script+="left $x 80\n";   click "$x" 80;    check strip-band
x=$(free_x 600 30);  script+="double $x 30\n"
pointer_to $((CX + x)) $((CY + 30)); xdotool click --repeat 2 --delay 60 1;  check double
x=$(free_x 700 30);  script+="right $x 30\n";  click "$x" 30 3;  check right
x=$(free_x 100 90);  script+="right $x 90\n";  click "$x" 90 3;  check right-band
# The menu bar's commands, clicked: Values at x 126, Circles at 171, Preferences at 68, in the
# menu bar 9 pixels above the client. (While the Legend is open, weston keeps the keyboard in
# it, its owner's last child.)
menu() { click "$1" -9; }
script+="menu Values\n";   menu 126; check values-off
script+="menu Values\n";   menu 126; check values-on
script+="menu Circles\n";  menu 171; check circles-off
script+="menu Circles\n";  menu 171; check circles-on
# Preferences by the keyboard: the focus opens on Input's checked button; Tab to the Output
# group, Down twice to 4 DP (the arrows check as they go), Return for OK.
script+="menu Preferences\ndialog 115\ndialog 1\n"
import -window root "$work/before-dialog.png"
menu 68
# The modal dialog takes the keyboard once the compositor has mapped it.
dialog_shown() {
  import -window root "$work/dialog.png"
  [ "$(compare -metric AE "$work/dialog.png" "$work/before-dialog.png" null: 2>&1 || true)" != "0" ]
}
wait_for 10 dialog_shown || fail "Preferences did not open"
xdotool key Tab Down Down Return
check preferences
# An accelerator, wherever the keyboard is among the program's windows: Ctrl+X ends it.
xdotool key ctrl+x
wait_for 10 eval '! kill -0 $app 2>/dev/null' || fail "Ctrl+X did not end the program"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "Ctrl+X ended the program with status $status"
[ -f "$run/norix.cfg" ] || fail "Ctrl+X wrote no settings file"

# 2. The platform choice: both offered, none chosen: X11, at the top left, as wide as the screen.
(cd "$run" && env -u QT_QPA_PLATFORM "$program") >"$work/choice.log" 2>&1 &
app=$!
pids+=($app)
wait_for 20 eval 'wid=$(xdotool search --onlyvisible --name "^ Vernalux$" 2>/dev/null | head -n1); [ -n "$wid" ]' ||
  fail "with DISPLAY and WAYLAND_DISPLAY set the program did not run on X11"
info=$(xwininfo -id "$wid")
grep -q 'Absolute upper-left X:  0$' <<<"$info" && grep -q 'Absolute upper-left Y:  0$' <<<"$info" ||
  fail "the X11 window is not at the top left: $info"
kill -TERM "$app"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status"
echo "PASS"
