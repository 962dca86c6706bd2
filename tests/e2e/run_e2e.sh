#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real program under Xvfb (1024 x 768) with a window manager. Its client area
# on the screen must equal the driver's picture of the same state; Ctrl+X and the frame's close
# control must each end it with status 0 and write the settings file once.
#   run_e2e.sh VERNALUX VERNALUX_SCRIPT
# Exits 77 (skipped) when a tool it needs is missing, 1 with the reason on any failure.
set -eEuo pipefail
source "$(dirname "$0")/common.sh"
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

make_scratch

fail() {
  trap - ERR
  xwininfo -root -tree 2>&1 | head -n 30 || true
  fail_keeping_work "$@"
}
# Any other command that fails ends the test with its line and the command.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# A private X server (not reset when its last client goes, as when the window manager is
# replaced between two runs of the program) and a window manager.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
start_window_manager() {
  openbox >>"$work/openbox.log" 2>&1 &
  wm=$!
  pids+=($wm)
}
start_window_manager
# A window manager runs while the window its check property names exists (the property stays
# on the root window when the manager is gone).
wm_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') &&
    xwininfo -id "$check" >/dev/null 2>&1
}
wait_for 10 wm_running || fail "the window manager did not start"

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

# The main window's outer frame on the screen, as the window manager draws it: OUTER_X,
# OUTER_Y, OUTER_WIDTH, OUTER_HEIGHT.
outer_geometry() {
  local left right top bottom
  geometry "$1"
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  OUTER_X=$((X - left))
  OUTER_Y=$((Y - top))
  OUTER_WIDTH=$((WIDTH + left + right))
  OUTER_HEIGHT=$((HEIGHT + top + bottom))
}
# Whether the outer frame's top left is at the point and the frame as wide as the screen.
outer_at() { # X Y
  framed || return 1
  outer_geometry "$wid"
  [ "$OUTER_X" -eq "$1" ] && [ "$OUTER_Y" -eq "$2" ] && [ "$OUTER_WIDTH" -eq 1024 ]
}

# The client area on the screen, the main window less the menu bar above it: CLIENT_X,
# CLIENT_Y, CLIENT_WIDTH, CLIENT_HEIGHT. The menu bar's height is taken once the window has
# its full height.
client_geometry() {
  geometry "$wid"
  CLIENT_X=$X
  CLIENT_Y=$((Y + MENU_HEIGHT))
  CLIENT_WIDTH=$WIDTH
  CLIENT_HEIGHT=$((HEIGHT - MENU_HEIGHT))
}

# The driver's picture of the state the script leads to, in FILE; sets PICTURE_WIDTH and
# PICTURE_HEIGHT.
driver_picture() { # SCRIPT FILE
  rm -f "$2"
  printf "$1" | (cd "$work" && "$driver" --png "$2" >"$work/driver.log" 2>&1) ||
    fail "the driver failed on: $1"
  [ -s "$2" ] || fail "the driver wrote no picture for: $1"
  read -r PICTURE_WIDTH PICTURE_HEIGHT < <(identify -format '%w %h\n' "$2")
}

# The main window, once the window manager has framed it.
find_main() { wid=$(xdotool search --onlyvisible --name '^ Vernalux$' 2>/dev/null | head -n1) && [ -n "$wid" ]; }
framed() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; }
taller_than() { geometry "$wid"; [ "$HEIGHT" -gt "$1" ]; }
client_shorter() { client_geometry; [ "$CLIENT_HEIGHT" -gt 0 ] && [ "$CLIENT_HEIGHT" -lt "$1" ]; }

# The client's height with the values panel, from the driver's opening picture.
driver_picture "" "$work/opening.png"
full_height=$PICTURE_HEIGHT

# Starts the program in $run and sets $wid to its main window once the window manager has
# framed it and its client area has its full height.
start_program() {
  ( cd "$run" && exec "$program" ) >"$run/out.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for 10 find_main || fail "the main window did not appear"
  wait_for 10 framed || fail "the window manager did not frame the main window"
  wait_for 10 taller_than "$full_height" ||
    fail "the main window did not take its height (it is ${WIDTH}x$HEIGHT, the client $full_height high)"
  MENU_HEIGHT=$((HEIGHT - full_height))
}

