#!/usr/bin/env bash
# Start-up time of Torqa, headless, beside its floor: a bare Qt main window with
# a menu bar, a toolbar and a status bar (startup_floor, built beside the other
# benchmarks). The two programs run in turn under the offscreen platform, each
# run with a fresh settings folder and a temporary folder of its own. Both report
# when their window is on screen and end there through their normal clean-up
# (Torqa with TORQA_STARTUP_PROBE). Per program: the wall time from the launch
# to the window painted and to the end of the process, the program's own time
# from the start of main to the window painted, and the paints its top-level
# windows took until then.
# The last lines give the ratios of the medians. A run that leaves a file in
# its temporary folder is reported.
#
#   bench/shell/startup.sh [path/to/torqa] [runs] [path/to/startup_floor]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TORQA_BUILD_DIR:-$root/build}"
exe="${1:-$build/bin/torqa}"
runs="${2:-20}"
floor="${3:-$build/bench/startup_floor}"
[ -x "$exe" ] || { echo "no program at $exe (build first)" >&2; exit 1; }
[ -x "$floor" ] || { echo "no floor program at $floor (build first)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TORQA_NO_REGISTER=1 TORQA_STARTUP_PROBE=1 QT_FONT_DPI=96
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

declare -A walls shown inner paints
leftovers=0

# One run of program $2 under the name $1; appends its figures.
run() {
  local name="$1" program="$2" i="$3" out t0 t1
  mkdir -p "$work/tmp-$name-$i"
  t0=$(date +%s%N)
  out=$(TMPDIR="$work/tmp-$name-$i" XDG_CONFIG_HOME="$work/cfg-$name-$i" "$program" 2>/dev/null)
  t1=$(date +%s%N)
  walls[$name]+="$(( (t1 - t0) / 1000 )) "
  shown[$name]+="$(( $(printf '%s\n' "$out" | awk '/^cover-shown-epoch-us/ {print $2}') - t0 / 1000 )) "
  inner[$name]+="$(printf '%s\n' "$out" | awk '/^cover-shown-ms/ {printf "%d", $2 * 1000}') "
  paints[$name]+="$(printf '%s\n' "$out" | awk '/^window-paints/ {print $2}') "
  if [ -n "$(ls -A "$work/tmp-$name-$i")" ]; then leftovers=$((leftovers + 1)); fi
}

# One untimed run of each warms the file cache.
run warm-torqa "$exe" 0
run warm-floor "$floor" 0

for i in $(seq 1 "$runs"); do
  run torqa "$exe" "$i"
  run floor "$floor" "$i"
done

median() { printf '%s\n' $1 | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
stats() {  # microseconds in, "median min max" in milliseconds out
  printf '%s\n' $1 | sort -n | awk '{v[NR]=$1} END {m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2;
    printf "median %7.1f ms  min %7.1f ms  max %7.1f ms", m/1000, v[1]/1000, v[NR]/1000}'
}
echo "runs: $runs of each, in turn"
for name in torqa floor; do
  echo "$name: launch to window painted (wall):        $(stats "${shown[$name]}")"
  echo "$name: launch to exit (wall, includes clean-up): $(stats "${walls[$name]}")"
  echo "$name: main() to window painted:                 $(stats "${inner[$name]}")"
  echo "$name: window paints until then (median):        $(median "${paints[$name]}")"
done
awk -v a="$(median "${shown[torqa]}")" -v b="$(median "${shown[floor]}")" \
  'BEGIN {printf "ratio torqa / floor, launch to paint: %.2fx\n", a / b}'
awk -v a="$(median "${walls[torqa]}")" -v b="$(median "${walls[floor]}")" \
  'BEGIN {printf "ratio torqa / floor, launch to exit:  %.2fx\n", a / b}'
awk -v a="$(median "${inner[torqa]}")" -v b="$(median "${inner[floor]}")" \
  'BEGIN {printf "ratio torqa / floor, main to paint:   %.2fx\n", a / b}'
echo "runs that left files in their temporary folder: $leftovers"
