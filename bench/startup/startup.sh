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
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

measure() {
  local program=$1 frame=() whole=() rss=() start end
  "$program" >/dev/null 2>&1  # warm the file cache once
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    frame+=("$(PELNARO_BENCH_LAUNCHED_AT=$start /usr/bin/time -f %M -o "$rss_file" "$program" 2>/dev/null |
      awk '/first_frame_ms/ {print $2}')")
    end=$EPOCHREALTIME
    whole+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) * 1000}')")
    rss+=("$(cat "$rss_file")")
  done
  printf '%-26s first frame %6.1f ms   whole process %6.1f ms   peak RSS %5.1f MB\n' \
    "$(basename "$program")" "$(printf '%s\n' "${frame[@]}" | median)" \
    "$(printf '%s\n' "${whole[@]}" | median)" \
    "$(printf '%s\n' "${rss[@]}" | median | awk '{print $1 / 1024}')"
}

rss_file=$(mktemp)
trap 'kill $xvfb; rm -f "$rss_file"' EXIT
echo "medians of $runs runs; first frame: from launch until the frame is flushed;" \
  "whole process: launch to exit right after it"
measure "$bench/bench_bare_window_harness"
measure "$bench/bench_startup_harness"
"$bench/bench_spin_step" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
