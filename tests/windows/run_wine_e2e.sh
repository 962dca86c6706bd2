#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end under Wine: the real vernalux.exe in a Wine session (wine_session.sh) on a screen
# of the size, DPI and window manager given. After every step of a script of clicks and keys (a
# click on the stock, one in the strip band, a double and a right click, a drag, Escape, End and
# Alt+V in a Legend, Alt+V, Preferences with output 4 DP and OK, a click while About is open)
# the client area on the screen is the desktop driver's picture of the same script on that
# screen: no pixel differs outside the values panel, which Windows draws in its dialog font,
# and the other windows that stand over the rule (the Legends, About); the panel shows the
# driver's reading texts, and Ctrl+C puts them on the clipboard. F1 hands the help book, with
# its pictures beside it, to the browser; Ctrl+X ends the program with status 0 and the driver's
# settings file. The end of the Windows session saves the settings of a program started anew,
# and so does its close control (Alt+F4).
#   run_wine_e2e.sh BUILD_DIR DRIVER WIDTHxHEIGHT DPI wm|nowm
# BUILD_DIR is the Windows build (vernalux.exe, help/, tests/windows/window_texts.exe); the
# session runs on the prefix WINEPREFIX names (wine_new_prefix makes it). DPI 96 is a device
# pixel ratio of 1, 144 one of 1.5; the driver draws the same logical screen at that ratio.
set -eEuo pipefail
here=$(dirname "$0")
source "$here/wine_session.sh"
[ -n "${E2E_TRACE:-}" ] && set -x
build=$(realpath "$1")
driver=$(realpath "$2")
screen=$3 dpi=$4 manager=$5
for tool in Xvfb xdotool xwininfo xprop import convert compare identify od cmp wine wineserver; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing $tool"; exit 77; }
done
[ "$manager" = nowm ] || command -v openbox >/dev/null || { echo "SKIP: missing openbox"; exit 77; }
program=$build/vernalux.exe
texts=$build/tests/windows/window_texts.exe
wine_environment "$WINEPREFIX"

make_scratch
trap 'wine_session_end; [ -n "$keep_work" ] || rm -rf "$work"' EXIT
name="$screen at $dpi DPI, $manager"
fail() { fail_keeping_work "($name) $*"; }
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# The logical screen the program lays the rule out on, and the driver's screen.
ratio=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
width=${screen%x*} height=${screen#*x}
logical=$(awk -v w="$width" -v h="$height" -v r="$ratio" 'BEGIN { printf "%dx%d", w / r, h / r }')

# The browser the help book is handed to: it notes what it is given.
cat >"$work/browser" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$work/browser.txt"
EOF
chmod +x "$work/browser"
export WINE_BROWSER=$work/browser
wine_session_start "$screen" "$dpi" "$manager" "$work" || fail "the session did not start"

# What the program's windows show, from window_texts.exe; sets CLIENT_X, CLIENT_Y, CLIENT_W and
# CLIENT_H (the main window's client area on the screen, device pixels) and PANEL (the values
# panel's rectangle in client coordinates, or empty).
read_windows() {
  wine "$texts" >"$work/windows.txt" 2>/dev/null || return 1
  local line
  line=$(grep -P '^window\t Vernalux\t' "$work/windows.txt") || return 1
  read -r CLIENT_X CLIENT_Y right bottom < <(cut -f4 <<<"$line")
  CLIENT_W=$((right - CLIENT_X)) CLIENT_H=$((bottom - CLIENT_Y))
  PANEL=$(awk -F'\t' -v x="$CLIENT_X" -v y="$CLIENT_Y" '$1 == "panel" {
    split($2, r, " "); print r[1] - x, r[2] - y, r[3] - x - 1, r[4] - y - 1 }' "$work/windows.txt")
}

# The reading texts of the panel's lines (window_texts.exe) or the driver's report, sorted:
# LABEL<TAB>TEXT, each label ending in " =".
readings() { awk -F'\t' 'NF == 2 && $1 ~ / =$/' "$1" | sort; }

# The rectangles the program's other windows (the reference windows, a message box) cover on
# the screen, frames included, in client coordinates: X0 Y0 X1 Y1 (last pixels), one line each.
# The main window is the one as wide as the client area.
other_windows() {
  local id info x y w h extents left right top bottom
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    w=$(awk '/Width:/ {print $NF}' <<<"$info")
    [ "$w" -lt "$CLIENT_W" ] || continue
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    h=$(awk '/Height:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= //; s/,/ /g') || true
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left - CLIENT_X)) $((y - top - CLIENT_Y)) $((x + w + right - 1 - CLIENT_X)) $((y + h + bottom - 1 - CLIENT_Y))"
  done
}

