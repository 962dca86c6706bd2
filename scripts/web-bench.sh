#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web build's benchmarks (measurements, not tests): the full paint of the rule in
# WebAssembly under Node, with the page's Asyncify options, against the same program built
# natively (bench/web/); the size of what the page downloads (the WebAssembly apart too), of
# the whole site and of the one file, plain and gzip-compressed; and in headless Chromium the
# page's load to its first paint (median of ten), a drag's time per move and the restart at a
# new width (bench/web/page_load.mjs). Installs what it needs with scripts/web-page-test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${VERNALUX_JOBS:-8}

emcmake cmake -S bench/web -B build-web-bench/wasm -G Ninja >/dev/null
cmake --build build-web-bench/wasm -j "$jobs" >/dev/null
cmake -S bench/web -B build-web-bench/native -G Ninja >/dev/null
cmake --build build-web-bench/native -j "$jobs" >/dev/null
run=$(mktemp -d)
native=$(cd "$run" && "$OLDPWD/build-web-bench/native/paint_timing" 300)
wasm=$(cd "$run" && node "$OLDPWD/build-web-bench/wasm/paint_timing.js" 300)
rm -rf "$run"
echo "full paint at 1024: native ${native} us, wasm under Node ${wasm} us, ratio" \
  "$(python3 -c "print(f'{$wasm / $native:.2f}')")"

scripts/web-page-test.sh --setup >/dev/null
site=build-web/site
files=("$site/index.html" "$site"/*.js "$site/vernalux.wasm")
plain=0 packed=0
for f in "${files[@]}"; do
  plain=$((plain + $(stat -c %s "$f")))
  packed=$((packed + $(gzip -9c "$f" | wc -c)))
done
wasm_plain=$(stat -c %s "$site/vernalux.wasm")
wasm_packed=$(gzip -9c "$site/vernalux.wasm" | wc -c)
echo "the page downloads ${#files[@]} files (index.html, the modules, vernalux.wasm):" \
  "$plain bytes, $packed gzip-compressed; of which vernalux.wasm $wasm_plain bytes," \
  "$wasm_packed gzip-compressed"

all_plain=0 all_packed=0 count=0
while IFS= read -r f; do
  all_plain=$((all_plain + $(stat -c %s "$f")))
  all_packed=$((all_packed + $(gzip -9c "$f" | wc -c)))
  count=$((count + 1))
done < <(find "$site" -type f)
echo "the whole site, which the service worker keeps for offline use ($count files, the help" \
  "book and its pictures among them): $all_plain bytes, $all_packed gzip-compressed;" \
  "build-web/vernalux.html $(stat -c %s build-web/vernalux.html) bytes," \
  "$(gzip -9c build-web/vernalux.html | wc -c) gzip-compressed"

tools=build-web/page-test
cp bench/web/page_load.mjs tests/page/site_server.mjs "$tools/"
node "$tools/page_load.mjs" "$site" /usr/bin/chromium
