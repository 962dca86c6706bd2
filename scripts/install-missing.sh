#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs those of the Debian packages given that are not installed yet, with apt-get: as
# root, or through sudo where sudo can be used (without a password, or with a terminal to ask
# for one). Otherwise it says in one line which packages are missing and how to install them
# as root, and ends with status 1. When nothing is missing it needs no root at all.
#   scripts/install-missing.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    as_root=(sudo)
  else
    echo "Missing Debian packages: ${missing[*]}." \
      "Install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
