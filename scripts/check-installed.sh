# check-installed.sh - sourced by the checks of an installed Quorvalin (scripts/install-check.sh
# for a scratch prefix, scripts/package-check.sh for the Debian package), after
# scripts/display.sh: check_installed, which checks an install as a user's desktop would:
# every file in its place, the desktop entry and the metainfo accepted by their validators,
# deck files known to the MIME database, the icon at each size it is installed for, the
# manual page, and the installed program itself: its command line, and on a display of its
# own with a fresh home folder, filling the user's data folder by itself, opening a deck
# given on the command line, naming the deck in its message when the deck does not exist,
# ending with status 0 when its window is closed, and writing a deck's report, every line as
# expected, with no display; and start_program, press_on and close_program, which start,
# drive and close the installed program there.
# Needs desktop-file-validate, appstreamcli, update-mime-database, Xvfb, xdotool and xclip
# (scripts/deps.sh with QV_WITH_INSTALL=1 installs them).
app_id=org.quorvalin.Quorvalin
fail() { echo "install check FAILED: $*" >&2; exit 1; }
ok() { echo "  ok: $*"; }
need() { [ -f "$1" ] || fail "not installed: ${1#"$prefix"/}"; }

# a PNG's width and height are the big-endian numbers at bytes 16 and 20
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

# starts the installed program as a new user with home folder $1 and arguments $2...
start_program() {
  local home="$1"; shift
  mkdir -p "$home/Documents"
  (cd "$work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u QT_QPA_PLATFORM \
     HOME="$home" "$prog" "$@") >"$work/program.log" 2>&1 &
  prog_pid=$!
  prog_is_child=1
  pids+=($prog_pid)
}
# presses key $2 on window $1 as a user's keyboard does: the window is given the keyboard
# focus and the key is typed (XTEST) to the window that has it.  (A key event sent to the
# window itself goes where Qt's own idea of the focus is, which on a busy machine can still
# be the window before.)
press_on() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2" 2>/dev/null || true
}

# closes the program's main window, the visible window whose whole name is $1, as a user
# would (Alt+F4), and checks that the program $prog_pid ends, with status 0 when it is this
# shell's child ($prog_is_child 1; a program the desktop started gives this shell no status).
# The window is looked up again before each try: it may still be settling on the display.
close_program() {
  local st w
  for _ in $(seq 50); do
    kill -0 "$prog_pid" 2>/dev/null || break
    w="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [ -z "$w" ] || press_on "$w" alt+F4
    for _ in $(seq 5); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
  done
  if kill -0 "$prog_pid" 2>/dev/null; then
    kill "$prog_pid" 2>/dev/null || true
    wait "$prog_pid" 2>/dev/null || true
    cat "$work/program.log" >&2
    fail "the program did not end when its main window was closed"
  fi
  [ "$prog_is_child" = 1 ] || return 0
  set +e
  wait "$prog_pid"; st=$?
  set -e
  [ "$st" = 0 ] || { cat "$work/program.log" >&2; fail "the program ended with status $st"; }
}

# checks the install under prefix $1 of the program of version $2 (the sources it was built
# from are $root's)
check_installed() {
  prefix="$1"
  share="$prefix/share"
  prog="$prefix/bin/quorvalin"
  title="Quorvalin $2"
  title_re="Quorvalin ${2//./\\.}"
  installed_files
  installed_validators
  installed_mime
  installed_command_line
  installed_new_user
}

