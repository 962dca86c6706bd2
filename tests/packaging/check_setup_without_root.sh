#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/setup.sh run by an ordinary user (nobody) who cannot become root: with a package
# missing it names it in one line with the command to install it as root, and ends with status
# 1 before building anything; with nothing missing it goes on to build without root. A stub
# dpkg-query reports the package in $MISSING as not installed and every other as installed; a
# stub cmake stands for the build.
#   check_setup_without_root.sh SOURCE_ROOT
# Exits 77 (skipped) where this process may not run a program as nobody.
set -euo pipefail
root=${1:?usage: check_setup_without_root.sh SOURCE_ROOT}
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
[ "$(id -u)" -eq 0 ] && "${as_nobody[@]}" true 2>/dev/null ||
  { echo "SKIP: this process may not run a program as nobody"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$root/scripts/setup.sh" "$root/scripts/install-missing.sh" "$work/tree/scripts/"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for package; do :; done
if [ "$package" = "${MISSING:-}" ]; then
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
printf 'install ok installed'
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "cmake $*"
STUB
chmod 755 "$work/bin/dpkg-query" "$work/bin/cmake"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs setup.sh as nobody with the stubs first on PATH; sets $status, $out and $errors.
run_setup() { # MISSING ARGUMENT...
  local missing=$1
  shift
  status=0
  (cd "$work/tree" && "${as_nobody[@]}" env -i PATH="$work/bin:/usr/sbin:/usr/bin:/sbin:/bin" \
    HOME=/nonexistent MISSING="$missing" bash scripts/setup.sh "$@") \
    >"$work/out" 2>"$work/errors" </dev/null || status=$?
  out=$(cat "$work/out")
  errors=$(cat "$work/errors")
}

run_setup fonts-liberation2
[ "$status" -eq 1 ] || fail "with a package missing setup.sh ended with status $status"
want="Missing Debian packages: fonts-liberation2. Install them as root: apt-get install fonts-liberation2"
[ "$errors" = "$want" ] || fail "with a package missing setup.sh said: $errors"
[ -z "$out" ] || fail "with a package missing setup.sh went on: $out"

run_setup libgtest-dev --tests
[ "$status" -eq 1 ] || fail "with a test package missing setup.sh --tests ended with status $status"
grep -qx "Missing Debian packages: libgtest-dev\. .*apt-get install libgtest-dev" <<<"$errors" ||
  fail "with a test package missing setup.sh --tests said: $errors"

run_setup ""
[ "$status" -eq 0 ] || fail "with nothing missing setup.sh ended with status $status: $errors"
grep -q '^cmake --build build' <<<"$out" || fail "with nothing missing setup.sh did not build: $out"
[ -z "$errors" ] || fail "with nothing missing setup.sh said: $errors"

[ "$failures" -eq 0 ] || exit 1
echo "setup without root: one line and status 1 when a package is missing, no root otherwise"
