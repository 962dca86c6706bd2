#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the Debian way (dpkg-buildpackage with debhelper) from a copy of
# the source tree, leaves vernalux_*.deb in dist/ and checks it with lintian. Installs the
# packaging tools and the build dependencies of debian/control that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

tools=(dpkg-dev debhelper lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y "$root"
fi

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
