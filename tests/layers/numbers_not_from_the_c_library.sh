#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The readings and the drawing get their numbers from the platform's own C runtime functions
# (platform/crt/), never from the C library or a system DLL: the libraries of the system and
# of the platform's core call no mathematical function of the C library but the exact ones
# (sqrt, floor, round, scalbn, ...) and no function of it that writes or reads a floating-point
# number as text.
#   numbers_not_from_the_c_library.sh NM LIBRARY...
set -euo pipefail
nm=${1:?usage: numbers_not_from_the_c_library.sh NM LIBRARY...}
shift

# The C library's inexact functions, in every precision, with glibc's and mingw's variants of
# their names (__log10_finite, __imp_log10), and its number formatting.
inexact='(a?(cos|sin|tan)h?|atan2|cbrt|erfc?|exp(2|10|m1)?|hypot|l?gamma|log(10|1p|2|b)?|pow(10)?|sincos|tgamma|[jy][01n])[fl]?'
formatting='([efgq]cvt(_r)?|strfrom[dfl]|strto(d|f|ld)|atof|v?(s|sn|f|as)?printf|v?(s|f)?scanf)'
calls=$("$nm" -u "$@" | awk '{print $NF}' | sed -E 's/@.*//; s/^__imp_//; s/^_+//; s/_finite$//; s/_chk$//' |
  grep -xE "($inexact|$formatting)" | sort -u || true)
if [ -n "$calls" ]; then
  echo "the C library's functions called by the system or the platform's core:"
  echo "$calls"
  echo "call the platform's own instead (platform/crt/crt.h)"
  exit 1
fi
echo "no number of the system comes from the C library"
