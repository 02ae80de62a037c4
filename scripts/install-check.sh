#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a user's desktop would
# (scripts/check-installed.sh says what is checked).
#   scripts/install-check.sh <build dir>
# Needs desktop-file-validate, appstreamcli, update-mime-database, help2man (for the manual
# page), Xvfb, xdotool and xclip (scripts/deps.sh with QV_WITH_INSTALL=1 installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"

source "$root/scripts/display.sh"
source "$root/scripts/check-installed.sh"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || fail "$build/CMakeCache.txt names no project version"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
check_installed "$prefix" "$version"
echo "install check passed"
