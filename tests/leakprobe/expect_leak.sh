#!/usr/bin/env bash
# Runs the leak probe built with its deliberate leak and passes only when the sanitizer's
# leak check failed it for that leak: a non-zero status, and a LeakSanitizer report whose
# stack holds the leaking window procedure below Qt's event loop (so a suppression that
# matched anything in Qt would have hidden it).
#   tests/leakprobe/expect_leak.sh <leaky probe program>
set -u
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
"$1" >"$log" 2>&1
st=$?
fail() { cat "$log" >&2; echo "leak check proof FAILED: $*" >&2; exit 1; }
[ "$st" != 0 ] || fail "the program with a deliberate leak ended with status 0: the leak check cannot fail"
grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" || fail "status $st, but no leak was reported"
grep -q "LeakFromWindowProcedure" "$log" || fail "the deliberate leak is not among the leaks reported"
awk -v RS= '/LeakFromWindowProcedure/' "$log" | grep -q "libQt6" || fail "the leak's stack does not pass through Qt: the probe proves nothing"
echo "the deliberate leak in a window procedure was reported (status $st)"
