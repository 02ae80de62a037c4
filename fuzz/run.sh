#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short while: fuzz/run.sh <build-dir> [seconds]
# A finding stops the run with the fuzzer's report and a non-zero exit.
set -euo pipefail
dir="$1"
seconds="${2:-20}"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
shopt -s nullglob
targets=("$dir"/fuzz/qv_fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir/fuzz" >&2; exit 1; }
for t in "${targets[@]}"; do
  corpus="$dir/fuzz/corpus-$(basename "$t")"
  mkdir -p "$corpus"
  echo "fuzzing $(basename "$t") for ${seconds}s"
  "$t" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=0 "$corpus" 2>"$corpus.log" \
    || { tail -n 40 "$corpus.log"; exit 1; }
done
