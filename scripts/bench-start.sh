#!/usr/bin/env bash
# Times the start of the program to its main window shown, as a user meets it, on a display
# of its own: starts a private Xvfb with openbox, runs the build tree's qv_startwindow on it
# with the options given, and takes the display down however the run ends.
#   scripts/bench-start.sh <build dir> [--runs N] [--cards N]... [--check] [--timeout S]
# Needs Xvfb, openbox, xdotool, x11-utils (scripts/deps.sh installs them with
# QV_WITH_DESKTOP=1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
shift
bench="$build/bench/qv_startwindow"
[ -x "$bench" ] || { echo "no $bench (built only where Xlib and libXdamage are installed)" >&2; exit 2; }

source "$root/scripts/display.sh"
# an interrupted run still takes its processes down (the EXIT trap of display.sh)
trap 'exit 130' INT TERM HUP
start_display
start_window_manager
"$bench" --program "$build/quorvalin" "$@" &
pids+=($!)
wait "$!"
