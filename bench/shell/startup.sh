#!/usr/bin/env bash
# Start-up time of Torqa, headless: from process start to the cover page shown.
# Each run starts the program with a fresh settings folder under the offscreen
# platform; the program reports when its cover page is on screen and ends there
# (TORQA_STARTUP_PROBE). Two figures per run: the wall time measured here from
# the launch to the end of the process, and the program's own time from the
# start of main to the cover page.
#
#   bench/shell/startup.sh [path/to/torqa] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
exe="${1:-${TORQA_BUILD_DIR:-$root/build}/bin/torqa}"
runs="${2:-20}"
[ -x "$exe" ] || { echo "no program at $exe (build first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TORQA_NO_REGISTER=1 TORQA_STARTUP_PROBE=1 QT_FONT_DPI=96
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One untimed run warms the file cache.
XDG_CONFIG_HOME="$work/warm" "$exe" >/dev/null 2>&1 || true

walls=() inner=()
for i in $(seq 1 "$runs"); do
  t0=$(date +%s%N)
  out=$(XDG_CONFIG_HOME="$work/cfg$i" "$exe" 2>/dev/null)
  t1=$(date +%s%N)
  walls+=("$(( (t1 - t0) / 1000 ))")
  inner+=("$(printf '%s\n' "$out" | awk '/^cover-shown-ms/ {printf "%d", $2 * 1000}')")
done

stats() {  # microseconds in, "median min max" in milliseconds out
  printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2;
    printf "median %.1f ms  min %.1f ms  max %.1f ms", m/1000, v[1]/1000, v[NR]/1000}'
}
echo "runs: $runs"
echo "process start to cover page shown (wall, includes exit): $(stats "${walls[@]}")"
echo "main() to cover page shown (in-process):                 $(stats "${inner[@]}")"
