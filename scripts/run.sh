#!/usr/bin/env bash
# Runs Quorvalin on the data that ships in data/: installs what is missing, builds, installs
# the build into build/stage (the program with the data beside it, as an install lays them
# out) and starts it there.  The program itself prepares the user's data folder
# ($XDG_DATA_HOME/quorvalin, by default ~/.local/share/quorvalin): filled from the shipped
# data the first time, refreshed when the shipped files are newer; the user's decks,
# settings, price guide and rebuilt card data are never touched.  Arguments are passed to
# the program (a deck file, --data DIR, --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
# The build's output is shown only when it fails (ninja prints the compiler's errors on
# its standard output).
if ! log="$(bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=OFF -DQV_TESTS=OFF 2>&1)"; then
  printf '%s\n' "$log" >&2
  echo "run.sh: the build failed (above)" >&2
  exit 1
fi
cmake --install "$root/build" --prefix "$root/build/stage" >/dev/null
exec "$root/build/stage/bin/quorvalin" "$@"
