#!/usr/bin/env bash
# The programs that must run without Qt (the card database's tests and fuzz targets) need
# no Qt library: reads the shared libraries each program names (its NEEDED entries) and
# fails on every one that is Qt's.  A program after --needs-qt is the other way round, a
# program that must name Qt (the proof that the check sees a Qt link at all).
#   scripts/check-qt-free.sh PROGRAM... [--needs-qt PROGRAM...]
set -euo pipefail
needsQt=0
bad=0
checked=0
for prog in "$@"; do
  if [ "$prog" = --needs-qt ]; then
    needsQt=1
    continue
  fi
  if ! needed="$(readelf -d "$prog" 2>/dev/null | sed -n 's/.*(NEEDED).*\[\(.*\)\].*/\1/p')" || [ -z "$needed" ]; then
    echo "cannot read the libraries $prog needs" >&2
    bad=1
    continue
  fi
  qt="$(grep -E '^libQt[0-9]' <<<"$needed" || true)"
  if [ $needsQt -eq 0 ] && [ -n "$qt" ]; then
    echo "$prog links Qt:" $qt >&2
    bad=1
  elif [ $needsQt -eq 1 ] && [ -z "$qt" ]; then
    echo "$prog names no Qt library, so the check cannot see one" >&2
    bad=1
  fi
  checked=$((checked + 1))
done
[ $checked -gt 0 ] || { echo "no program to check" >&2; exit 1; }
[ $bad -eq 0 ] || exit 1
echo "Qt: none in the programs that run without it ($checked checked)"
