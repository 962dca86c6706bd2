# SPDX-License-Identifier: MIT
# The Wine sessions the Windows build is tested in, sourced by the scripts that test it: a
# fresh Wine prefix in the build folder, and sessions on it of a private X server (Xvfb) of a
# given size and DPI, with or without a window manager, and a Wine server kept running while
# the session lasts, so that each program started in it starts in a fraction of a second.
#
#   wine_environment PREFIX          the environment every Wine command here runs in
#   wine_new_prefix PREFIX           makes the prefix anew (about ten seconds)
#   wine_session_start WxH DPI wm|nowm LOGDIR
#                                    starts a session; DISPLAY names its X server
#   wine_session_end                 ends it and every program still running in it
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/common.sh" # wait_for, wm_running

# Wine without its messages, without the .NET and browser engines it would offer to install,
# and without the menu builder, which would write shortcuts and file types for the desktop of
# the user running the tests.
wine_environment() { # PREFIX
  export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset WINESERVER WINELOADER
}

# A new prefix, made without a display, with Wine's own fonts in its Fonts folder: "MS Sans
# Serif" is then the bitmap face whose 8 points give the dialog base units 6 x 13 that the
# templates are laid out in.
wine_new_prefix() { # PREFIX
  wine_environment "$1"
  wineserver -k 2>/dev/null || true
  rm -rf "$1"
  mkdir -p "$1"
  DISPLAY= wineboot -i >/dev/null 2>&1
  wineserver -w
  cp /usr/share/wine/fonts/* "$1/drive_c/windows/Fonts/"
}

wine_session_pids=()

# Starts the X server and the Wine server. DPI 96 is a device pixel ratio of 1, 144 one of
# 1.5. With "nowm" Wine draws the windows' frames itself (Managed=N), as Windows does.
wine_session_start() { # WIDTHxHEIGHT DPI wm|nowm LOGDIR
  local size=$1 dpi=$2 manager=$3 logs=$4 display_file
  mkdir -p "$logs"
  display_file=$(mktemp "$logs/display.XXXXXX")
  exec {wine_display_fd}>"$display_file"
  Xvfb -displayfd "$wine_display_fd" -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp \
    >"$logs/xvfb.log" 2>&1 &
  wine_session_pids+=($!)
  exec {wine_display_fd}>&-
  wait_for 10 test -s "$display_file" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"

  local managed=Y
  [ "$manager" = wm ] || managed=N
  cat >"$logs/session.reg" <<EOF
REGEDIT4

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$dpi")

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="$managed"
"Decorated"="Y"
EOF
  # A browser for web pages (WINE_BROWSER, a program of the machine, when given): .html files
  # open in it, as they do on Windows with a browser installed. (The prefix is made without
  # Wine's own browser engine, which would register them.)
  if [ -n "${WINE_BROWSER:-}" ]; then
    cat >>"$logs/session.reg" <<EOF

[HKEY_CLASSES_ROOT\\.html]
@="htmlfile"

[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]
"Browsers"="$WINE_BROWSER"
EOF
  fi
  wineserver -p
  wine regedit /S "$(winepath -w "$logs/session.reg")" >/dev/null 2>&1

  if [ "$manager" = wm ]; then
    openbox >"$logs/openbox.log" 2>&1 &
    wine_session_pids+=($!)
    wait_for 10 wm_running || { echo "the window manager did not start" >&2; return 1; }
  fi
}

wine_session_end() {
  wineserver -k 2>/dev/null || true
  for pid in "${wine_session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${wine_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  wine_session_pids=()
}

# The file of the first page handed to the browser, as the browser noted it in FILE (a file://
# address, its bytes %-escaped).
wine_browser_file() { # FILE
  local url
  url=$(head -n1 "$1")
  url=${url#file://}
  printf '%b\n' "${url//%/\\x}"
}
