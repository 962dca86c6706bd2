#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the installed tree as a desktop and a software centre see it: installs the build into
# a temporary prefix, validates the desktop entry, the metainfo and the man pages, looks for
# every file at its place, and starts the desktop launcher with the headless driver standing in
# for the program to see where the settings file lands.
# Usage: check_install.sh BUILD_DIR APP_ID
set -euo pipefail
usage="usage: check_install.sh BUILD_DIR APP_ID"
build=${1:?$usage}
id=${2:?$usage}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

# Every file a desktop installation holds, at its place.
files=(
  bin/vernalux
  bin/vernalux-script
  libexec/vernalux/vernalux-launcher
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/vernalux.1
  share/man/man1/vernalux-script.1
  share/vernalux/NORIX_E.HLP
  share/vernalux/screenshot.png
)
for size in 16 24 32 48 64 128 256; do
  files+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${files[@]}"; do
  [ -s "$prefix/$f" ] || fail "missing $f"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -s "$png" ] || continue
  dims=$(png_size "$png")
  [ "$dims" = "${size}x$size" ] || fail "the $size pixel icon is $dims"
done
# The screenshot is the whole window on a 1024 x 768 screen, as its metainfo says.
shot=$prefix/share/vernalux/screenshot.png
if [ -s "$shot" ]; then
  dims=$(png_size "$shot")
  [ "$dims" = "1024x768" ] || fail "the screenshot is $dims, not the 1024x768 screen"
  grep -q 'width="1024" height="768"' "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not give the screenshot's size"
fi
[ -x "$prefix/libexec/vernalux/vernalux-launcher" ] || fail "the launcher is not executable"

# Every picture the help book shows lies beside it.
book=$prefix/share/vernalux/NORIX_E.HLP
for src in $(grep -oiE '<img [^>]*src="[^"]+"' "$book" | sed -E 's/.*src="([^"]+)"/\1/' | sort -u); do
  [ -s "$prefix/share/vernalux/$src" ] || fail "the help book's picture $src is not installed beside it"
done

# The validators have nothing to say.
desktop=$prefix/share/applications/$id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
if grep -q '^[EW]:' <<<"$out"; then fail "appstreamcli validate: $out"; fi
for page in vernalux.1 vernalux-script.1; do
  out=$(mandoc -T lint "$prefix/share/man/man1/$page" 2>&1) || fail "mandoc -T lint $page: $out"
  [ -z "$out" ] || fail "mandoc -T lint $page: $out"
done

# The driver's man page gives every option and event word of its --help an entry of its own
# (the tag line after .TP; roff's \- is a plain -).
help=$("$prefix/bin/vernalux-script" --help) || fail "vernalux-script --help did not exit with 0"
options=$(grep -oE '^  --[a-z-]+' <<<"$help" | tr -d ' ' | sort -u)
words=$(sed -n '/^events/,/^$/p' <<<"$help" | grep -oE '^  [a-z]+' | tr -d ' ' | sort -u)
[ -n "$options" ] && [ -n "$words" ] || fail "vernalux-script --help lists no options or events"
page=$(sed 's/\\-/-/g' "$prefix/share/man/man1/vernalux-script.1" | awk 'after_tp { print } { after_tp = $0 == ".TP" }')
for option in $options; do
  grep -qE -- "^\.BI? $option( |$)" <<<"$page" || fail "vernalux-script(1) does not describe $option"
done
for word in $words; do
  grep -qE "^\.BI? $word( |$)" <<<"$page" || fail "vernalux-script(1) does not describe the event $word"
done

# ... and every line of its report, by the fact's name.
report_tags=$(sed 's/\\-/-/g' "$prefix/share/man/man1/vernalux-script.1" | sed -n '/^\.SH REPORT/,/^\.SH /p' |
  awk 'after_tp { print } { after_tp = $0 == ".TP" }' | sed -E 's/^\.BI? //' | tr ',' '\n' |
  sed -E 's/^ +//; s/ +$//')
facts=$("$prefix/bin/vernalux-script" </dev/null | cut -f1)
[ -n "$facts" ] || fail "the driver reported nothing"
while IFS= read -r fact; do
  grep -qxF -- "$fact" <<<"$report_tags" || fail "vernalux-script(1) does not describe the report's $fact"
done <<<"$facts"

# The desktop entry names the icon, the window class and the launcher by the one id.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon)"
[ "$(entry StartupWMClass)" = "$id" ] || fail "StartupWMClass=$(entry StartupWMClass)"
[ "$(entry Exec)" = "$prefix/libexec/vernalux/vernalux-launcher" ] ||
  fail "Exec=$(entry Exec) does not run the installed launcher"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

# The launcher, with the driver in the program's place: the script closes the main window,
# which saves the settings. Each case: XDG_CONFIG_HOME (or "unset"), where norix.cfg must land.
ln -sf vernalux-script "$prefix/bin/vernalux"
launch() { # XDG_CONFIG_HOME-or-unset HOME
  local start=$work/start
  rm -rf "$start" && mkdir -p "$start"
  (
    cd "$start"
    export HOME=$2
    if [ "$1" = unset ]; then unset XDG_CONFIG_HOME; else export XDG_CONFIG_HOME=$1; fi
    echo close | "$prefix/libexec/vernalux/vernalux-launcher" >/dev/null
  ) || fail "the launcher failed with XDG_CONFIG_HOME=$1"
  [ -z "$(ls -A "$start")" ] || fail "the launcher left $(ls -A "$start") in the starting directory"
}
cases=(
  "$work/config-a|$work/home-a|$work/config-a/vernalux"
  "unset|$work/home-b|$work/home-b/.config/vernalux"
  "relative/config|$work/home-c|$work/home-c/.config/vernalux"
)
for c in "${cases[@]}"; do
  IFS='|' read -r xdg home expected <<<"$c"
  mkdir -p "$home"
  launch "$xdg" "$home"
  cfg=$expected/norix.cfg
  if [ ! -f "$cfg" ]; then
    fail "XDG_CONFIG_HOME=$xdg: no $cfg"
  elif [ "$(wc -c <"$cfg")" -ne 23 ]; then
    fail "XDG_CONFIG_HOME=$xdg: $cfg is not 23 bytes"
  fi
  [ "$(stat -c %a "$expected")" = 700 ] || fail "$expected is not private to its user"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "the installed tree is complete and valid"
