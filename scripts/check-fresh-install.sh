#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries the package as a new user would, on a fresh Debian root (made, for example, by
# debootstrap; it needs apt and a configured mirror): installs dist/vernalux_*.deb there with
# apt-get, which must pull in everything the program needs, starts vernalux under Xvfb with a
# small window manager, opens the help book with F1, ends the program with Ctrl+X, starts it
# again the way the desktop entry does and checks where the settings file went, shows the
# man page, and asks the program for its version and usage. Run as root, after
# scripts/package.sh:
#   scripts/check-fresh-install.sh ROOT [PACKAGE.deb]
set -euo pipefail
root=$(realpath "${1:?usage: check-fresh-install.sh ROOT [PACKAGE.deb]}")
cd "$(dirname "$0")/.."
deb=${2:-$(ls dist/vernalux_*_"$(dpkg --print-architecture)".deb | head -n1)}
[ -x "$root/usr/bin/apt-get" ] || { echo "$root is not a Debian root"; exit 1; }
for m in proc dev dev/pts; do
  mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"
done
cp "$deb" "$root/tmp/"
cp tests/e2e/common.sh "$root/tmp/vernalux-e2e-common.sh"
deb_name=$(basename "$deb")

chroot "$root" /bin/bash -s "$deb_name" <<'IN_ROOT'
set -euo pipefail
deb=/tmp/$1
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 HOME=/root
echo "## apt-get install ./$1"
apt-get update -q >/dev/null
(cd /tmp && apt-get install -y -q "./$1") >/tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
grep -E '^[0-9]+ upgraded|^Setting up vernalux' /tmp/apt.log
echo "## the tools of this check: Xvfb, a window manager, xdotool, man"
apt-get install -y -q --no-install-recommends xvfb openbox xdotool x11-utils man-db >/dev/null

source /tmp/vernalux-e2e-common.sh
fail() { echo "FAIL: $*"; xwininfo -root -tree 2>/dev/null | grep '"' | head -n 20; exit 1; }

make_scratch
start_x_session 1024x768 || fail "no X session"
sleep 1

# Runs COMMAND in DIR, opens the help with F1, then ends the program with Ctrl+X.
run_once() { # DIR COMMAND...
  local dir=$1; shift
  mkdir -p "$dir"
  (cd "$dir" && exec "$@") >/tmp/vernalux.log 2>&1 &
  local app=$!
  wait_for 30 window_named '^ Vernalux$' || { cat /tmp/vernalux.log; fail "the main window did not appear"; }
  echo "main window: $(xprop -id "$wid" WM_CLASS)"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  xdotool key F1
  wait_for 30 window_named '^Vernalux Help$' || fail "F1 did not open the help book"
  echo "help viewer: \"$(xdotool getwindowname "$wid")\", $(xwininfo -id "$wid" | awk '/Width:|Height:/ {printf "%s ", $NF}')pixels"
  wait_for 30 window_named '^ Vernalux$'
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  xdotool key ctrl+x
  ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_for 10 ended || fail "Ctrl+X did not end the program"
  wait "$app" || fail "the program ended with status $?"
}

echo "## vernalux from a terminal in /tmp/terminal"
run_once /tmp/terminal vernalux
ls -l /tmp/terminal/norix.cfg

echo "## vernalux as the desktop entry starts it"
exec_line=$(sed -n 's/^Exec=//p' "$(dpkg -L vernalux | grep '^/usr/share/applications/.*\.desktop$')")
echo "Exec=$exec_line"
rm -rf /root/.config/vernalux
run_once /root $exec_line
ls -l /root/.config/vernalux/norix.cfg
[ ! -e /root/norix.cfg ] || fail "the desktop entry left norix.cfg in the home folder"

echo "## man vernalux"
MANWIDTH=80 man vernalux >/tmp/man.txt 2>&1 || { cat /tmp/man.txt; fail "man vernalux failed"; }
head -n 12 /tmp/man.txt
grep -q 'vernalux - a slide rule drawn to scale' /tmp/man.txt || fail "man vernalux shows another page"

echo "## vernalux --version and --help, without a display"
(unset DISPLAY; vernalux --version && vernalux --help | head -n 1) || fail "vernalux --version or --help failed"
echo "## the fresh root runs Vernalux"
IN_ROOT
