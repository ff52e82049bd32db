#!/usr/bin/env bash
# Measures the real program under Xvfb: start to first painted frame and peak
# memory of the whole process, over several runs, beside a bare Qt window with
# a hundred line edits as the yardstick; then one spin-arrow step.
#   bench/startup/startup.sh [RUNS]        (default 15; build first)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${PELNARO_BUILD_DIR:-$root/build}/bench/startup"
runs=${1:-15}

display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 1600x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

measure() {
  local program=$1 times=() rss=() start end
  "$program" 2>/dev/null  # warm the file cache once
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    /usr/bin/time -f %M -o /tmp/pelnaro_rss.$$ "$program" 2>/dev/null
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) * 1000}')")
    rss+=("$(cat /tmp/pelnaro_rss.$$)")
  done
  rm -f /tmp/pelnaro_rss.$$
  printf '%-28s first frame median %6.1f ms (min %s, max %s)   peak RSS median %6.1f MB\n' \
    "$(basename "$program")" "$(printf '%s\n' "${times[@]}" | median)" \
    "$(printf '%s\n' "${times[@]}" | sort -n | head -1)" \
    "$(printf '%s\n' "${times[@]}" | sort -n | tail -1)" \
    "$(printf '%s\n' "${rss[@]}" | median | awk '{print $1 / 1024}')"
}

echo "$runs runs each; times from process start to its exit right after the first frame"
measure "$bench/bench_bare_window_harness"
measure "$bench/bench_startup_harness"
"$bench/bench_spin_step" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
