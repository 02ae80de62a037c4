#!/usr/bin/env bash
# Tries the real program on a real X display with a window manager, as a user would, and
# checks what only a desktop shows: the frame buttons and owners the window manager sees,
# close requests on the side windows, stacking when the main window is clicked, maximized
# and minimized, a modal dialog closed by a mouse click giving control back at once, a report
# sent to the clipboard that another program reads with its letters right, and message
# boxes owned by their window.
#   scripts/desktop-check.sh <program> [data folder to copy]
# With QV_DESKTOP_DEBUG=<path>, a failure also shows whether openbox runs and the program's
# stacks, and saves the screen as <path>.png where ImageMagick's import is installed.
# Needs Xvfb, openbox, xdotool, wmctrl, xprop, xwininfo, xmessage, xmodmap and xclip
# (scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="${2:-$root/data}"

source "$root/scripts/display.sh"

fail() {
  echo "desktop check FAILED: $*" >&2
  echo "windows on the display:" >&2
  xdotool search --name '.' 2>/dev/null | while read -r w; do
    n="$(xdotool getwindowname "$w" 2>/dev/null || true)"
    [ -n "$n" ] && echo "  $(printf 0x%x "$w") $n ($(xwininfo -id "$w" 2>/dev/null | sed -n 's/.*Map State: //p'),\
 $(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/.*= //'), owner $(transient_for "$w"))" >&2
  done
  echo "program output:" >&2; cat "$work/program.log" >&2 2>/dev/null || true
  if [ -n "${QV_DESKTOP_DEBUG:-}" ]; then
    pgrep -a openbox >&2 || echo "openbox is not running" >&2
    if command -v import >/dev/null; then
      import -window root "$QV_DESKTOP_DEBUG.png" && echo "screen: $QV_DESKTOP_DEBUG.png" >&2
    fi
    gdb -p "$prog_pid" -batch -ex 'thread apply all bt' >&2 2>/dev/null || true
  fi
  exit 1
}
ok() { echo "  ok: $*"; }

start_display
start_window_manager

