#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's first picture and the software centres' screenshot, docs/vernalux.png: the real
# program as a user first meets it, on a 1024 x 768 X server (Xvfb) with a window manager
# (openbox), the whole screen: the title bar, the menu bar, the rule, the values panel and the
# Legend where it opens. The rule is set with the real mouse (xdotool) by the left clicks of
# docs/vernalux.vxs, in client coordinates. Needs a build in build/ (scripts/setup.sh) and
# installs the X tools it needs.
#   scripts/screenshot.sh [PICTURE]     (default docs/vernalux.png)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/common.sh
out=$(realpath -m "${1:-docs/vernalux.png}")
program=$PWD/build/vernalux
driver=$PWD/build/vernalux-script
clicks=$PWD/docs/vernalux.vxs
for p in "$program" "$driver"; do
  [ -x "$p" ] || { echo "screenshot: $p is missing: run scripts/setup.sh first" >&2; exit 1; }
done
scripts/install-missing.sh xvfb openbox xdotool imagemagick x11-utils x11-xserver-utils

# The program on the X server started here, at scale 1, whatever the calling environment chose.
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

make_scratch
start_x_session 1024x768
# A plain desktop behind the windows.
xsetroot -solid '#4a6a86'

# The client area's height with the values panel, as the driver draws it.
(cd "$work" && "$driver" --png "$work/client.png" </dev/null >/dev/null)
client_height=$(identify -format '%h' "$work/client.png")

mkdir "$work/run" # no settings file: the program as it first starts
(cd "$work/run" && exec "$program") >"$work/program.log" 2>&1 &
pids+=($!)
main_window_ready() { # framed, with its full height
  window_named '^ Vernalux$' && xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = &&
    [ "$(xwininfo -id "$wid" | awk '/Height:/ {print $NF}')" -gt "$client_height" ]
}
wait_for 10 main_window_ready ||
  { cat "$work/program.log"; echo "screenshot: no main window" >&2; exit 1; }
main=$wid
wait_for 10 window_named '^Legend$' || { echo "screenshot: the Legend did not open" >&2; exit 1; }

# The client area lies under the menu bar, at the bottom of the main window.
info=$(xwininfo -id "$main")
left=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
top=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
height=$(awk '/Height:/ {print $NF}' <<<"$info")
client_top=$((top + height - client_height))
while read -r word x y _; do
  case "$word" in
    left) xdotool mousemove $((left + x)) $((client_top + y)) click 1 ;;
    '#*' | '') ;;
    *) echo "screenshot: $clicks: only left clicks are made here, not \"$word\"" >&2; exit 1 ;;
  esac
done < <(grep -v '^#' "$clicks")
xdotool mousemove 1023 767

# The screen once it has settled: two pictures a moment apart alike.
settled() {
  import -window root "$work/screen.png"
  sleep 0.3
  import -window root "$work/again.png"
  [ "$(compare -metric AE "$work/screen.png" "$work/again.png" null: 2>&1 || true)" = 0 ]
}
wait_for 10 settled || { echo "screenshot: the screen does not settle" >&2; exit 1; }
convert "$work/screen.png" -strip "PNG24:$out"
echo "Wrote $out ($(identify -format '%w x %h' "$out"))"
