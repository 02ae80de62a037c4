# display.sh - sourced by the checks that start the program on a display of their own: a
# scratch folder $work and the processes in $pids, both removed when the script exits;
# start_display, which starts a private Xvfb and exports DISPLAY for it;
# start_window_manager, which starts openbox on it and waits until it maps windows
# ($wm_pid);
# wait_window.
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# a display of our own (1024x768, or the size $1 gives as WxH), whatever else runs on this
# machine; $display_pid is its server
start_display() {
  local fdfile; fdfile="$(mktemp "$work/displayfd.XXXXXX")"
  exec 3<> "$fdfile"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
  display_pid=$!
  pids+=($display_pid)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$fdfile")"
}

# openbox on the display, ready: it is ready once it maps a window of its own accord (a
# window mapped while it is still starting can be left unmapped for good)
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  pids+=($wm_pid)
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  xmessage -name qvprobe -timeout 30 probe >/dev/null 2>&1 &
  local probe=$!
  pids+=($probe)
  local w
  for _ in $(seq 100); do
    w="$(xdotool search --onlyvisible --classname qvprobe 2>/dev/null | head -n1 || true)"
    [ -n "$w" ] && xprop -id "$w" WM_STATE 2>/dev/null | grep -q Normal && break
    sleep 0.1
  done
  kill "$probe" 2>/dev/null || true
}

# waits up to $2 tenths of a second (default 100) for a visible window whose whole name is
# $1; prints its id
wait_window() {
  local id=""
  for _ in $(seq "${2:-100}"); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
