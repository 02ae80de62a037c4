#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short while: fuzz/run.sh <build-dir> [seconds]
# A finding stops the run with the fuzzer's report and a non-zero exit.  Each target starts
# from its seeds in fuzz/seeds/<reader>/ (kept) and its corpus in the build folder; the
# targets' data folders live in one temporary folder (in memory where the system has
# /dev/shm, so the saves' flushes cost nothing) that is removed however the run ends.
set -euo pipefail
dir="$1"
seconds="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
scratch_parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_parent=/dev/shm
scratch="$(mktemp -d "$scratch_parent/qv-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
shopt -s nullglob
targets=("$dir"/fuzz/qv_fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir/fuzz" >&2; exit 1; }
for t in "${targets[@]}"; do
  name="$(basename "$t")"
  reader="${name#qv_fuzz_}"
  corpus="$dir/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$here/seeds/$reader" ] && seeds=("$here/seeds/$reader")
  # the readers of long lines get inputs of several KB
  max_len=4096
  case "$reader" in spoiler|carddata) max_len=16384 ;; esac
  echo "fuzzing $name for ${seconds}s"
  "$t" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=4096 -print_final_stats=0 \
    "$corpus" "${seeds[@]}" 2>"$corpus.log" \
    || { tail -n 40 "$corpus.log"; exit 1; }
done
