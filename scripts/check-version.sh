#!/usr/bin/env bash
# Checks that every place naming the program's version names the project's one version
# (CMakeLists.txt): the Debian changelog's newest entry (its version with a "+..." packaging
# suffix taken off), the metainfo's newest release and the program's own --version.
#   scripts/check-version.sh <source dir> <project version> <program>
set -euo pipefail
src="$1" version="$2" program="$3"
status=0
differs() { echo "version check FAILED: $1 names $2, the project's version is $version" >&2; status=1; }

deb="$(sed -n '1s/^quorvalin (\([^)]*\)).*/\1/p' "$src/debian/changelog")"
[ "${deb%%+*}" = "$version" ] || differs debian/changelog "${deb:-no version}"
meta="$(grep -o -m1 '<release version="[^"]*"' "$src/resources/desktop/org.quorvalin.Quorvalin.metainfo.xml" | cut -d'"' -f2 || true)"
[ "$meta" = "$version" ] || differs "the metainfo's newest release" "${meta:-no version}"
prog="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" || { echo "version check FAILED: $program --version ended with status $?" >&2; exit 1; }
[ "$prog" = "Quorvalin $version" ] || differs "the program's --version" "\"$prog\""
[ $status = 0 ] && echo "version $version everywhere"
exit $status