# Waits for the program to end and sets $status to its exit status.
wait_exit() {
  ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_for 10 ended || fail "the program did not end"
  status=0
  wait "$app" || status=$?
  # The program's warnings (a repaint inside a paint, a painter on a lost device) are faults.
  [ ! -s "$run/out.log" ] || fail "the program wrote: $(head -n 3 "$run/out.log")"
}

# Whether the client area on the screen shows the driver's picture (in its first columns, as
# many as the picture has).
client_matches() { # DRIVER_PNG NAME
  local height
  height=$(identify -format '%h' "$1")
  client_geometry
  import -window root "$work/$2-screen.png"
  convert "$work/$2-screen.png" -crop "${PICTURE_WIDTH}x$height+$CLIENT_X+$CLIENT_Y" +repage "$work/$2-client.png"
  DIFFERING=$(compare -metric AE "$work/$2-client.png" "$1" null: 2>&1 || true)
  [ "$DIFFERING" = "0" ]
}

# Waits until the screen shows the driver's picture; fails with the last difference.
expect_picture() { # DRIVER_PNG NAME
  if ! wait_for 10 client_matches "$1" "$2"; then
    fail "after $2 the ${CLIENT_WIDTH}x$CLIENT_HEIGHT client area differs from the driver's ${PICTURE_WIDTH}x$PICTURE_HEIGHT picture in $DIFFERING pixels"
  fi
}

legend_closed() { [ "$(count_windows '^Legend$')" -eq 0 ]; }
# The Legend's frame stands where its template puts it, 200 dialog units (300 pixels) right
# of the main window's client area's top left.
legend_in_place() {
  local legend
  legend=$(xdotool search --onlyvisible --name '^Legend$' 2>/dev/null | head -n1)
  [ -n "$legend" ] || return 1
  client_geometry
  outer_geometry "$legend"
  [ "$OUTER_X" -eq $((CLIENT_X + 300)) ] && [ "$OUTER_Y" -eq "$CLIENT_Y" ]
}

# 1. The opening picture, and Ctrl+X.
run="$work/first"
mkdir -p "$run"
start_program
legend_open() { [ "$(count_windows '^Legend$')" -eq 1 ]; }
wait_for 10 legend_open || fail "expected one Legend window, found $(count_windows '^Legend$')"
legend_in_place || fail "the Legend's frame is at $OUTER_X,$OUTER_Y, the client at $CLIENT_X,$CLIENT_Y"
# The Legend lies over the rule; closing it shows what lies beneath.
wmctrl -c Legend
wait_for 10 legend_closed || fail "the Legend did not close"
expect_picture "$work/opening.png" opening
# The outer frame is exactly as wide as the screen, whatever the window manager draws; the
# client's columns beyond the driver's picture are the rule's grey.
geometry "$wid"
read -r left right _ < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
[ $((WIDTH + left + right)) -eq 1024 ] || fail "outer width $((WIDTH + left + right)), client $WIDTH"
if [ "$CLIENT_WIDTH" -gt "$PICTURE_WIDTH" ]; then
  convert "$work/opening-screen.png" -crop "$((CLIENT_WIDTH - PICTURE_WIDTH))x$CLIENT_HEIGHT+$((CLIENT_X + PICTURE_WIDTH))+$CLIENT_Y" +repage "$work/screen-extra.png"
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
wait_for 5 client_shorter "$full_height" || fail "Values did not shorten the window"
wmctrl -c ' Vernalux'
wait_exit
[ "$status" -eq 0 ] || fail "closing ended the program with status $status"
got=$(settings_bytes "$run/norix.cfg")
want="00 01 00 00 00 01 00 00 01 00 00 01 00 00 01 00 00 00 00 00 00 00 00"
[ "$got" = "$want" ] || fail "settings after closing: $got"

# After each step the screen comes to show what the driver shows after the same script.
check() { # NAME
  driver_picture "$script" "$work/$1-driver.png"
  xdotool mousemove 1023 767
  expect_picture "$work/$1-driver.png" "$1"
}

click() { # X Y [BUTTON]: client coordinates
  client_geometry
  xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) click "${3:-1}"
}

