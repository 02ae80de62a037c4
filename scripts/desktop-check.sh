#!/usr/bin/env bash
# Tries the real program on a real X display with a window manager, as a user would, and
# checks what only a desktop shows: the frame buttons and owners the window manager sees,
# close requests on the side windows, stacking when the main window is clicked, maximized
# and minimized, a modal dialog closed by a mouse click giving control back at once, a click
# on the owner of a modal dialog leaving the dialog the keyboard, a menu opened by its access
# key driven by the arrow keys alone, a report sent to the clipboard that another program
# reads with its letters right, the charts on Shift+F3 painted again by a quantity change,
# message boxes owned by their window, the title-bar buttons
# of dialogs and message boxes against plain Qt ones (the reference program qv_refdialogs,
# built beside the program in tests/), and runs at a scale of 2 and 1.5 that lay the windows
# out for the scale and keep the saved window rectangles, undo: keys on a card and a Mass
# Remove taken back by Ctrl+Z, the Edit menu's texts read from the screen, and deck lists
# through the clipboard both ways (xclip puts one there, Ctrl+Shift+V and Enter import it,
# Ctrl+Shift+C gives the deck's list back).
#   scripts/desktop-check.sh <program> [data folder to copy]
# With QV_DESKTOP_DEBUG=<path>, a failure also shows whether openbox runs and the program's
# stacks, and saves the screen as <path>.png where ImageMagick's import is installed.
# Needs Xvfb, openbox, xdotool, wmctrl, xprop, xwininfo, xmessage, xmodmap, xclip,
# ImageMagick and tesseract (scripts/deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="${2:-$root/data}"
refdialogs="$(dirname "$prog")/tests/qv_refdialogs"
[ -x "$refdialogs" ] || { echo "desktop check: $refdialogs is not built" >&2; exit 1; }

source "$root/scripts/display.sh"

fail() {
  set +e +o pipefail   # what follows only reports: a listing that finds nothing must not end it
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

# waits up to 5 s for the clipboard to hold $1; what it holds is left in $report
wait_clipboard() {
  report=""
  for _ in $(seq 50); do
    report="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [ "$report" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Statistics > Send Stats to > Clipboard by the keyboard alone, as a user goes there: Alt+S
# opens Statistics with its first item (Send Stats to) highlighted, Right opens that item's
# submenu, c is Clipboard
stats_to_clipboard() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  press_for_menu "" alt+s || return 1
  press_for_menu "" Right || return 1
  xdotool key c
}

# No key of those menus reached the card list: the deck is still empty, as the Deck Summary
# report says
check_menu_keys_left_the_deck() {
  xdotool key --window "$main" F4
  wait_window 'Deck Summary' >/dev/null || fail "F4 did not show the Deck Summary"
  stats_to_clipboard || fail "the menu keys did not reach Send Stats to > Clipboard"
  local summary=""
  for _ in $(seq 50); do
    summary="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$summary" == "Deck Summary"* ]] && break
    sleep 0.1
  done
  [[ "$summary" == "Deck Summary"* ]] || fail "the clipboard holds $(printf '%q' "$summary"), not the Deck Summary"
  grep -qx 'Cards: 0' <<<"$summary" \
    || fail "a key meant for the menu changed the deck: $(printf '%q' "$summary")"
  ok "a menu opened by Alt+S takes Right and its letters; no key reaches the card list"
}

# A click on the owner of a modal dialog leaves the dialog the keyboard (the owner is
# disabled while the dialog runs); once the dialog is gone the owner has it again
check_modal_keeps_the_keyboard() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  press_for_menu "$main" alt+h || fail "Alt+H did not open the Help menu"
  xdotool key a
  local about active=""
  about="$(wait_window 'About the TARVO Quorvalin')" || fail "Help > About did not open"
  xdotool mousemove --window "$main" 40 300 click 1
  for _ in $(seq 30); do
    active="$(xdotool getactivewindow 2>/dev/null || true)"
    [ "$active" = "$about" ] && break
    sleep 0.1
  done
  [ "$active" = "$about" ] || fail "a click on the main window took the keyboard from the About dialog"
  xdotool key Return
  wait_gone 'About the TARVO Quorvalin' || fail "Enter after a click on the owner did not close the About dialog"
  xdotool key F3
  wait_window 'Deck Detail' >/dev/null || fail "the main window did not get the keyboard back from the dialog"
  ok "a click on the owner leaves a modal dialog the keyboard; the owner has it back after"
}

