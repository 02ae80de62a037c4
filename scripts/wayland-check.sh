#!/usr/bin/env bash
# Tries the real program on a Wayland desktop, as a user would: weston (its X11 backend,
# drawing into a private Xvfb that xdotool types and clicks into) runs the program through
# Qt's Wayland platform, which the program picks by itself there, and the check reads what
# weston shows: its scene graph for the windows' places, the Xvfb's screen for the pixels
# (ImageMagick's import).
#  - keys reach the card list after a click on it, also when another window of the program
#    had the keyboard before;
#  - the card list scrolled by line (the wheel, the scroll bar's arrow) shows the very
#    pixels the same rows show when a page scroll has painted them whole;
#  - SIGTERM with a modified deck ends the program with status 0, its recovery copy and its
#    settings written, and the window places of the settings kept (Wayland tells none);
#  - the next start offers the deck back, and File > Exit keeps the places too.
#   scripts/wayland-check.sh <program> [data folder to copy]
# With QV_DESKTOP_DEBUG=<path>, a failure also keeps the screenshots in <path>-*.ppm.
# Needs Xvfb, weston, the Qt Wayland platform (qt6-wayland), xdotool, ImageMagick and
# python3 (scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="${2:-$root/data}"
screen="$root/scripts/wayland-screen.py"

source "$root/scripts/display.sh"