mkdir -p "$work/data"
cp -p "$data"/* "$work/data/"
# the user's folders of its own: a recovery copy left behind by another run of the program
# on this machine would be offered at the start, and this run leaves nothing there
(cd "$work/data" && exec env XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
   XDG_STATE_HOME="$work/user/state" "$prog" --data "$work/data") >"$work/program.log" 2>&1 &
prog_pid=$!
pids+=($prog_pid)

# waits up to 5 s until no visible window is named $1
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
alive() { kill -0 "$prog_pid" 2>/dev/null; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'; }
hex() { printf '0x%x' "$1"; }
# position of window $1 in the stacking order, bottom first
stack_pos() {
  local list; list="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')"
  local i=0; for w in $list; do [ "$((w))" = "$1" ] && { echo $i; return; }; i=$((i + 1)); done; echo -1
}
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
program_windows() { xdotool search --onlyvisible --class quorvalin 2>/dev/null | sort; }
# sends the keys $2... (to window $1, to the focused window when $1 is empty) and
# waits up to 5 s for a window of the program to come on screen: the menu they open.  The
# next key goes to that menu, not past it to the window below while it is still opening.
press_for_menu() {
  local target="$1"; shift
  local before; before="$(program_windows)"
  if [ -n "$target" ]; then xdotool key --window "$target" "$@"; else xdotool key "$@"; fi
  for _ in $(seq 50); do
    # a moment more for the menu to take the keyboard once it is mapped
    [ -n "$(comm -13 <(echo "$before") <(program_windows))" ] && { sleep 0.2; return 0; }
    sleep 0.1
  done
  return 1
}

main="$(wait_window 'Quorvalin 3.5 - \(untitled\)' 600)" || fail "the main window did not appear"
info="$(wait_window 'Card Information')" || fail "the Card Information window did not appear"
deck="$(wait_window 'Deck Detail')" || fail "the Deck Information window did not appear"
echo "desktop check on $DISPLAY: main $(hex "$main"), card information $(hex "$info"), deck information $(hex "$deck")"

# 1. owners and frame buttons: the side windows ask the window manager for no close box
#    (Motif hints: functions given, without "all" (0x1) and without "close" (0x20)); a
#    window manager may still draw one (openbox always does), which then does nothing
may_close() {
  local h; h="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  [ -z "$h" ] && return 0
  local flags functions; IFS=, read -r flags functions _ <<<"$h"
  (( (flags & 1) == 0 || (functions & 0x21) != 0 ))
}
for w in "$info" "$deck"; do
  [ "$(transient_for "$w")" = "$(hex "$main")" ] || fail "window $(hex "$w") is not transient for the main window"
  may_close "$w" && fail "window $(hex "$w") asks for a close box"
done
may_close "$main" || fail "the main window has no close box"
ok "side windows are transient for the main window and ask for no close box"

# 2. close requests from the window manager leave the side windows and the program alone
for w in "$info" "$deck"; do wmctrl -i -c "$(hex "$w")"; done
sleep 1
alive || fail "a close request on a side window ended the program"
viewable "$info" && viewable "$deck" || fail "a side window was lost to a close request"
ok "close requests on the side windows are refused"

# 3. maximizing and clicking the main window keeps the side windows above it
wmctrl -i -r "$(hex "$main")" -b add,maximized_vert,maximized_horz
sleep 0.5
xdotool mousemove --window "$main" 200 300 click 1
sleep 0.5
[ "$(stack_pos "$info")" -gt "$(stack_pos "$main")" ] && [ "$(stack_pos "$deck")" -gt "$(stack_pos "$main")" ] \
  || fail "the maximized main window buried a side window"
wmctrl -i -r "$(hex "$main")" -b remove,maximized_vert,maximized_horz
ok "side windows stay above the maximized, clicked main window"

# 4. minimizing the main window takes the side windows with it; restoring brings them back
xdotool windowminimize "$main"
sleep 1
viewable "$info" && fail "the Card Information window stayed on screen"
viewable "$deck" && fail "the Deck Information window stayed on screen"
wmctrl -i -a "$(hex "$main")"
sleep 1
viewable "$info" && viewable "$deck" || fail "the side windows did not come back with the main window"
ok "side windows are minimized and restored with the main window"

# 5. a modal dialog: transient, above its owner when the owner is clicked, and closed by a
#    mouse click on Cancel it gives control back at once (F4 works with no other input)
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
press_for_menu "$main" alt+t || fail "Alt+T did not open the Tools menu"
xdotool key o
dlg="$(wait_window 'Change Sort Order')" || fail "Change Type Order did not open"
[ "$(transient_for "$dlg")" = "$(hex "$main")" ] || fail "the dialog is not transient for the main window"
xdotool mousemove --window "$main" 100 200 click 1
sleep 0.5
[ "$(stack_pos "$dlg")" -gt "$(stack_pos "$main")" ] || fail "the dialog fell behind its owner"
# Cancel is at (109, 129) size 44 x 14 in the 160 x 150 dialog units of the template
eval "$(xdotool getwindowgeometry --shell "$dlg")"
xdotool mousemove --window "$dlg" $((WIDTH * 131 / 160)) $((HEIGHT * 136 / 150)) click 1
wait_gone 'Change Sort Order' || fail "the dialog did not close on the click"
xdotool key --window "$main" F4
wait_window 'Deck Summary' >/dev/null || fail "the program did not take input after the dialog closed (frozen)"
ok "a modal dialog closed by a click returns control at once"

# 6. Statistics > Send Stats to > Clipboard puts the report on the desktop's clipboard, where
#    another program reads it: a search for a word with a letter beyond ASCII titles the
#    report, which xclip must read back in UTF-8, with LF line ends
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
# xdotool types a letter missing from the keymap by binding it to a spare key for the one
# key press and unbinding it straight after; the program may read the keymap only once it
# is unbound and take the press for nothing. The letter goes on a spare key for good first.
xmodmap -e 'keycode any = eacute Eacute'
sleep 0.5
xdotool key ctrl+f
wait_window 'Find Criteria' >/dev/null || fail "Find Criteria did not open on Ctrl+F"
LC_ALL=C.UTF-8 xdotool type --delay 30 'café'
xdotool key Return
wait_gone 'Find Criteria' || fail "Find Criteria did not close on Enter"
wait_window 'Find Results: café' >/dev/null || fail "the search did not title the Deck Information window"
# alt+s opens Statistics; Down goes to its first item, Send Stats to, Right into it; c is
# Clipboard
press_for_menu "" alt+s || fail "Alt+S did not open the Statistics menu"
xdotool key Down; sleep 0.3
press_for_menu "" Right || fail "Right did not open Send Stats to"
xdotool key c
expect_report=$'Find Results: café (0 matches)\nsearch scope: [lore] [game text] [dark] [light] '
report=""
for _ in $(seq 50); do
  report="$(xclip -o -selection clipboard 2>/dev/null || true)"
  [ "$report" = "$expect_report" ] && break
  sleep 0.1
done
[ "$report" = "$expect_report" ] || fail "the clipboard holds $(printf '%q' "$report"), not the report"
ok "Send Stats to Clipboard: another program reads the report, letters beyond ASCII right"

# 7. a message box is owned by the main window
press_for_menu "$main" alt+t || fail "Alt+T did not open the Tools menu"
xdotool key u
box="$(wait_window 'Quorvalin 3.5')" || fail "the Update Data Files message did not appear"
[ "$(transient_for "$box")" = "$(hex "$main")" ] || fail "the message box is not transient for the main window"
xdotool key Return
wait_gone 'Quorvalin 3.5' || fail "the message box did not close"
ok "message boxes are transient for their owner"

# 8. File > Exit ends the program normally
press_for_menu "$main" alt+f || fail "Alt+F did not open the File menu"
xdotool key x
for _ in $(seq 50); do alive || break; sleep 0.1; done
alive && fail "File > Exit did not end the program"
wait "$prog_pid" || fail "the program ended with status $?"
[ -f "$work/data/TARVO Quorvalin.ini" ] || fail "no settings file was written at exit"
ok "File > Exit ends the program and writes the settings"

# 9. two copies of the program on one deck: copy B saves a change; copy A's Save then asks
#    before writing over the file B saved, and No leaves B's file as it is and A's change
#    in A (self-contained: its own deck, both copies started and ended here)
two_deck="$work/data/two copies.deck"
printf 'GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE\r\nENDCARDS\r\n' \
  >"$two_deck"
start_copy() {
  (cd "$work/data" && exec env XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
     XDG_STATE_HOME="$work/user/state-$1" "$prog" --data "$work/data" "$two_deck") >"$work/copy-$1.log" 2>&1 &
  echo $!
}
# the visible window of process $1 whose name matches $2, waiting up to $3 tenths of a second
pid_window() {
  local w
  for _ in $(seq "$3"); do
    w="$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1 || true)"
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
copy_window() { pid_window "$1" '^Quorvalin 3\.5 - two copies\.deck' 600; }
# a message box of process $1: a window named just "Quorvalin 3.5"
copy_box() { pid_window "$1" '^Quorvalin 3\.5$' 50; }
copy_a="$(start_copy a)"; pids+=("$copy_a")
copy_b="$(start_copy b)"; pids+=("$copy_b")
win_a="$(copy_window "$copy_a")" || fail "copy A did not open the deck"
win_b="$(copy_window "$copy_b")" || fail "copy B did not open the deck"
# B raises the selected card's quantity (Right) and saves (Ctrl+S)
xdotool windowactivate --sync "$win_b" >/dev/null 2>&1 || true
xdotool key --window "$win_b" Right; sleep 0.3
xdotool key --window "$win_b" ctrl+s; sleep 1
saved_by_b="$(cat "$two_deck")"
grep -q ';1;0;0' <<<"$saved_by_b" || fail "copy B did not save its change"
copy_box "$copy_b" >/dev/null && fail "copy B was asked about its own save"
# A raises two quantities and saves: it must ask; Return takes the default, No
xdotool windowactivate --sync "$win_a" >/dev/null 2>&1 || true
xdotool key --window "$win_a" Right Right; sleep 0.3
xdotool key --window "$win_a" ctrl+s
box_a="$(copy_box "$copy_a")" || fail "copy A wrote over the deck copy B saved without asking"
[ "$(transient_for "$box_a")" = "$(hex "$win_a")" ] || fail "copy A's question is not owned by its window"
xdotool windowactivate --sync "$box_a" >/dev/null 2>&1 || true
xdotool key Return
sleep 0.5
copy_box "$copy_a" >/dev/null && fail "copy A's question did not close on Return"
[ "$(cat "$two_deck")" = "$saved_by_b" ] || fail "copy A's No still changed the file copy B saved"
# both end by their close boxes: B at once; A asks to save its change (No), then ends
wmctrl -i -c "$(hex "$win_b")"
for _ in $(seq 50); do kill -0 "$copy_b" 2>/dev/null || break; sleep 0.1; done
kill -0 "$copy_b" 2>/dev/null && fail "copy B did not end"
wmctrl -i -c "$(hex "$win_a")"
prompt_a="$(copy_box "$copy_a")" || fail "copy A ended without asking about its unsaved change"
xdotool windowactivate --sync "$prompt_a" >/dev/null 2>&1 || true
xdotool key n
for _ in $(seq 50); do kill -0 "$copy_a" 2>/dev/null || break; sleep 0.1; done
kill -0 "$copy_a" 2>/dev/null && fail "copy A did not end"
[ "$(cat "$two_deck")" = "$saved_by_b" ] || fail "the deck copy B saved was lost"
ok "two copies on one deck: the second save asks before writing over the first"
echo "desktop check passed"