# The driver's picture and report of the state the script leads to, on the same screen.
driver_run() { # SCRIPT NAME
  mkdir -p "$work/driver"
  rm -f "$work/driver/norix.cfg"
  printf "$1" | (cd "$work/driver" && "$driver" --screen "$logical" --scale "$ratio" \
    --png "$work/$2-driver.png" --report "$work/$2-report.txt" >"$work/driver.log" 2>&1) ||
    fail "the driver failed on: $1"
}

# Whether the client area on the screen shows the driver's picture: the same pixels in the
# picture's columns outside the masked rectangles, and at the start the rule's grey in any
# column beyond (a client wider than the driver's, inside a narrower frame, shows more of the
# rule there: the strip, once moved).
client_matches() { # NAME
  read_windows || return 1
  local picture=$work/$1-driver.png pw ph masks=() rect
  read -r pw ph < <(identify -format '%w %h\n' "$picture")
  [ "$CLIENT_H" -eq "$ph" ] && [ "$CLIENT_W" -ge "$pw" ] || { DIFFERING="size ${CLIENT_W}x$CLIENT_H"; return 1; }
  import -window root "$work/$1-screen.png"
  [ -n "$PANEL" ] && masks+=(-draw "rectangle $PANEL")
  while read -r rect; do [ -n "$rect" ] && masks+=(-draw "rectangle $rect"); done < <(other_windows)
  convert "$work/$1-screen.png" -crop "${pw}x$ph+$CLIENT_X+$CLIENT_Y" +repage \
    -fill magenta "${masks[@]}" "$work/$1-client.png"
  convert "$picture" -fill magenta "${masks[@]}" "$work/$1-expected.png"
  DIFFERING=$(compare -metric AE "$work/$1-client.png" "$work/$1-expected.png" null: 2>&1 || true)
  [ "$DIFFERING" = 0 ] || return 1
  if [ "$1" = start ] && [ "$CLIENT_W" -gt "$pw" ]; then
    convert "$work/$1-screen.png" -crop "$((CLIENT_W - pw))x$ph+$((CLIENT_X + pw))+$CLIENT_Y" \
      +repage "$work/$1-extra.png"
    [ "$(convert "$work/$1-extra.png" -unique-colors \
      -format '%w %[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:)" = \
      "1 192 192 192" ] || { DIFFERING="the columns beyond the picture"; return 1; }
  fi
}

# After a step: the screen comes to show the driver's picture of the script so far, and the
# panel (when it shows) the driver's readings.
script=""
check() { # NAME
  driver_run "$script" "$1"
  xdotool mousemove "$((width - 1))" "$((height - 1))"
  wait_for 10 client_matches "$1" ||
    fail "after $1 the client area differs from the driver's picture: $DIFFERING"
  if [ -n "$PANEL" ]; then
    readings "$work/$1-report.txt" >"$work/$1-readings.txt"
    readings "$work/windows.txt" | diff "$work/$1-readings.txt" - >"$work/$1-readings.diff" ||
      fail "after $1 the panel's texts differ from the driver's: $(cat "$work/$1-readings.diff")"
  fi
}

