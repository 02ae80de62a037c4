#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while: fuzz/run.sh <build-dir> [seconds] [target...]
# A finding stops the run with the fuzzer's report and a non-zero exit: a crash, an
# AddressSanitizer or UndefinedBehaviorSanitizer report, a leak, an input that runs longer
# than the time limit, or one that takes more memory than the limits below (so a reader
# that grows without bound is a finding too).  Each target starts from its seeds in
# fuzz/seeds/<reader>/ (kept), the large and deep seeds fuzz/make_seeds.py writes into the
# build folder, and its corpus in the build folder, with the dictionary of its format's
# tokens fuzz/dicts/<reader>.dict.  The targets' data folders live in one temporary folder
# (in memory where the system has /dev/shm, so the saves' flushes cost nothing) that is
# removed however the run ends.  Naming targets (qv_fuzz_helpfile ...) runs only those.
set -euo pipefail
dir="$1"
seconds="${2:-20}"
shift $(( $# < 2 ? $# : 2 ))
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
scratch_parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_parent=/dev/shm
scratch="$(mktemp -d "$scratch_parent/qv-fuzz-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch" XDG_STATE_HOME="$scratch/state" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
generated="$dir/fuzz/seeds-generated"
if [ ! -d "$generated" ] || [ "$here/make_seeds.py" -nt "$generated" ]; then
  # written aside and moved in whole, so runs started side by side never see half of it
  fresh="$(mktemp -d "$dir/fuzz/seeds-generated.XXXXXX")"
  python3 "$here/make_seeds.py" "$fresh"
  rm -rf "$generated"
  mv -T "$fresh" "$generated" 2>/dev/null || rm -rf "$fresh"
fi
shopt -s nullglob
targets=()
if [ $# -gt 0 ]; then
  for name in "$@"; do targets+=("$dir/fuzz/$name"); done
else
  targets=("$dir"/fuzz/qv_fuzz_*)
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $dir/fuzz" >&2; exit 1; }
for t in "${targets[@]}"; do
  name="$(basename "$t")"
  reader="${name#qv_fuzz_}"
  corpus="$dir/fuzz/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$here/seeds/$reader" ] && seeds+=("$here/seeds/$reader")
  [ -d "$generated/$reader" ] && seeds+=("$generated/$reader")
  dict=()
  [ -f "$here/dicts/$reader.dict" ] && dict=(-dict="$here/dicts/$reader.dict")
  # inputs as large as the generated seeds (thousands of lines); the small formats less
  max_len=524288
  case "$reader" in settings|setlist) max_len=131072 ;; helpfile) max_len=300000 ;; esac
  # every input within a time and memory bound; the help viewer and the bitmaps, which
  # lay out and decode what they are given, within tighter ones
  limits=(-timeout=25 -rss_limit_mb=3072 -malloc_limit_mb=1024)
  case "$reader" in
    helpfile) limits=(-timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=256) ;;
    iconbitmap) limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256) ;;
  esac
  echo "fuzzing $name for ${seconds}s"
  "$t" -max_total_time="$seconds" -max_len="$max_len" "${limits[@]}" "${dict[@]}" -print_final_stats=1 \
    -artifact_prefix="$dir/fuzz/artifact-$reader-" \
    "$corpus" "${seeds[@]}" 2>"$corpus.log" \
    || { tail -n 60 "$corpus.log"; exit 1; }
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: .*ft:" "$corpus.log" | tail -n 3 | sed 's/^/  /'
done
