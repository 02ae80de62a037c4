#!/usr/bin/env bash
# Runs every test of Quorvalin on a fresh machine: installs what is missing, builds and runs
# the tests, then builds and runs them once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export QV_WITH_FUZZ=1
bash "$root/scripts/deps.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test"
bash "$root/scripts/build.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs" --timeout 300

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 600

if [ -f "$root/fuzz/CMakeLists.txt" ] && command -v clang++ >/dev/null; then
  echo "== short fuzz run"
  QV_BUILD_TARGETS=qv_fuzz_all bash "$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=Debug -DQV_FUZZ=ON -DQV_BENCH=OFF -DQV_TESTS=OFF \
    -DCMAKE_CXX_COMPILER=clang++
  bash "$root/fuzz/run.sh" "$root/build-fuzz"
fi
echo "All tests passed."
