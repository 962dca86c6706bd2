#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the Debian way (dpkg-buildpackage with debhelper) from a copy of
# the source tree, leaves vernalux_*.deb in dist/ and checks it with lintian. Installs the
# packaging tools and the build dependencies of debian/control that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-missing.sh dpkg-dev debhelper lintian
# The build dependencies of debian/control that are not met, by name: without their versions,
# architectures and alternatives (the first of these is taken).
unmet=$(dpkg-checkbuilddeps 2>&1 | sed -n 's/.*Unmet build dependencies: //p' |
  sed -E 's/\([^)]*\)//g; s/\[[^]]*\]//g; s/\|[[:space:]]*[^[:space:]]+//g') || true
# shellcheck disable=SC2086 # one word per package
[ -z "$unmet" ] || scripts/install-missing.sh $unmet

# dpkg-buildpackage builds inside the tree and writes its results beside it: work on a copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -S Version)
src=$work/vernalux-${version%-*}
mkdir -p "$src"
tar -C "$root" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./dist \
  --exclude=./obj-\* -cf - . | tar -C "$src" -xf -
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
(cd "$src" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$jobs}" dpkg-buildpackage -us -uc -b)

mkdir -p dist
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes=vernalux_${version}_$arch.changes
for f in "$work"/*.deb "$work"/*.buildinfo "$work/$changes"; do
  cp "$f" dist/
done
echo "lintian:"
lintian --fail-on error,warning --display-info "dist/$changes"
echo "Built $(ls dist/vernalux_"${version}"_"$arch".deb)"
