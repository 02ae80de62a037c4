#!/usr/bin/env bash
# Runs every test of Quorvalin on a fresh machine: installs what is missing, builds (a
# Release build, warnings as errors) and runs the tests, tries the program on a real X
# display with a window manager, reads it there through the accessibility bus as a screen
# reader does (and times its start there once), tries it on a Wayland compositor, installs
# it into a scratch prefix and checks the install (validators, MIME database, the installed
# program as a new user starts it), then builds and runs the tests once more under
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer, then a short run of
# every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export QV_WITH_FUZZ=1 QV_WITH_DESKTOP=1 QV_WITH_INSTALL=1
bash "$root/scripts/deps.sh"
jobs=$(nproc)

echo "== build (Release) and test"
bash "$root/scripts/build.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs" --timeout 300

echo "== the program on an X display with a window manager"
bash "$root/scripts/desktop-check.sh" "$root/build-test/quorvalin"

echo "== the program read as a screen reader reads it (AT-SPI)"
bash "$root/scripts/screenreader-check.sh" "$root/build-test/quorvalin"

echo "== the program on a Wayland compositor"
bash "$root/scripts/wayland-check.sh" "$root/build-test/quorvalin"

echo "== the start-to-window benchmark: its check and one short run"
if [ -x "$root/build-test/bench/qv_startwindow" ]; then
  bash "$root/scripts/bench-start.sh" "$root/build-test" --check --runs 1 --cards 2000
else
  echo "skipped: qv_startwindow is built only where Xlib and libXdamage are installed"
fi

echo "== install into a scratch prefix and check it"
bash "$root/scripts/install-check.sh" "$root/build-test"

export QT_QPA_PLATFORM=offscreen
echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BENCH=OFF -DQV_WERROR=ON
# Leaks are errors; only allocations made inside functions of Qt and the system libraries
# that never call back into our code are suppressed (tests/lsan.supp, each with its reason).
# The ctest run includes the proof that the leak check can fail: LeakCheck.* builds a small
# program on the layer twice, and the copy with a deliberate leak in a window procedure
# (reached through Qt's event loop) must be failed by it.  The real program runs once more
# on the display, to a normal exit.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 600
(unset QT_QPA_PLATFORM; bash "$root/scripts/desktop-check.sh" "$root/build-asan/quorvalin")
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

if [ -f "$root/fuzz/CMakeLists.txt" ] && command -v clang++ >/dev/null; then
  echo "== short fuzz run"
  QV_BUILD_TARGETS=qv_fuzz_all bash "$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=Debug -DQV_FUZZ=ON -DQV_BENCH=OFF -DQV_TESTS=OFF \
    -DCMAKE_CXX_COMPILER=clang++
  bash "$root/fuzz/run.sh" "$root/build-fuzz"
fi
echo "All tests passed."
