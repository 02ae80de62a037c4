#!/usr/bin/env bash
# Cross-builds the native Windows program with mingw-w64 on Debian:
#   scripts/build-windows.sh [--64] [build-dir] [cmake options...]
# The 32-bit program by default, in build-win32; with --64 the same sources as a 64-bit
# program, in build-win64 (for machines whose Wine runs only 64-bit programs).
# quorvalin.exe lands in the build directory (and qvwincheck.exe, the driver of
# scripts/windows-check.sh, unless -DQV_TESTS=OFF).  Needs g++-mingw-w64-i686 and
# binutils-mingw-w64-i686, or their x86-64 twins (QV_WITH_WINDOWS=1 scripts/deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
arch=i686; dir=build-win32
if [ "${1:-}" = --64 ]; then arch=x86_64; dir=build-win64; shift; fi
if [ $# -gt 0 ]; then dir="$1"; shift; fi
# the toolchain is chosen when the build directory is made, and stays with it
toolchain=()
[ -f "$dir/CMakeCache.txt" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake")
bash "$root/scripts/build.sh" "$dir" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF "$@"
