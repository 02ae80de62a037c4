#!/usr/bin/env bash
# Reads the real program as a screen reader does: on a private Xvfb with openbox, a D-Bus
# session bus of its own and the desktop's accessibility bus (at-spi2-core), the program
# is started with Qt's accessibility on, and scripts/screenreader_check.py reads its
# windows, list rows and dialogs through AT-SPI and drives it with xdotool.
#   scripts/screenreader-check.sh <program> [data folder to copy]
# Needs Xvfb, openbox, xdotool, dbus-run-session, at-spi2-core and python3-pyatspi
# (scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="${2:-$root/data}"

if [ -z "${QV_SCREENREADER_BUS:-}" ]; then
  # a session bus of our own, which starts the accessibility bus on demand
  exec env QV_SCREENREADER_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

source "$root/scripts/display.sh"
start_display
start_window_manager

# the accessibility bus first, so the program finds it as it starts; Qt reads the desktop
# through it only while a screen reader is said to run, which this variable stands for
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir -p "$work/data"
cp -p "$data"/* "$work/data/"
(cd "$work/data" && exec env XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
   XDG_STATE_HOME="$work/user/state" "$prog" --data "$work/data") >"$work/program.log" 2>&1 &
prog_pid=$!
pids+=($prog_pid)

main=""
for _ in $(seq 200); do
  main="$(xdotool search --onlyvisible --name '^Quorvalin 3.5' 2>/dev/null | head -n1 || true)"
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "screen reader check FAILED: the main window did not appear" >&2; cat "$work/program.log" >&2; exit 1; }

status=0
/usr/bin/python3 "$root/scripts/screenreader_check.py" "$prog_pid" "$main" || status=$?
if [ "$status" != 0 ]; then
  echo "program output:" >&2
  cat "$work/program.log" >&2
fi
exit "$status"
