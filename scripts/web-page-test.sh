#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The page in a real browser: builds it (scripts/web.sh --build), installs Debian's chromium
# and firefox-esr and from npm puppeteer-core (which drives Chromium through the DevTools
# protocol and Firefox through WebDriver BiDi, and downloads no browser) and axe-core (the
# accessibility checks, run inside the page; no dependencies) into build-web/page-test/, and
# compares the page with the desktop driver of build/ at the widths given (default 1024, 640
# and 1920; see tests/page/page_test.mjs), the one file in Firefox too.
#   scripts/web-page-test.sh [WIDTH...]
#   scripts/web-page-test.sh --setup   installs, builds the page and stops there
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium firefox-esr python3)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/install-missing.sh "${packages[@]}"

scripts/web.sh --build

tools=build-web/page-test
mkdir -p "$tools"
npm_packages=(puppeteer-core@24.43.1 axe-core@4.14.1)
for package in "${npm_packages[@]}"; do
  if [ ! -f "$tools/node_modules/${package%@*}/package.json" ]; then
    (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --no-save \
      "${npm_packages[@]}" >/dev/null)
    break
  fi
done
[ "${1:-}" = "--setup" ] && exit 0

driver=$PWD/build/vernalux-script
if [ ! -x "$driver" ]; then
  echo "web-page-test: the desktop driver $driver is missing: run scripts/setup.sh first" >&2
  exit 1
fi
cp tests/page/*.mjs "$tools/"
[ $# -gt 0 ] || set -- 1024 640 1920
FIREFOX=/usr/bin/firefox-esr exec node "$tools/page_test.mjs" "$PWD/build-web/site" "$driver" /usr/bin/chromium "$@"