# The minimize and maximize buttons window $1 may get: those the window manager allows it,
# and those its Motif hints let a window manager draw (no hint at all lets it draw both)
min_max_of() {
  local actions hints flags=0 functions=0 decorations=0 out=""
  actions="$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -o '_NET_WM_ACTION_M[A-Z_]*' | sort | tr '\n' ' ')"
  hints="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  [ -n "$hints" ] && IFS=, read -r flags functions decorations _ <<<"$hints"
  # a field counts only when its flag is set; its bit 0 means "all but those listed"
  hinted() { local set=$1 field=$2 bit=$3; (( !set )) && return 0; (( field & 1 )) && return $(( (field & bit) != 0 )); (( (field & bit) != 0 )); }
  hinted $((flags & 1)) "$functions" 0x08 && out+="function:minimize "
  hinted $((flags & 1)) "$functions" 0x10 && out+="function:maximize "
  hinted $((flags & 2)) "$decorations" 0x20 && out+="button:minimize "
  hinted $((flags & 2)) "$decorations" 0x40 && out+="button:maximize "
  echo "allowed: ${actions}hints: $out"
}

# saves the screen as $QV_DESKTOP_DEBUG-$1.png where asked and ImageMagick's import is there
screenshot() {
  [ -n "${QV_DESKTOP_DEBUG:-}" ] && command -v import >/dev/null && import -window root "$QV_DESKTOP_DEBUG-$1.png" || true
}

# The reference program's window named $2 (kind $1: dialog or box); prints its buttons
reference_buttons() {
  "$refdialogs" "$1" >/dev/null 2>&1 &
  local ref=$! w
  pids+=($ref)
  w="$(wait_window "$2")" || { kill "$ref"; fail "the reference program did not show $2"; }
  min_max_of "$w"
  screenshot "reference-$1"
  kill "$ref"; wait "$ref" 2>/dev/null || true
}

# Window $1, which is opening, has the buttons $2 of the reference ($3); key $4 closes it
expect_buttons() {
  local w got
  w="$(wait_window "$1")" || fail "$1 did not open"
  got="$(min_max_of "$w")"
  screenshot "$(tr -c 'A-Za-z0-9\n' - <<<"$1")"
  [ "$got" = "$2" ] || fail "$1 has $got; $3 has $2"
  xdotool key "$4"
  wait_gone "$1" || fail "$1 did not close on $4"
}

# Dialogs and message boxes show the title-bar buttons of a plain Qt dialog of fixed size
# and of a QMessageBox on the same window manager: no minimize or maximize buttons that
# take the room of the title
check_title_bar_buttons() {
  local want_dialog want_box
  want_dialog="$(reference_buttons dialog 'Reference Dialog')"
  want_box="$(reference_buttons box 'Reference Box')"
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key ctrl+j
  expect_buttons 'Jump to Card Name' "$want_dialog" "a plain Qt dialog" Escape
  press_for_menu "$main" alt+h || fail "Alt+H did not open the Help menu"
  xdotool key a
  expect_buttons 'About the TARVO Quorvalin' "$want_dialog" "a plain Qt dialog" Return
  press_for_menu "$main" alt+t || fail "Alt+T did not open the Tools menu"
  xdotool key u
  expect_buttons 'Quorvalin 3.5' "$want_box" "a QMessageBox" Return
  ok "dialogs and message boxes show the title-bar buttons of plain Qt ones ($want_dialog)"
}

# The pixels of window $1 as the X server holds them (its contents, without the frame)
window_pixels() { import -window "$1" rgb:- | md5sum; }

# Statistics > Charts by its key, Shift+F3, paints the charts in the Deck Information window
# in place of the list; a change of quantity in the card list paints them again, and the
# deck as it was gives the picture it gave; F3 has the list back
check_charts() {
  xdotool windowactivate --sync "$deck" >/dev/null 2>&1 || true
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  local listed; listed="$(window_pixels "$deck")"
  xdotool key --window "$main" shift+F3
  wait_window 'Deck Charts' >/dev/null || fail "Shift+F3 did not show the charts"
  sleep 0.5
  screenshot charts-empty-deck
  local empty; empty="$(window_pixels "$deck")"
  [ "$empty" != "$listed" ] || fail "the charts did not paint over the list"
  xdotool key --window "$main" Right
  local changed=""
  for _ in $(seq 30); do
    sleep 0.1
    changed="$(window_pixels "$deck")"
    [ "$changed" != "$empty" ] && break
  done
  [ "$changed" != "$empty" ] || fail "a quantity change did not paint the charts again"
  screenshot charts-one-card
  xdotool key --window "$main" Left
  local again=""
  for _ in $(seq 30); do
    sleep 0.1
    again="$(window_pixels "$deck")"
    [ "$again" = "$empty" ] && break
  done
  [ "$again" = "$empty" ] || fail "the charts of the deck as it was are not the picture they were"
  xdotool key --window "$main" F3
  wait_window 'Deck Detail' >/dev/null || fail "F3 did not go back from the charts to Deck Detail"
  # the two changes made the deck modified: File > New > All, and No to saving them
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  press_for_menu "$main" alt+f || fail "Alt+F did not open the File menu"
  press_for_menu "" n || fail "N did not open File > New"
  xdotool key a
  local prompt; prompt="$(wait_window 'Quorvalin 3.5')" || fail "File > New did not ask to save the changes"
  xdotool windowactivate --sync "$prompt" >/dev/null 2>&1 || true
  xdotool key n
  wait_gone 'Quorvalin 3.5' || fail "No did not close the save prompt"
  wait_window 'Quorvalin 3.5 - \(untitled\)' >/dev/null || fail "File > New left the deck modified"
  ok "Shift+F3 shows the charts, which a quantity change paints again"
}

