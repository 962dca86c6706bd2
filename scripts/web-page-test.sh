#!/usr/bin/env bash
# The page in a real browser: builds it (scripts/web.sh --build), installs Debian's chromium
# and puppeteer-core from npm (which drives it through the DevTools protocol and downloads no
# browser) into build-web/page-test/, and compares the page with the desktop driver of build/
# at the widths given (default 1024, 640 and 1920; see tests/page/page_test.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(chromium python3)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

driver=$PWD/build/vernalux-script
if [ ! -x "$driver" ]; then
  echo "web-page-test: the desktop driver $driver is missing: run scripts/setup.sh first" >&2
  exit 1
fi
scripts/web.sh --build

tools=build-web/page-test
mkdir -p "$tools"
if [ ! -f "$tools/node_modules/puppeteer-core/package.json" ]; then
  (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --no-save \
    puppeteer-core@24.43.1 >/dev/null)
fi
cp tests/page/page_test.mjs "$tools/"
[ $# -gt 0 ] || set -- 1024 640 1920
exec node "$tools/page_test.mjs" "$PWD/build-web" "$driver" /usr/bin/chromium "$@"