scene() { weston-debug scene-graph 2>/dev/null || true; }
# waits up to 10 s until weston's pointer follows the X pointer.  For a moment after its
# start weston takes no move of the pointer, and then it moves its own pointer by what the
# X pointer moves, from where it was: so both go to one corner and then to the other, where
# each stops at the screen's edge, and stand on the same pixel from then on
pointer_follows() {
  local a b
  for _ in $(seq 50); do
    xdotool mousemove 0 0; sleep 0.1
    xdotool mousemove 1023 767; sleep 0.1
    xdotool mousemove 300 300; sleep 0.1
    a="$(scene | python3 "$screen" pointer || true)"
    xdotool mousemove 340 320; sleep 0.1
    b="$(scene | python3 "$screen" pointer || true)"
    if [ -n "$a" ] && [ -n "$b" ] && (( ${b% *} - ${a% *} == 40 && ${b#* } - ${a#* } == 20 )); then
      return 0
    fi
  done
  return 1
}
fail() {
  set +e +o pipefail
  echo "Wayland check FAILED: $*" >&2
  echo "windows weston shows:" >&2; scene | python3 "$screen" views >&2
  echo "program output:" >&2; cat "$work/program.log" >&2 2>/dev/null || true
  if [ -n "${QV_DESKTOP_DEBUG:-}" ]; then
    for f in "$work"/shot-*.ppm; do [ -f "$f" ] && cp "$f" "$QV_DESKTOP_DEBUG-$(basename "$f")"; done
    echo "screenshots: $QV_DESKTOP_DEBUG-shot-*.ppm" >&2
  fi
  exit 1
}
ok() { echo "  ok: $*"; }

start_display 1024x768
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayland-qv
# --debug lets weston-debug read the scene graph; no idle time: the screen never locks
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
  --no-config --idle-time=0 --debug --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }
pointer_follows || fail "weston's pointer does not follow the X pointer"

# the content rectangle of the window titled $1 ("x1 y1 x2 y2"), waiting up to 30 s for it
window_rect() {
  local r
  for _ in $(seq 300); do
    r="$(scene | python3 "$screen" views | awk -F'\t' -v t="$1" '$2 == t { print $1; exit }')"
    [ -n "$r" ] && { echo "$r"; return 0; }
    sleep 0.1
  done
  return 1
}
# waits up to 5 s until weston shows no window titled $1
window_gone() {
  for _ in $(seq 50); do
    scene | python3 "$screen" views | awk -F'\t' -v t="$1" '$2 == t { found = 1 } END { exit !found }' || return 0
    sleep 0.1
  done
  return 1
}
# moves the pointer to $1, $2 and, once weston has seen it there, presses button $3 ($4
# times): a button pressed with the move may reach weston before the pointer's new place
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click --repeat "${4:-1}" --delay 100 "$3"
  sleep 0.3
}
# clicks into the window titled $1, at least $2, $3 in from its corner, where no window covers it
click_into() {
  local at; at="$(scene | python3 "$screen" spot "$1" "$2" "$3")" || fail "no part of $1 is to be seen"
  click_at ${at% *} ${at#* } 1
}
# a screenshot named $1, with the pointer out of the way, once weston has drawn
shot() {
  xdotool mousemove 512 10
  sleep 0.7
  import -window root -depth 8 "ppm:$work/shot-$1.ppm"
}
same_shots() { python3 "$screen" same "$work/shot-$1.ppm" "$work/shot-$2.ppm" $list_rect; }

# the layout a user arranged under X, each window where it does not cover another
ini=$'[WindowPositions]\r\nMain_Left=30\r\nMain_Right=560\r\nMain_Top=60\r\nMain_Bottom=740\r\n'\
$'Info_Left=580\r\nInfo_Right=1000\r\nInfo_Top=420\r\nInfo_Bottom=740\r\n'\
$'Stats_Left=580\r\nStats_Right=1000\r\nStats_Top=60\r\nStats_Bottom=400\r\n'
window_positions() { sed -n '/^\[WindowPositions\]/,/^\[/p' "$1" | grep -v '^\[' | tr -d '\r' | tr '\n' ' '; }
mkdir -p "$work/data"
cp -p "$data"/* "$work/data/"
printf '%s' "$ini" >"$work/data/TARVO Quorvalin.ini"
arranged="$(window_positions "$work/data/TARVO Quorvalin.ini")"

start_program() {
  (cd "$work/data" && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland \
     XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" XDG_STATE_HOME="$work/user/state" \
     "$prog" --data "$work/data") >>"$work/program.log" 2>&1 &
  prog_pid=$!
  pids+=($prog_pid)
}
# waits up to 5 s for the program to end; its status in $status
wait_end() {
  for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$prog_pid" 2>/dev/null && fail "$1 did not end the program"
  status=0; wait "$prog_pid" || status=$?
}

main_title='Quorvalin 3.5 - (untitled)'
start_program
window_rect "$main_title" >/dev/null || fail "the main window did not appear"
window_rect 'Deck Detail' >/dev/null || fail "the Deck Information window did not appear"
echo "Wayland check on weston ($WAYLAND_DISPLAY), drawn into $DISPLAY"

# 1. the keyboard goes to the window clicked: the Deck Information window takes it first,
#    then a click on the card list, and Down moves the card list's selection one row
click_into 'Deck Detail' 20 40
click_into "$main_title" 200 80
read -r x1 y1 x2 y2 <<<"$(window_rect "$main_title")"
# the start of the name column (after the icons), where the selection's band is dark
sel_rect="$((x1 + 190)) $((y1 + 20)) $((x1 + 250)) $y2"
shot clicked
before="$(python3 "$screen" selected "$work/shot-clicked.ppm" $sel_rect)" || fail "the click selected no row of the card list"
xdotool key Down
shot down
after="$(python3 "$screen" selected "$work/shot-down.ppm" $sel_rect)" || fail "no row of the card list is selected after Down"
(( after - before >= 10 && after - before <= 30 )) \
  || fail "Down after a click on the card list did not reach it (selection at $before, then $after)"
ok "after a click on the card list, Down reaches it, not the window that had the keyboard"

# 2. line scrolls repaint: from the middle of the list (type-ahead to M), two notches of the
#    wheel and then two clicks on the scroll bar's down arrow, each compared with the same
#    rows after a page down and a page up (the trough below and above the thumb)
list_rect="$x1 $y1 $x2 $y2"
bar_x=$((x2 - 6))
xdotool key m
sleep 0.5
page_down_up() {
  click_at "$bar_x" $((y2 - 40)) 1
  click_at "$bar_x" $((y1 + 60)) 1
}
click_at $(( (x1 + x2) / 2 )) $(( (y1 + y2) / 2 )) 5 2
shot wheel
page_down_up
shot wheel-paged
same_shots wheel wheel-paged || fail "the list scrolled by the wheel is not what the same rows show painted whole"
click_at "$bar_x" $((y2 - 6)) 1 2
shot arrow
page_down_up
shot arrow-paged
same_shots arrow arrow-paged || fail "the list scrolled by the scroll bar's arrow is not what the same rows show painted whole"
same_shots wheel arrow 2>/dev/null && fail "the arrow clicks did not scroll the list"
ok "the card list scrolled by line shows what a page scroll paints"

# 3. the session ends with a modified deck: Right adds the selected card, SIGTERM follows at
#    once (before the recovery timer's quiet tick)
xdotool key Right
sleep 0.3
kill -TERM "$prog_pid"
wait_end SIGTERM
[ "$status" = 0 ] || fail "after SIGTERM the program ended with status $status"
copies=("$work"/user/state/quorvalin/*.deck)
[ -f "${copies[0]}" ] || fail "SIGTERM left no recovery copy of the modified deck"
grep -q ';1;0;0' "${copies[0]}" || fail "the recovery copy holds no card added: $(cat "${copies[0]}")"
ini_file="$work/data/TARVO Quorvalin.ini"
grep -q '^SaveStates=1' "$ini_file" || fail "SIGTERM did not write the settings"
[ "$(window_positions "$ini_file")" = "$arranged" ] \
  || fail "the window places changed in a Wayland session: $arranged-> $(window_positions "$ini_file")"
ok "SIGTERM: status 0, the recovery copy and the settings written, the window places kept"

# 4. the next start offers the deck back (No gives it up); File > Exit keeps the places
start_program
window_rect 'Quorvalin 3.5' >/dev/null || fail "the next start did not offer the deck back"
xdotool key n
window_gone 'Quorvalin 3.5' || fail "the offer did not close on N"
window_rect "$main_title" >/dev/null || fail "the main window did not appear after the offer"
click_into "$main_title" 200 80
xdotool key alt+f
sleep 0.5
xdotool key x
wait_end "File > Exit"
[ "$status" = 0 ] || fail "File > Exit ended the program with status $status"
[ "$(window_positions "$ini_file")" = "$arranged" ] \
  || fail "File > Exit on Wayland changed the window places: $arranged-> $(window_positions "$ini_file")"
ok "the next start offers the deck back; File > Exit keeps the window places"
echo "Wayland check passed"
