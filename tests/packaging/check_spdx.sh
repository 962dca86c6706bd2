#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, script and build file of the tree names its licence in an SPDX line near its
# top. Lists the files that do not and fails when there is one.
#   tests/packaging/check_spdx.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: check_spdx.sh SOURCE_ROOT}
cd "$root"

# The kinds of file that carry the line: sources, scripts, build files, man pages, pages, and
# the installer script, resource script and manifest of the Windows build.
kinds='\.(c|cpp|h|js|mjs|py|sh|cmake|html|HLP|1|in|svg|vxs|script|nsi|nsh|rc|manifest)$|(^|/)CMakeLists\.txt$|^\.ci/run$|^debian/rules$'

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else
  files=$(find . -path ./.git -prune -o -path './build*' -prune -o -name node_modules -prune \
            -o -type f -print | sed 's|^\./||')
fi

missing=0
while IFS= read -r f; do
  [ -f "$f" ] || continue
  if ! head -c 600 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
    echo "no SPDX-License-Identifier line: $f"
    missing=$((missing + 1))
  fi
done < <(printf '%s\n' "$files" | grep -E "$kinds")

[ "$missing" -eq 0 ] || { echo "$missing file(s) without their licence line"; exit 1; }
echo "every source file names its licence"
