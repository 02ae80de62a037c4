#!/usr/bin/env bash
# Builds the native Windows program from the same sources and tries it under Wine on an X
# display of its own, against the Linux program:
#   - the program starts on a copy of the shipped data and rebuilds the card data file,
#     which must be byte-identical to the one the Linux program rebuilds;
#   - its three windows open, with their titles checked both from Windows (the driver,
#     tests/wine/win/wincheck.cpp) and from the X display (xdotool);
#   - the same deck made with the same keys is saved by both programs, byte-identical; the
#     Windows program's deck opens in the Linux program, and the Linux program's deck opens
#     in the Windows program and is saved again under a Windows-1252 name, unchanged;
#   - each run ends through File > Exit, which writes the settings file;
#   - the charts of that deck: the same report from both programs, and a PNG picture of the
#     same size from each.
#   scripts/windows-check.sh          (QV_DISPLAY=:N to use that X display number)
# Installs what is missing (scripts/deps.sh with QV_WITH_WINDOWS=1).  The 32-bit program is
# always built (build-win32/quorvalin.exe); it runs under Wine where this machine runs
# 32-bit programs, else the 64-bit build of the same sources (build-win64) runs instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fail() { echo "windows check FAILED: $*" >&2; exit 1; }
ok() { echo "  ok: $*"; }
QV_WITH_WINDOWS=1 QV_WITH_DESKTOP=1 bash "$root/scripts/deps.sh"

echo "== build the Windows program (32-bit) and the Linux side of the exchange"
bash "$root/scripts/build-windows.sh" "$root/build-win32" -DQV_WERROR=ON
QV_BUILD_TARGETS=qv_tests_wine bash "$root/scripts/build.sh" "$root/build-test" -DQV_WERROR=ON

# the 32-bit program needs no DLL beyond Windows' own (no Qt, no run-time of the compiler)
imports="$(i686-w64-mingw32-objdump -p "$root/build-win32/quorvalin.exe" | sed -n 's/.*DLL Name: //p' |
  tr 'a-z' 'A-Z' | sort -u | tr '\n' ' ')"
[ "$imports" = "COMCTL32.DLL COMDLG32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL SHELL32.DLL USER32.DLL " ] ||
  fail "build-win32/quorvalin.exe imports $imports"
ok "build-win32/quorvalin.exe is a 32-bit Windows program that imports only ${imports% }"

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64
if "$wine32" --version >/dev/null 2>&1; then
  wine="$wine32"; win="$root/build-win32"; export WINEARCH=win32
else
  echo "== this machine runs no 32-bit programs: the smoke test runs the 64-bit build"
  bash "$root/scripts/build-windows.sh" --64 "$root/build-win64" -DQV_WERROR=ON
  wine="$wine64"; win="$root/build-win64"; export WINEARCH=win64
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  WINEPREFIX="$work/prefix" "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# the Windows name of a path on this machine (Wine's drive Z: is the root folder)
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# a display of our own, whatever else runs on this machine: the first free one, or the one
# QV_DISPLAY names (e.g. :17)
if [ -n "${QV_DISPLAY:-}" ]; then
  Xvfb "$QV_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY="$QV_DISPLAY"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
else
  exec 3<> "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/displayfd")"
fi
xdpyinfo >/dev/null 2>&1 || fail "no X display $DISPLAY"
# a Wine of our own: UTF-8 file names on this side (the C library's own C.UTF-8 locale) and
# the ANSI code page 1252 on the Windows side (the driver checks it)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
runwine=(env LANG=C.UTF-8 LC_ALL=C.UTF-8 "$wine")
echo "== Wine $("$wine" --version) on $DISPLAY, $WINEARCH"
timeout 300 "${runwine[@]}" wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; fail "wineboot"; }

# runs the driver in the Windows data folder: wincheck [options...]; its output has CR LF
# line ends (shown with show)
wincheck() {
  timeout 900 "${runwine[@]}" "$win/qvwincheck.exe" "$(winpath "$win/quorvalin.exe")" "$(winpath "$work/win")" "$@" \
    2>>"$work/wine.log"
}
show() { tr -d '\r' <"$1" | iconv -f CP1252 -t UTF-8; }

