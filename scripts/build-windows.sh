#!/usr/bin/env bash
# Cross-builds the native 32-bit Windows program with mingw-w64 on Debian:
#   scripts/build-windows.sh [build-dir] [cmake options...]
# The build directory defaults to build-win32; quorvalin.exe lands in it (and qvwincheck.exe,
# the smoke test's driver, unless -DQV_TESTS=OFF).  Needs g++-mingw-w64-i686 and
# binutils-mingw-w64-i686 (QV_WITH_WINDOWS=1 scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build-win32}"
[ $# -gt 0 ] && shift
bash "$root/scripts/build.sh" "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF "$@"
