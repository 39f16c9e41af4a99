#!/usr/bin/env bash
# Runs a test program under its own Xvfb with Qt's xcb platform, where Qt's
# dialogs look as on a desktop (their buttons carry icons, unlike offscreen).
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: the server must outlive a client that connects and leaves early.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 30))
until [[ -s "$work/display" ]]; do
  ((SECONDS < deadline)) || { echo "under_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb "$@"
