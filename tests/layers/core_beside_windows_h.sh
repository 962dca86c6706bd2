#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The headers of the core that a backend includes (platform/peer.h and what a backend needs
# besides: the resources' shapes, the code page, dialog units, font faces, the settings store,
# accelerators, dialog layout, the baked glyphs, the runtime functions: every header but the
# system's own) beside <windows.h>, as a Windows backend includes them, cross-compiled with
# mingw-w64. In either order they compile, with the core's window handle a type of its own
# that converts to and from Win32's in neither direction; and not one token of them is changed
# by a macro of <windows.h>, so that every file sees the core's classes alike.
#   core_beside_windows_h.sh COMPILER CORE_INCLUDE_DIR
# Exits with 77 (skipped) where the cross compiler is not installed.
set -euo pipefail
cxx=${1:-}
include=${2:?usage: core_beside_windows_h.sh COMPILER CORE_INCLUDE_DIR}
if [ -z "$cxx" ] || ! command -v "$cxx" >/dev/null; then
  echo "no mingw-w64 cross compiler (g++-mingw-w64-x86-64-posix): skipped"
  exit 77
fi

# Every header of the core but those that give the system the window system's own names (the
# classes whose members have them, the constants, the plain functions on handles).
system_facing=' application.h constants.h dc.h dialog.h response_table.h winapi.h window.h '
headers=()
for path in "$include"/platform/*.h "$include"/platform/crt/*.h; do
  name=${path##*/}
  case "$system_facing" in *" $name "*) continue ;; esac
  headers+=("${path#"$include"/}")
done
core=$(printf '#include "%s"\n' "${headers[@]}")
handles='#include <type_traits>
static_assert(!std::is_convertible_v<vx::HWND, ::HWND>, "the core'"'"'s HWND is not Win32'"'"'s");
static_assert(!std::is_convertible_v<::HWND, vx::HWND>, "Win32'"'"'s HWND is not the core'"'"'s");'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include <windows.h>\n%s\n%s\n' "$core" "$handles" >"$work/windows_first.cpp"
printf '%s\n#include <windows.h>\n%s\n' "$core" "$handles" >"$work/core_first.cpp"
printf '%s\n' "$core" >"$work/core_alone.cpp"
for probe in windows_first core_first; do
  "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$include" "$work/$probe.cpp"
done

# The text of the core's headers as the compiler sees it, alone and after <windows.h>: the lines
# that come from the headers under the include folder, without the preprocessor's markers.
core_text() {
  "$cxx" -std=c++20 -E -I"$include" "$1" | awk -v dir="$include/" '
    /^# [0-9]+ "/ { file = $3; gsub(/"/, "", file); ours = index(file, dir) == 1; next }
    ours && NF { print }'
}
core_text "$work/core_alone.cpp" >"$work/alone.txt"
core_text "$work/windows_first.cpp" >"$work/after_windows.txt"
if ! [ -s "$work/alone.txt" ] || ! cmp -s "$work/alone.txt" "$work/after_windows.txt"; then
  echo "a macro of <windows.h> changes the core's headers (alone <, after <windows.h> >):"
  diff "$work/alone.txt" "$work/after_windows.txt" | head -20 || true
  exit 1
fi
echo "the core's headers compile beside <windows.h> in either order, and read the same"