drag() { # X0 Y0 X1 Y1 X2 Y2: client points; press at the first, move over the second, let go at the third
  client_geometry
  xdotool mousemove $((CLIENT_X + $1)) $((CLIENT_Y + $2)) mousedown 1 \
    mousemove $((CLIENT_X + $3)) $((CLIENT_Y + $4)) \
    mousemove $((CLIENT_X + $5)) $((CLIENT_Y + $6)) mouseup 1
}

# 3. The mouse, drags, the keys, the view commands and Preferences, each step against the
# driver.
run="$work/steps"
mkdir -p "$run"
start_program
# The rule's keys work without a click while the Legend of the start is open, and again after
# Shift+L has opened another; then the Legends are closed to see the client.
legends_open() { [ "$(count_windows '^Legend$')" -eq "$1" ]; }
wait_for 10 legends_open 1 || fail "expected the Legend of the start"
xdotool key End
xdotool key shift+l
wait_for 10 legends_open 2 || fail "Shift+L did not open a second Legend"
xdotool key Left
close_legends() { wmctrl -c Legend; legend_closed; }
wait_for 10 close_legends || fail "the Legends did not close"
script="key End\nkey Shift+L\nkey Left\n"
check keys-with-legends
script+="left 315 30\n";   click 315 30;   check stock
script+="left 490 80\n";   click 490 80;   check strip-band
script+="double 600 30\n"; client_geometry
xdotool mousemove $((CLIENT_X + 600)) $((CLIENT_Y + 30)) click --repeat 2 --delay 60 1
check double
script+="right 700 30\n";  click 700 30 3; check right
script+="right 100 90\n";  click 100 90 3; check right-band
script+="drag 300 30 412 30\n"; drag 300 30 350 200 412 30; check drag-strip
script+="drag 100 80 700 90\n"; drag 100 80 600 80 700 90; check drag-cursor
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
script+="key Right\nkey Right\nkey Shift+Right\nkey Ctrl+Left\n"
xdotool key --clearmodifiers Right Right shift+Right ctrl+Left; check keys
xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
script+="menu Circles\n";  xdotool key --clearmodifiers alt+c; check circles-off
script+="menu Values\n";   xdotool key --clearmodifiers alt+v; check values-off
script+="menu Values\n";   xdotool key --clearmodifiers alt+v; check values-on
script+="menu Circles\n";  xdotool key --clearmodifiers alt+c; check circles-on
# Preferences by the keyboard: the focus opens on Input's checked button; Tab to the Output
# group, Down twice to 4 DP (the arrows check as they go), Return for OK.
script+="menu Preferences\ndialog 115\ndialog 1\n"
xdotool key --clearmodifiers alt+p
preferences_open() { [ "$(count_windows '^Preferences$')" -ge 1 ]; }
wait_for 10 preferences_open || fail "Preferences did not open"
dialog=$(xdotool search --onlyvisible --name '^Preferences$' | head -n1)
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
xdotool key Tab Down Down Return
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
  wait_for 5 client_shorter "$full_height" || fail "Values did not shorten the window"
  kill -"$signal" "$app"
  wait_exit
  [ "$status" -eq 0 ] || fail "SIG$signal ended the program with status $status"
  got=$(settings_bytes "$run/norix.cfg")
  want="00 01 00 00 00 01 00 00 01 00 00 01 00 00 01 00 00 00 00 00 00 00 00"
  [ "$got" = "$want" ] || fail "settings after SIG$signal: $got"
done
# 5. A window manager that goes, and one that comes while the program runs: the client is
# fitted each time to the frame the window has now, the outer frame as wide as the screen,
# and the rule repainted across it.
run="$work/late-window-manager"
mkdir -p "$run"
start_program
client_width_is() { client_geometry; [ "$CLIENT_WIDTH" -eq "$1" ]; }
kill "$wm"
wait "$wm" 2>/dev/null || true
wait_for 10 client_width_is 1024 || fail "without a window manager the client is $CLIENT_WIDTH wide"
start_window_manager
wait_for 10 wm_running || fail "the window manager did not start again"
outer_is_the_screen() {
  framed || return 1
  geometry "$wid"
  read -r left right _ < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  [ $((WIDTH + left + right)) -eq 1024 ]
}
wait_for 10 outer_is_the_screen || fail "framed again, the client is $WIDTH wide"
wmctrl -c Legend
wait_for 10 legend_closed || fail "the Legend did not close"
expect_picture "$work/opening.png" late-window-manager
xdotool key --clearmodifiers ctrl+x
wait_exit
[ "$status" -eq 0 ] || fail "Ctrl+X after the window manager came back ended with status $status"