# A point of the client area (logical pixels) on the screen: the middle of its device pixels.
screen_x() { awk -v c="$CLIENT_X" -v v="$1" -v r="$ratio" 'BEGIN { print int(c + v * r + r / 2) }'; }
screen_y() { awk -v c="$CLIENT_Y" -v v="$1" -v r="$ratio" 'BEGIN { print int(c + v * r + r / 2) }'; }
click() { # X Y [BUTTON [REPEAT]]
  read_windows
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click --repeat "${4:-1}" --delay 60 "${3:-1}"
}
# Presses the left button at the first client point, moves over the second and lets go at the
# third.
drag() { # X0 Y0 X1 Y1 X2 Y2
  read_windows
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" mousedown 1 \
    mousemove "$(screen_x "$3")" "$(screen_y "$4")" \
    mousemove "$(screen_x "$5")" "$(screen_y "$6")" mouseup 1
}
# Gives the keyboard to the window with the title (an extended regular expression): the window
# manager makes it the active window; without one, the X server's focus is put on it.
keyboard_to() { # TITLE
  local wid
  wid=$(xdotool search --onlyvisible --name "$1" | head -n1)
  if [ "$manager" = wm ]; then
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  else
    xdotool windowfocus --sync "$wid" >/dev/null 2>&1 || true
  fi
}
# Keys for the main window.
keys() {
  keyboard_to '^ Vernalux$'
  xdotool key --clearmodifiers "$@"
}
# Clicks the middle of a dialog's control, named by the dialog's title and the control's id.
click_control() { # TITLE ID
  local rect
  rect=$(awk -F'\t' -v t="$1" -v id="$2" '$1 == "control" && $2 == t && $3 == id { print $5 }' \
    "$work/windows.txt")
  [ -n "$rect" ] || fail "no control $2 in $1"
  read -r l t r b <<<"$rect"
  xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
}
# Clicks the middle of a dialog's client area, named by its title (which makes it the active
# window), and gives it the keyboard.
click_dialog() { # TITLE
  read_windows
  local rect
  rect=$(awk -F'\t' -v t="$1" '$1 == "dialog" && $2 == t { print $4 }' "$work/windows.txt")
  [ -n "$rect" ] || fail "no dialog $1"
  read -r l t r b <<<"$rect"
  xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
  keyboard_to "^$1\$"
}
dialog_open() { read_windows && grep -qP "^dialog\t$1\t" "$work/windows.txt"; }

# Starts the program in $run, without a settings file, and waits for its window.
run=$work/run
mkdir -p "$run"
main_shown() { read_windows && [ -n "$PANEL" ]; }
start_program() {
  rm -f "$run/norix.cfg"
  (cd "$run" && exec wine "$program") >"$work/program.log" 2>&1 &
  app=$!
  wait_for 20 main_shown || fail "the main window did not show its values panel"
}
# Waits for the program to end; with a status expected, checks it.
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_end() { # HOW [STATUS]
  wait_for 10 ended || fail "$1 did not end the program"
  status=0
  wait "$app" || status=$?
  [ -z "${2:-}" ] || [ "$status" -eq "$2" ] || fail "$1 ended the program with status $status"
}
# Whether the program left the settings file that the driver leaves after the script.
settings_as_driver() { # SCRIPT HOW
  driver_run "$1" settings
  cmp -s "$run/norix.cfg" "$work/driver/norix.cfg" ||
    fail "after $2 the settings file is $(od -An -tx1 "$run/norix.cfg" 2>&1 || true), the driver's $(od -An -tx1 "$work/driver/norix.cfg")"
}

