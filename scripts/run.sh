#!/usr/bin/env bash
# Runs Quorvalin on the data that ships in data/: installs what is missing, builds, prepares
# the user's data folder (seeded from data/ the first time, refreshed when data/ has newer
# files) and starts the program there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=OFF -DQV_TESTS=OFF >/dev/null

datadir="${XDG_DATA_HOME:-$HOME/.local/share}/quorvalin"
mkdir -p "$datadir"
# Copy shipped files that are new or newer than the user's copy; the user's decks,
# settings, price guide and rebuilt card data are never touched.
for f in "$root"/data/*; do
  [ -f "$f" ] || continue
  dest="$datadir/$(basename "$f")"
  if [ ! -e "$dest" ] || [ "$f" -nt "$dest" ]; then
    cp -p "$f" "$dest"
  fi
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "Quorvalin needs a graphical display, and none is set (DISPLAY is empty)." >&2
  echo "Run it from a desktop session, or start a virtual one, e.g.: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
cd "$datadir"
exec "$root/build/quorvalin"