# 6. A window moved through the window manager stays where it was put when the rule is next
# painted, and that place is stored.
run="$work/moved"
mkdir -p "$run"
start_program
wmctrl -r ' Vernalux' -e 1,0,100,-1,-1
wait_for 10 outer_at 0 100 || fail "the window was not moved (its frame is at $OUTER_X,$OUTER_Y)"
click 315 30
sleep 0.2
outer_at 0 100 || fail "a click moved the window to $OUTER_X,$OUTER_Y, ${OUTER_WIDTH} wide"
kill -TERM "$app"
wait_exit
got=$(settings_bytes "$run/norix.cfg")
[ "${got:57}" = "64 00 00 00" ] || fail "the moved window's top was stored as ${got:57}"

# 7. At a fractional scale factor too, the outer frame stands at the screen's top left and is
# exactly the screen's width: its place and size are the device pixels', not a rounding of
# logical ones.
for factor in 1.25 1.5 2 3; do
  run="$work/scale-$factor"
  mkdir -p "$run"
  ( cd "$run" && QT_SCALE_FACTOR=$factor exec "$program" ) >"$run/out.log" 2>&1 &
  app=$!
  pids+=($app)
  wait_for 10 find_main || fail "at scale $factor the main window did not appear"
  wait_for 10 taller_than 200 || fail "at scale $factor the main window did not take its height"
  wait_for 5 outer_at 0 0 ||
    fail "at scale $factor the outer frame is ${OUTER_WIDTH}x$OUTER_HEIGHT at $OUTER_X,$OUTER_Y"
  kill -TERM "$app"
  wait_exit
  [ "$status" -eq 0 ] || fail "at scale $factor SIGTERM ended the program with status $status"
done

# 8. A window manager still busy starting when the program maps its window (as a session's
# autostart starts them together) takes the window over late. Its frame must still stand at
# the stored place, not leave the client where it was and the caption above it. Openbox
# announces itself and then reads its menu: a menu file that is a pipe holds it there until
# the program's window exists.
run="$work/late-window-manager-start"
mkdir -p "$run"
printf '\x00\x01\x00\x00\x00\x01\x00\x00\x01\x00\x00\x01\x00\x01\x01\x00\x00\x00\x00\x25\x00\x00\x00' >"$run/norix.cfg"
mkfifo "$work/menu.pipe"
printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
  "<openbox_config xmlns=\"http://openbox.org/3.4/rc\"><menu><file>$work/menu.pipe</file></menu></openbox_config>" \
  >"$work/held-rc.xml"
kill "$wm"
wait "$wm" 2>/dev/null || true
openbox --config-file "$work/held-rc.xml" >>"$work/openbox.log" 2>&1 &
wm=$!
pids+=($wm)
wait_for 10 wm_running || fail "the held window manager did not announce itself"
( cd "$run" && exec "$program" ) >"$run/out.log" 2>&1 &
app=$!
pids+=($app)
window_made() { xdotool search --name '^ Vernalux$' >/dev/null 2>&1; }
wait_for 10 window_made || fail "the program made no window"
timeout 10 bash -c "echo '<openbox_menu/>' >'$work/menu.pipe'" ||
  fail "the window manager did not wait for its menu"
wait_for 10 find_main || fail "the late window manager did not show the main window"
wait_for 10 taller_than "$full_height" || fail "the main window did not take its height"
wait_for 5 outer_at 0 37 ||
  fail "taken over late, the outer frame is at $OUTER_X,$OUTER_Y (the client at $X,$Y), not at 0,37"
[ $((OUTER_Y + OUTER_HEIGHT)) -le 768 ] || fail "the window reaches below the screen"
kill -TERM "$app"
wait_exit
[ "$status" -eq 0 ] || fail "after a late window manager SIGTERM ended with status $status"

echo "PASS"