start_program
check start
script+="left 200 30\n";   click 200 30;       check stock
script+="left 490 80\n";   click 490 80;       check strip-band
script+="double 600 30\n"; click 600 30 1 2;   check double
script+="right 700 30\n";  click 700 30 3;     check right
script+="drag 450 30 560 30\n"; drag 450 30 500 200 560 30; check drag
# In a reference window, Escape closes it, and every other key is the main window's: the rule's
# keys, the accelerators and the menu bar's Alt letters. (A key that moves the rule paints it,
# which gives the keyboard back to the main window: each key here goes to a Legend just opened
# and clicked.)
legend_count() { read_windows && grep -cP '^dialog\tLegend\t' "$work/windows.txt" || true; }
legends() { [ "$(legend_count)" -eq "$1" ]; }
click_dialog Legend
xdotool key Escape
wait_for 10 legends 0 || fail "Escape did not close the Legend"
check legend-closed
keys shift+l
wait_for 10 legends 1 || fail "Shift+L did not open a Legend"
click_dialog Legend
script+="key End\n";      xdotool key End;    check legend-keys
keys shift+l
wait_for 10 legends 2 || fail "Shift+L did not open a second Legend"
click_dialog Legend
script+="menu Values\n";   xdotool key alt+v;  check values-off
# (Alt's release after a letter that was taken opens no menu: the keys are the rule's again.)
grep -qP '^foreground\t[^\t]*\t$' "$work/windows.txt" || fail "after Alt+V a menu has the keys"
script+="menu Values\n";   keys alt+v;         check values-on
script+="menu Preferences\ndialog 115\ndialog 1\n"
keys alt+p
wait_for 10 dialog_open Preferences || fail "Preferences did not open"
click_control Preferences 115
click_control Preferences 1
check preferences

# Ctrl+C: the readings on the clipboard as Unicode text, as the driver puts them there.
script+="key Ctrl+C\nclipboard\n"
keys ctrl+c
driver_run "$script" copy
copied() {
  read_windows && grep '^Clipboard' "$work/windows.txt" >"$work/copy-clipboard.txt" &&
    grep '^Clipboard' "$work/copy-report.txt" | cmp -s - "$work/copy-clipboard.txt"
}
wait_for 10 copied || fail "Ctrl+C put on the clipboard: $(cat "$work/copy-clipboard.txt")"

# About: a message box over the main window, which takes no input while it is open; Return
# closes it.
keys alt+h a
wait_for 10 dialog_open ' Vernalux' || fail "About did not open"
grep -qP '^control\t Vernalux\t[0-9]+\tVersion 1\.0 ' "$work/windows.txt" ||
  fail "About does not say the version: $(grep -P '^control\t Vernalux' "$work/windows.txt")"
click 500 30
check about
xdotool key Return
about_closed() { ! dialog_open ' Vernalux'; }
wait_for 10 about_closed || fail "Return did not close About"

# The help book goes to the browser with its pictures beside it.
keys F1
wait_for 10 test -s "$work/browser.txt" || fail "F1 handed nothing to the browser"
book=$(wine_browser_file "$work/browser.txt")
[ "$book" -ef "$build/help/NORIX_E.html" ] || fail "F1 handed the browser $(cat "$work/browser.txt")"
for picture in $(grep -o 'src="pictures/[^"]*"' "$book" | sed 's/src="//; s/"$//'); do
  [ -s "$(dirname "$book")/$picture" ] || fail "the help book's picture $picture is missing"
done

# Ctrl+X: status 0 and the driver's settings file.
script+="key Ctrl+X\n"
keys ctrl+x
wait_end Ctrl+X 0
settings_as_driver "$script" Ctrl+X

# The end of the session (log off, shut down) saves the settings as they are: Values off.
start_program
keys alt+v
values_off() { read_windows && [ -z "$PANEL" ]; }
wait_for 10 values_off || fail "Alt+V did not hide the values panel"
wine wineboot --end-session >/dev/null 2>&1
wait_end "the end of the session"
settings_as_driver "menu Values\nkey Ctrl+X\n" "the end of the session"

# The close control (Alt+F4): status 0 and the settings file, as the driver's close leaves it.
start_program
keys alt+F4
wait_end Alt+F4 0
settings_as_driver "close\n" Alt+F4
echo "PASS ($name)"