# 1. every file in its place
installed_files() {
  need "$prefix/bin/quorvalin"
  [ -x "$prefix/bin/quorvalin" ] || fail "the program is not executable"
  for f in "$root"/data/*; do
    need "$share/quorvalin/$(basename "$f")"
    cmp -s "$f" "$share/quorvalin/$(basename "$f")" || fail "installed data differs: $(basename "$f")"
  done
  need "$share/applications/$app_id.desktop"
  need "$share/metainfo/$app_id.metainfo.xml"
  need "$share/mime/packages/$app_id.xml"
  need "$share/doc/quorvalin/install.md"
  # the manual page, made from the program's --help (a package's is compressed)
  man="$share/man/man1/quorvalin.1"
  [ -f "$man" ] || [ ! -f "$man.gz" ] || man="$man.gz"
  [ -f "$man" ] || fail "no manual page: share/man/man1/quorvalin.1 is made by help2man, which the build did not find (scripts/deps.sh with QV_WITH_INSTALL=1 installs it; then build again)"
  page="$(gzip -dcf "$man")" || fail "the manual page cannot be read"
  grep -q '^quorvalin \\- ' <<<"$page" || fail "the manual page has no name line for quorvalin"
  grep -qF '\fB\-\-report\fR' <<<"$page" || fail "the manual page does not explain --report"
  for size in 16 22 24 32 48 64 128 256; do
    for icon in "apps/$app_id.png" "mimetypes/application-x-quorvalin-deck.png"; do
      f="$share/icons/hicolor/${size}x$size/$icon"
      need "$f"
      [ "$(png_size "$f")" = "${size}x$size" ] || fail "$f is $(png_size "$f"), not ${size}x$size"
    done
  done
  ok "program, data, help files, desktop entry, metainfo, MIME entry, icons and manual page installed"
}

# 2. the validators
installed_validators() {
  desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate refused the desktop entry"
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log" >&2; fail "appstreamcli refused the metainfo"; }
  ok "desktop entry and metainfo validated"
}

# 3. the MIME database the install brought up to date knows deck files by name and content
installed_mime() {
  grep -qx "50:application/x-quorvalin-deck:\*.deck" "$share/mime/globs2" || fail "*.deck is not in the MIME globs"
  grep -q "application/x-quorvalin-deck" "$share/mime/magic" || fail "the deck header is not in the MIME magic"
  grep -q "application/x-quorvalin-deck" "$share/applications/mimeinfo.cache" 2>/dev/null \
    || fail "the desktop database does not offer Quorvalin for deck files"
  ok "deck files are application/x-quorvalin-deck and open with Quorvalin"
}

# 4. the installed program's command line, with no display at all
installed_command_line() {
  nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home0")
  mkdir -p "$work/home0"
  out="$("${nodisplay[@]}" "$prog" --version)" || fail "--version ended with status $?"
  [ "$out" = "$title" ] || fail "--version printed: $out"
  out="$("${nodisplay[@]}" "$prog" --help)" || fail "--help ended with status $?"
  grep -q -- "--data DIR" <<<"$out" || fail "--help does not explain --data"
  grep -qF "$work/home0/.local/share/quorvalin" <<<"$out" || fail "--help does not name the user's data folder"
  set +e
  "${nodisplay[@]}" "$prog" --no-such-option >/dev/null 2>"$work/err"; st=$?
  set -e
  [ $st = 2 ] || fail "an unknown option ended with status $st, not 2"
  grep -q "unknown option --no-such-option" "$work/err" || fail "an unknown option was not named: $(cat "$work/err")"
  set +e
  "${nodisplay[@]}" "$prog" >/dev/null 2>"$work/err"; st=$?
  set -e
  [ $st = 1 ] || fail "a start without a display ended with status $st, not 1"
  grep -q "needs a graphical display" "$work/err" || fail "no word about the missing display: $(cat "$work/err")"
  [ -e "$work/home0/.local/share/quorvalin" ] && fail "a start without a display made the data folder"
  ok "--version, --help, an unknown option and no display answered with statuses 0, 0, 2, 1"
}

# 5. the installed program on a display of its own, as a new user starts it
installed_new_user() {
  start_display

  # a deck on the command line, given relative to the current folder as a user types it
  mkdir -p "$work/decks"
  printf '%s\r\n' 'GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE' \
    'Nalra Saltfield;l;p;2;0;0' 'B9-64 Surgeon Unit;l;p;1;0;0' ENDCARDS >"$work/decks/my deck.deck"
  printf 'my notes' >>"$work/decks/my deck.deck"
  start_program "$work/home1" "decks/my deck.deck"
  wait_window "$title_re - my deck\\.deck" 600 >/dev/null \
    || { cat "$work/program.log" >&2; fail "the deck given on the command line was not opened"; }
  userdata="$work/home1/.local/share/quorvalin"
  for f in "$root"/data/*; do
    [ -f "$userdata/$(basename "$f")" ] || fail "the program did not fill its data folder: $(basename "$f") missing"
  done
  [ -f "$userdata/TARVO Cards.qv" ] || fail "no card data was built in the user's data folder"
  close_program "$title_re - my deck\\.deck"
  ok "a new user's data folder filled by the program; the deck given on the command line opened; closed with status 0"

  # a report of that deck, with no display at all: the whole of it, as the deck's two cards
  # (destiny 4 twice and 5) make it
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home1" \
     "$prog" --report summary "decks/my deck.deck" >"$work/report.txt" 2>"$work/err") \
    || fail "--report ended with status $?: $(cat "$work/err")"
  printf '%s\r\n' 'Deck Summary' 'Cards: 3' '3 light side  0 dark side' 'destiny: 4/4.3/5' \
    '      type     number    destiny   draw   hand' \
    '  location          0          0    0.0    ---' \
    ' character          3    4/4.3/5  100.0    ---' \
    '  creature          0          0    0.0    ---' \
    '  starship          0          0    0.0    ---' \
    '   vehicle          0          0    0.0    ---' \
    ' interrupt          0          0    0.0    ---' \
    '    effect          0          0    0.0    ---' \
    '    weapon          0          0    0.0    ---' \
    '    device          0          0    0.0    ---' \
    '     event          0          0    0.0    ---' \
    ' jedi test          0          0    0.0    ---' >"$work/report.expected"
  cmp -s "$work/report.txt" "$work/report.expected" \
    || { diff "$work/report.expected" "$work/report.txt" >&2 || true; fail "--report summary printed another report"; }
  ok "the installed program writes a report without a display"

  # a deck that does not exist: a message names it, and the program runs on
  start_program "$work/home2" "decks/missing.deck"
  wait_window "$title_re - \\(untitled\\)" 600 >/dev/null || { cat "$work/program.log" >&2; fail "the program did not start untitled"; }
  wait_window "$title_re" >/dev/null || { cat "$work/program.log" >&2; fail "no message for a missing deck"; }
  # the box's text, as Ctrl+C on a message box copies it to the clipboard (the box is looked up
  # again before each try: it may still be settling on the display)
  expect_text="given on the command line does not exist:"$'\n'"$work/decks/missing.deck"
  text=""
  for _ in $(seq 20); do
    box="$(xdotool search --onlyvisible --name "^$title_re\$" 2>/dev/null | head -n1 || true)"
    [ -z "$box" ] || press_on "$box" ctrl+c
    sleep 0.2
    text="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$text" == *"$expect_text"* ]] && break
  done
  [[ "$text" == *"$expect_text"* ]] || fail "the message does not name the missing deck; it says: $text"
  # the box may still be settling on the display: press Enter on it until it is gone
  for _ in $(seq 20); do
    box="$(xdotool search --onlyvisible --name "^$title_re\$" 2>/dev/null | head -n1 || true)"
    [ -z "$box" ] && break
    sleep 0.3
    press_on "$box" Return
  done
  [ -z "$box" ] || fail "the message for a missing deck did not close on Enter"
  kill -0 "$prog_pid" 2>/dev/null || fail "the program ended after the message"
  wait_window "$title_re - \\(untitled\\)" >/dev/null || fail "the program did not go on after the message"
  close_program "$title_re - \\(untitled\\)"
  ok "a missing deck is reported by its path, the program starts untitled and ends with status 0"
}
