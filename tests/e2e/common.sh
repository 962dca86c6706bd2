# SPDX-License-Identifier: MIT
# Helpers shared by the end-to-end scripts.

# Waits until the command succeeds, trying again every tenth of a second for at most $1
# seconds (and once more at the end).
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# A scratch folder, $work, and the list $pids of the background processes the script starts:
# both gone when the script ends.
make_scratch() {
  work=$(mktemp -d)
  pids=()
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
}
