# SPDX-License-Identifier: MIT
# Helpers shared by the end-to-end scripts, scripts/screenshot.sh and
# scripts/check-fresh-install.sh.

# Waits until the command succeeds, trying again every tenth of a second for at most $1
# seconds (and once more at the end).
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# A scratch folder, $work, and the list $pids of the background processes the script starts.
# The processes end with the script; the folder goes with them unless the script has set
# $keep_work (on a failure, to leave its pictures and logs to look at).
make_scratch() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/vernalux-e2e.XXXXXX")
  pids=()
  keep_work=
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; [ -n "$keep_work" ] || rm -rf "$work"' EXIT
}

# Ends a failed run with status 1: "FAIL: " and the words given, the end of every log in $work
# (and in its folders, as out.log), and where $work is kept for a look.
fail_keeping_work() { # MESSAGE...
  trap - ERR
  keep_work=1
  echo "FAIL: $*"
  local log
  for log in "$work"/*.log "$work"/*/out.log; do
    [ -s "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
  done
  echo "(pictures and logs in $work)"
  exit 1
}

# Whether a window manager runs: the window its check property names exists (the property
# stays on the root window when the manager is gone).
wm_running() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') &&
    xwininfo -id "$check" >/dev/null 2>&1
}

# A private X server of the size given (WIDTHxHEIGHT) with openbox on it, their logs and the
# server's display number in $work, both on $pids; DISPLAY names the server. After
# make_scratch.
start_x_session() { # WIDTHxHEIGHT
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  wait_for 10 test -s "$work/display" || { echo "Xvfb did not start" >&2; return 1; }
  exec {display_fd}>&-
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox >>"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 10 wm_running || { echo "the window manager did not start" >&2; return 1; }
}

# Whether a visible window has the name (an extended regular expression); sets $wid to the
# first such window.
window_named() {
  wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$wid" ]
}
