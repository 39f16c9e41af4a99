#!/usr/bin/env bash
# Starts the probe program under its own Xvfb with Qt's xcb platform, finds its
# window by its exact title, clicks it with xdotool and checks that the program
# both reported the click and drew its dot there; then closes it with Alt+F4
# and expects a clean exit. Every wait polls for its state with a deadline.
set -euo pipefail

probe=$1
work=$(mktemp -d)
xvfb_pid=""
probe_pid=""

cleanup() {
  [[ -n "$probe_pid" ]] && kill "$probe_pid" 2>/dev/null && wait "$probe_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "xvfb_click_test: $*" >&2
  [[ -f "$work/err" ]] && sed 's/^/probe: /' "$work/err" >&2
  exit 1
}

# Polls a command until it succeeds, for at most 30 seconds.
poll() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# -noreset: without it the server resets whenever its last client leaves, and a
# program connecting just then (after a quick xdotool search) is refused.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

QT_QPA_PLATFORM=xcb "$probe" >"$work/out" 2>"$work/err" &
probe_pid=$!

find_window() { xdotool search --onlyvisible --name '^Probe Click$' >"$work/window" 2>/dev/null; }
poll find_window || fail "no visible window titled 'Probe Click'"
window=$(head -n1 "$work/window")

xdotool mousemove --window "$window" 60 70 click 1
poll grep -q '^click 60 70$' "$work/out" || fail "the click did not reach the window procedure"

eval "$(xdotool getwindowgeometry --shell "$window")"
px=$((X + 60))
py=$((Y + 70))
dot_is_black() {
  import -window root "$work/shot.png" 2>/dev/null || return 1
  local pixel
  pixel=$(convert "$work/shot.png" -format "%[pixel:p{$px,$py}]" info:)
  [[ "$pixel" == "black" || "$pixel" == "srgb(0,0,0)" || "$pixel" == "gray(0)" ]]
}
poll dot_is_black || fail "no dot at the click (screen $px,$py)"

xdotool windowfocus "$window" key alt+F4
exited() { ! kill -0 "$probe_pid" 2>/dev/null || [[ "$(ps -o stat= -p "$probe_pid")" == Z* ]]; }
poll exited || fail "Alt+F4 did not end the program"
status=0
wait "$probe_pid" || status=$?
probe_pid=""
[[ $status -eq 0 ]] || fail "the program ended with $status"
echo "xvfb_click_test: window answered the click and closed cleanly"
