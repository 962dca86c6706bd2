#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows packages under Wine, in a session of their own (wine_session.sh) on the prefix
# WINEPREFIX names. The installer, run silently (/S), puts the program, its help book and the
# licences into Program Files, registers its uninstaller and makes a Start-menu shortcut; the
# program started through the shortcut runs in %APPDATA%\Vernalux and keeps its settings there,
# and F1 opens the installed book. The uninstaller, run silently, leaves nothing behind: the
# prefix's files (outside the Windows folder) and registry are as before the installation, once
# Wine has done what Windows does at the next start (remove the uninstaller's own copy). The
# zip holds the program and its book in a folder Vernalux\, and the program runs from there.
# The program imports only DLLs of Windows itself.
#   check_installer.sh DIST BUILD_DIR
set -eEuo pipefail
here=$(dirname "$0")
source "$here/wine_session.sh"
[ -n "${E2E_TRACE:-}" ] && set -x
dist=$(realpath "$1")
build=$(realpath "$2")
version=$(sed -n 's/^project(Vernalux VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
setup=$dist/vernalux-$version-setup.exe
zip=$dist/vernalux-$version-windows.zip
texts=$build/tests/windows/window_texts.exe
for tool in Xvfb xdotool wine wineserver x86_64-w64-mingw32-objdump cmake cmp; do
  command -v "$tool" >/dev/null || { echo "SKIP: missing $tool"; exit 77; }
done
wine_environment "$WINEPREFIX"

make_scratch
trap 'wine_session_end; [ -n "$keep_work" ] || rm -rf "$work"' EXIT
fail() { fail_keeping_work "(packages) $*"; }
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed with status $?"' ERR

# The program's imports: Windows' own DLLs alone.
imports=$(x86_64-w64-mingw32-objdump -p "$dist/vernalux.exe" | awk '/DLL Name:/ {print toupper($3)}' | sort)
for dll in $imports; do
  case $dll in
  KERNEL32.DLL | USER32.DLL | GDI32.DLL | SHELL32.DLL | OLE32.DLL | MSVCRT.DLL) ;;
  *) fail "vernalux.exe imports $dll" ;;
  esac
done
cmp -s "$dist/vernalux.exe" "$build/stage/vernalux.exe" || fail "dist/vernalux.exe is not the one packaged"

cat >"$work/browser" <<BROWSER
#!/bin/sh
printf '%s\n' "\$@" >>"$work/browser.txt"
BROWSER
chmod +x "$work/browser"
export WINE_BROWSER=$work/browser
wine_session_start 1024x768 96 nowm "$work" || fail "the session did not start"

drive=$WINEPREFIX/drive_c
user=$(id -un)
appdata=$drive/users/$user/AppData/Roaming
installed=$drive/Program\ Files/Vernalux
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Vernalux.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vernalux'

# What the prefix holds outside the Windows folder and the users' temporary folders, and the
# registry where programs keep what they install (HKLM\Software, HKCU\Software), without
# Wine's own keys, which it changes as it runs.
snapshot() { # NAME
  (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print |
    sort) >"$work/$1.files"
  local hive
  : >"$work/$1.keys"
  for hive in 'HKEY_LOCAL_MACHINE\Software' 'HKEY_CURRENT_USER\Software'; do
    wine regedit /E "$(winepath -w "$work/$1.reg")" "$hive" >/dev/null 2>&1
    iconv -f UTF-16LE -t UTF-8 "$work/$1.reg" | tr -d '\r' |
      awk '/^\[/ { keep = $0 !~ /\\Software\\Wine(\\|\])/ } keep' >>"$work/$1.keys"
  done
}
# The display is set up before the first snapshot: Wine records it in the registry.
wine "$texts" >/dev/null 2>&1
snapshot before

wine "$setup" /S || fail "the installer ended with status $?"
for file in vernalux.exe uninstall.exe LICENSE.txt COPYRIGHT.txt help/NORIX_E.html; do
  [ -s "$installed/$file" ] || fail "the installer left out $file"
done
for picture in $(grep -o 'src="pictures/[^"]*"' "$installed/help/NORIX_E.html" | sed 's/src="//; s/"$//'); do
  [ -s "$installed/help/$picture" ] || fail "the installer left out help/$picture"
done
cmp -s "$installed/vernalux.exe" "$dist/vernalux.exe" || fail "the installed program is another"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ -d "$appdata/Vernalux" ] || fail "no settings folder in %APPDATA%"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller registered"

# Once its window is open, F1 hands the browser the book given, and Ctrl+X ends the program.
main_open() { wine "$texts" 2>/dev/null | grep -qP '^window\t Vernalux\t'; }
main_closed() { ! main_open; }
help_then_exit() { # WHICH BOOK
  wait_for 20 main_open || fail "$1 did not open its window"
  : >"$work/browser.txt"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^ Vernalux$' | head -n1)" \
    >/dev/null 2>&1 || true
  xdotool key --clearmodifiers F1
  wait_for 10 test -s "$work/browser.txt" || fail "F1 in $1 handed nothing to the browser"
  [ "$(wine_browser_file "$work/browser.txt")" -ef "$2" ] ||
    fail "F1 in $1 handed the browser $(cat "$work/browser.txt")"
  xdotool key --clearmodifiers ctrl+x
  wait_for 10 main_closed || fail "Ctrl+X did not end $1"
}

# The program through its shortcut: it runs in %APPDATA%\Vernalux.
wine start "$(winepath -w "$shortcut")" >"$work/program.log" 2>&1
help_then_exit "the installed program" "$installed/help/NORIX_E.html"
wait_for 5 test -s "$appdata/Vernalux/norix.cfg" || fail "no settings file in %APPDATA%\\Vernalux"

# The uninstaller runs on from a copy of itself in the user's temporary folder; Windows removes
# the copy at its next start, which wineboot -r does here (an empty folder of it stays there).
uninstalled() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && [ ! -e "$appdata/Vernalux" ] &&
  ! wine reg query "$key" >/dev/null 2>&1; }
wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with status $?"
wait_for 20 uninstalled || fail "the uninstaller left the program, its shortcut, its settings or its key"
uninstaller_done() { ! pgrep -f '~nsu.*\.tmp' >/dev/null; }
wait_for 20 uninstaller_done || fail "the uninstaller's copy did not end"
wine wineboot -r >/dev/null 2>&1
snapshot after
diff "$work/before.files" "$work/after.files" >"$work/files.diff" ||
  fail "the uninstaller left behind: $(cat "$work/files.diff")"
diff "$work/before.keys" "$work/after.keys" >"$work/keys.diff" ||
  fail "the registry differs after uninstalling: $(head -n 20 "$work/keys.diff")"

# The zip: the program and its book in Vernalux\, and the program runs from there.
mkdir -p "$work/portable"
(cd "$work/portable" && cmake -E tar xf "$zip")
for file in vernalux.exe LICENSE.txt COPYRIGHT.txt help/NORIX_E.html; do
  [ -s "$work/portable/Vernalux/$file" ] || fail "the zip leaves out Vernalux/$file"
done
cmp -s "$work/portable/Vernalux/vernalux.exe" "$dist/vernalux.exe" || fail "the zip's program is another"
(cd "$work/portable/Vernalux" && exec wine vernalux.exe) >"$work/portable.log" 2>&1 &
portable=$!
help_then_exit "the zip's program" "$work/portable/Vernalux/help/NORIX_E.html"
wait "$portable" || fail "the zip's program ended with status $?"
[ -s "$work/portable/Vernalux/norix.cfg" ] || fail "the zip's program kept no settings in its folder"
echo "PASS (packages)"