echo "== the Windows program on the shipped data"
mkdir -p "$work/win" "$work/exchange"
cp -p "$root/data"/* "$work/win/"
[ ! -e "$work/win/TARVO Cards.qv" ] || fail "the shipped data holds a card data file"
wincheck --wait-file "$(winpath "$work/titles-seen")" --help-windows --save windows.deck >"$work/run1.log" &
run1=$!
for _ in $(seq 6000); do
  grep -q "^windows open" "$work/run1.log" && break
  kill -0 "$run1" 2>/dev/null || break
  sleep 0.1
done
show "$work/run1.log"
grep -q "^windows open" "$work/run1.log" || fail "the Windows program's windows did not open"
for title in 'Quorvalin 3.5 - \(untitled\)' 'Card Information' 'Deck Detail'; do
  id="$(xdotool search --name "^$title\$" 2>/dev/null | head -n1 || true)"
  [ -n "$id" ] || fail "no window titled \"$title\" on the display"
  xwininfo -id "$id" | grep -q 'Map State: IsViewable' || fail "the window titled \"$title\" is not shown"
done
ok "xdotool sees the three windows by title"
touch "$work/titles-seen"
wait "$run1" || true
show "$work/run1.log" | sed -n '/^windows open/,$p' | tail -n +2
grep -q "^wincheck passed" "$work/run1.log" || fail "the first Windows run"
grep -q "^\[WindowPositions\]" "$work/win/TARVO Quorvalin.ini" || fail "File > Exit wrote no settings file"
ok "the settings file was written"

echo "== the Linux program on the shipped data, and the Windows program's deck"
cp -p "$work/win/windows.deck" "$work/exchange/"
(cd "$root/tests/data" && QT_QPA_PLATFORM=offscreen QV_EXCHANGE_DIR="$work/exchange" \
  "$root/build-test/tests/qv_tests_wine" --gtest_filter='WindowsExchange.*') >"$work/linux.log" 2>&1 ||
  { cat "$work/linux.log" >&2; fail "the Linux side"; }
grep -q "^\[  PASSED  \] 1 test" "$work/linux.log" && ! grep -q "SKIPPED" "$work/linux.log" ||
  { cat "$work/linux.log" >&2; fail "the Linux side did not run"; }
ok "the Linux program opened the Windows program's deck: same cards, same notes"
cmp "$work/win/TARVO Cards.qv" "$work/exchange/linux cards.qv" || fail "the card data files differ"
ok "the card data file is byte-identical to the Linux program's ($(stat -c %s "$work/win/TARVO Cards.qv") bytes)"
cmp "$work/win/windows.deck" "$work/exchange/linux.deck" || fail "the two programs saved different decks"
ok "the same deck saved by both programs is byte-identical"

echo "== the Windows program opens the Linux program's deck"
cp -p "$work/exchange/linux.deck" "$work/win/"
again='déjà vu.deck'
wincheck --open linux.deck --save-again "$again" >"$work/run2.log" || true
show "$work/run2.log"
grep -q "^wincheck passed" "$work/run2.log" || fail "the second Windows run"
cmp "$work/exchange/linux.deck" "$work/win/$again" || fail "the deck saved again differs from the Linux program's"
ok "saved again under a Windows-1252 name, unchanged"

echo "== the charts of that deck from both programs"
# --report charts gives the same figures byte for byte; --png a picture of the same size,
# drawn with the same GDI calls (the letters are each system's own)
timeout 300 "${runwine[@]}" "$win/quorvalin.exe" --data "$(winpath "$work/win")" --report charts \
  "$(winpath "$work/win/linux.deck")" >"$work/charts-windows.txt" 2>>"$work/wine.log" || fail "the Windows --report charts"
"$root/build-test/quorvalin" --data "$work/win" --report charts "$work/win/linux.deck" >"$work/charts-linux.txt" ||
  fail "the Linux --report charts"
# (compared without CRs: the Windows program's standard output is in text mode, which puts
# a CR of its own before the CR LF of every line)
cmp <(tr -d '\r' <"$work/charts-windows.txt") <(tr -d '\r' <"$work/charts-linux.txt") ||
  fail "the two programs' charts reports differ"
timeout 300 "${runwine[@]}" "$win/quorvalin.exe" --data "$(winpath "$work/win")" --report charts \
  --png "$(winpath "$work/charts-windows.png")" "$(winpath "$work/win/linux.deck")" 2>>"$work/wine.log" ||
  fail "the Windows --report charts --png"
"$root/build-test/quorvalin" --data "$work/win" --report charts --png "$work/charts-linux.png" "$work/win/linux.deck" ||
  fail "the Linux --report charts --png"
# the signature, then IHDR's width and height
pngsize() { od -An -tx1 -j 16 -N 8 "$1" | tr -d ' \n'; }
for f in "$work/charts-windows.png" "$work/charts-linux.png"; do
  [ "$(od -An -tx1 -N 8 "$f" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$f is not a PNG file"
  [ "$(pngsize "$f")" = 0000032000000258 ] || fail "$f is not 800 x 600 pixels"
done
ok "both programs report the charts alike and save them as PNG pictures of 800 x 600"
echo "Windows check passed."