# The [WindowPositions] section of settings file $1, one line
window_positions() { sed -n '/^\[WindowPositions\]/,/^\[/p' "$1" | grep -v '^\[' | tr -d '\r' | tr '\n' ' '; }

# A run at scale $1 on a screen of $2 pixels (its own display) over the settings the
# unscaled run saved: where those fit the screen in device-independent pixels, the main
# window is the unscaled one's size times the scale in device pixels; either way File >
# Exit leaves the saved rectangles as they were
check_scaled_run() {
  local scale="$1" size="$2" d="$work/scaled-$1-$2" saved_display="$DISPLAY" run_pid w
  mkdir -p "$d"
  cp -p "$work/data"/* "$d/"
  local before; before="$(window_positions "$d/TARVO Quorvalin.ini")"
  start_display "$size"
  local scaled_display=$display_pid
  start_window_manager
  (cd "$d" && exec env QT_SCALE_FACTOR="$scale" XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
     XDG_STATE_HOME="$work/user/state" "$prog" --data "$d") >>"$work/program.log" 2>&1 &
  run_pid=$!
  pids+=($run_pid)
  w="$(wait_window 'Quorvalin 3.5 - \(untitled\)' 600)" || fail "at scale $scale the main window did not appear"
  wait_window 'Card Information' >/dev/null || fail "at scale $scale the Card Information window did not appear"
  screenshot "scale-$scale-$size"
  xdotool key --window "$w" shift+F3
  wait_window 'Deck Charts' >/dev/null || fail "at scale $scale Shift+F3 did not show the charts"
  sleep 0.5
  screenshot "charts-scale-$scale-$size"
  if [ -n "${3:-}" ]; then
    local width; width="$(xwininfo -id "$w" | sed -n 's/.*Width: //p')"
    local want; want="$(awk -v s="$scale" -v u="$3" 'BEGIN { printf "%d", s * u + 0.5 }')"
    (( width >= want - 2 && width <= want + 2 )) \
      || fail "at scale $scale the main window is $width pixels wide, not $want (the unscaled $3 times $scale)"
  fi
  xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
  press_for_menu "$w" alt+f || fail "at scale $scale Alt+F did not open the File menu"
  xdotool key x
  for _ in $(seq 50); do kill -0 "$run_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$run_pid" 2>/dev/null && fail "at scale $scale File > Exit did not end the program"
  wait "$run_pid" || fail "at scale $scale the program ended with status $?"
  local after; after="$(window_positions "$d/TARVO Quorvalin.ini")"
  [ "$after" = "$before" ] || fail "a run at scale $scale on $size changed the saved windows: $before-> $after"
  kill "$wm_pid" "$scaled_display" 2>/dev/null || true
  export DISPLAY="$saved_display"
  ok "at scale $scale on a $size screen the windows are laid out for the scale and the saved rectangles kept"
}

# The unscaled run's settings at scales 2 and 1.5 on a screen where they fit (twice this
# display each way), and at 2 on this display's size, where they do not
check_scaled_runs() {
  local ini="$work/data/TARVO Quorvalin.ini" left right
  left="$(sed -n 's/^Main_Left=\([-0-9]*\).*/\1/p' "$ini")"
  right="$(sed -n 's/^Main_Right=\([-0-9]*\).*/\1/p' "$ini")"
  # the main window's frame less its two sizing borders of 4: what the desktop measures
  local unscaled=$(( right - left - 8 ))
  check_scaled_run 2 2048x1536 "$unscaled"
  check_scaled_run 1.5 2048x1536 "$unscaled"
  check_scaled_run 2 1024x768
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
stats_to_clipboard || fail "the menu keys did not reach Send Stats to > Clipboard"
expect_report=$'Find Results: café (0 matches)\nsearch scope: [lore] [game text] [dark] [light] '
wait_clipboard "$expect_report" || fail "the clipboard holds $(printf '%q' "$report"), not the report"
ok "Send Stats to Clipboard: another program reads the report, letters beyond ASCII right"
check_menu_keys_left_the_deck
check_modal_keeps_the_keyboard
check_title_bar_buttons
check_charts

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
check_scaled_runs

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
# 10. undo on the desktop, its own deck and run: Right Right Right on a card is one step that
#     Ctrl+Z takes back whole; a Mass Remove (Tools > Mass Add/Remove by the keyboard) is one
#     step that Ctrl+Z takes back; the Edit menu (Alt+E) names the step it would undo or redo;
#     back at the saved deck the title loses its mark of unsaved changes
undo_deck="$work/data/undo check.deck"
printf 'GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE\r\nENDCARDS\r\n' \
  >"$undo_deck"
(cd "$work/data" && exec env XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
   XDG_STATE_HOME="$work/user/state-undo" "$prog" --data "$work/data" "$undo_deck") >"$work/undo.log" 2>&1 &
undo_pid=$!; pids+=("$undo_pid")
undo_win="$(pid_window "$undo_pid" '^Quorvalin 3\.5 - undo check\.deck$' 600)" || fail "the undo check's deck did not open"
undo_title() { xdotool getwindowname "$undo_win" 2>/dev/null; }
# waits up to $2 tenths of a second (30 unless given) for the title to be
# "Quorvalin 3.5 - undo check.deck" and $1 (" *" or "")
wait_undo_title() {
  for _ in $(seq "${2:-30}"); do [ "$(undo_title)" = "Quorvalin 3.5 - undo check.deck$1" ] && return 0; sleep 0.1; done
  return 1
}
# the card lines of the deck file after Ctrl+S, read once the title says the deck is saved
# (a busy machine can take seconds for the key to arrive and the save to be done)
saved_cards() {
  xdotool key --window "$undo_win" ctrl+s
  wait_undo_title '' 150 || fail "Ctrl+S did not save the undo check's deck: $(undo_title)"
  grep -a -v -e '^GAME=' -e '^ENDCARDS' "$undo_deck" | tr -d '\r' || true
}
# the text of the Edit menu opened by Alt+E, read from the screen (OCR), then closed
edit_menu_text() {
  local before; before="$(program_windows)"
  press_for_menu "$undo_win" alt+e || return 1
  local m; m="$(comm -13 <(echo "$before") <(program_windows) | head -n1)"
  sleep 0.3
  import -window "$m" -resize 300% -colorspace Gray "$work/editmenu.png" 2>/dev/null \
    && tesseract "$work/editmenu.png" - 2>/dev/null | tr -s ' \n' ' '
  # the first Escape closes the menu, the second leaves the menu bar (as on Windows)
  xdotool key Escape Escape; sleep 0.3
}
xdotool windowactivate --sync "$undo_win" >/dev/null 2>&1 || true
xdotool key --window "$undo_win" Right Right Right
wait_undo_title ' *' || fail "Right Right Right did not mark the deck changed: $(undo_title)"
one="$(saved_cards)"
[[ "$one" == *';3;0;0' && "$(wc -l <<<"$one")" = 1 ]] || fail "Right Right Right did not give one card 3: $(printf '%q' "$one")"
menu="$(edit_menu_text)"
[[ "$menu" == *"Undo quantity of"* ]] || fail "the Edit menu does not offer to undo the quantity: $(printf '%q' "$menu")"
xdotool key --window "$undo_win" ctrl+z
wait_undo_title ' *' || fail "Ctrl+Z did not change the saved deck: $(undo_title)"
[ -z "$(saved_cards)" ] || fail "one Ctrl+Z did not take the three steps of the card back whole"
menu="$(edit_menu_text)"
[[ "$menu" == *"Redo quantity of"* ]] || fail "the Edit menu does not offer to redo the quantity: $(printf '%q' "$menu")"
ok "Right Right Right on a card is one step: Ctrl+Z gives back its quantity, the Edit menu names it"

xdotool key --window "$undo_win" Right Right
two="$(saved_cards)"
[[ "$two" == *';2;0;0' ]] || fail "Right Right did not give the card 2: $(printf '%q' "$two")"
press_for_menu "$undo_win" alt+t || fail "Alt+T did not open the Tools menu"
xdotool key m
mass="$(wait_window 'Mass Card Add/Remove')" || fail "Mass Add/Remove did not open"
# every rarity (Space marks the row at the caret, Down moves on), then every set, both sides
# as they open, an amount of -5, Enter for Apply, Escape to close
for _ in $(seq 11); do xdotool key space Down; done
xdotool key Tab
for _ in $(seq 30); do xdotool key space Down; done
xdotool key Tab Tab Tab
xdotool type -- '-5'
xdotool key Return
sleep 0.5
xdotool key Escape
wait_gone 'Mass Card Add/Remove' || fail "Mass Add/Remove did not close on Escape"
wait_undo_title ' *' || fail "the Mass Remove did not change the deck: $(undo_title)"
menu="$(edit_menu_text)"
[[ "$menu" == *"Undo Mass Add/Remove"* ]] || fail "the Edit menu does not offer to undo the Mass Remove: $(printf '%q' "$menu")"
xdotool windowactivate --sync "$undo_win" >/dev/null 2>&1 || true
xdotool key --window "$undo_win" ctrl+z
wait_undo_title '' || fail "Ctrl+Z after the Mass Remove did not give back the deck as saved: $(undo_title)"
[ "$(saved_cards)" = "$two" ] || fail "Ctrl+Z did not give back the card the Mass Remove took"
wmctrl -i -c "$(hex "$undo_win")"
for _ in $(seq 50); do kill -0 "$undo_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$undo_pid" 2>/dev/null && fail "the undo check's program did not end (a save prompt for a deck as saved?)"
ok "a Mass Remove is one step: Ctrl+Z gives the deck back as saved, and closing asks nothing"

# 11. deck lists on the desktop, in a data folder and run of their own: a list another
#     program put on the clipboard (xclip) fills File > Import Deck List, opened with
#     Ctrl+Shift+V; Enter imports it at once; the deck is in the program (the title marks
#     an untitled, changed deck); Ctrl+Shift+C puts it back on the clipboard as the deck's
#     list, which another program reads
mkdir -p "$work/lists"
cp -p "$data"/* "$work/lists/"
(cd "$work/lists" && exec env XDG_CONFIG_HOME="$work/user/config" XDG_DATA_HOME="$work/user/data" \
   XDG_STATE_HOME="$work/user/state-lists" "$prog" --data "$work/lists") >"$work/lists.log" 2>&1 &
lists_pid=$!; pids+=("$lists_pid")
lists_win="$(pid_window "$lists_pid" '^Quorvalin 3\.5 - \(untitled\)$' 600)" || fail "the deck list check's program did not start"
printf 'Light Side\n2x Nalra Saltfield\nTidan Ironholt x3\n1 Quorn\n\nDark Side:\n2 Prefect Saltclaw\n' \
  | xclip -selection clipboard
xdotool windowactivate --sync "$lists_win" >/dev/null 2>&1 || true
xdotool key --window "$lists_win" ctrl+shift+v
wait_window 'Import Deck List' >/dev/null || fail "Ctrl+Shift+V did not open Import Deck List"
xdotool key Return
wait_gone 'Import Deck List' || fail "Enter did not import the list pasted from the clipboard"
lists_title() { xdotool getwindowname "$lists_win" 2>/dev/null; }
for _ in $(seq 30); do [ "$(lists_title)" = "Quorvalin 3.5 - (untitled) *" ] && break; sleep 0.1; done
[ "$(lists_title)" = "Quorvalin 3.5 - (untitled) *" ] || fail "the list did not become a new, changed deck: $(lists_title)"
xdotool key --window "$lists_win" ctrl+shift+c
expect_list=$'Light Side (6)\n2 Nalra Saltfield (Premiere)\n1 Quorn (A New Hope)\n3 Tidan Ironholt (Premiere)\n\nDark Side (2)\n2 Prefect Saltclaw (Premiere)'
wait_clipboard "$expect_list" || fail "Ctrl+Shift+C put $(printf '%q' "$report") on the clipboard, not the deck's list"
wmctrl -i -c "$(hex "$lists_win")"
lists_box="$(pid_window "$lists_pid" '^Quorvalin 3\.5$' 50)" || fail "closing did not ask to save the imported deck"
xdotool windowactivate --sync "$lists_box" >/dev/null 2>&1 || true
xdotool key n
for _ in $(seq 50); do kill -0 "$lists_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$lists_pid" 2>/dev/null && fail "the deck list check's program did not end"
ok "a list copied by another program is imported with Ctrl+Shift+V and Enter; Ctrl+Shift+C gives the deck's list"
echo "desktop check passed"
