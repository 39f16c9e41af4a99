#!/bin/bash
# The interactive part under a real X server: a menu opened by its mnemonic, a
# warning box closed with Return, the weight-shaped dialog filled by typing and
# confirmed with Return, and closed with Alt+F4. Runs its own Xvfb and polls for
# every state with a deadline. With XVFB_UI_SHOTS set to a folder, leaves
# screenshots of the open menu, the box and the dialog there.
set -u
app=$1
shots=${XVFB_UI_SHOTS:-}
work=$(mktemp -d /tmp/xvfb_ui.XXXXXX)
xvfb_pid=""
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/app.log" 2>/dev/null
  echo "--- program errors"; cat "$work/app.err" 2>/dev/null
  exit 1
}

# wait_for DESCRIPTION COMMAND...: polls COMMAND until it succeeds, 30 s at most.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS > deadline)) && fail "timed out waiting for $what"
    sleep 0.05
  done
}

logged() { grep -qF -- "$1" "$work/app.log"; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
not_shown() { ! shown "$1"; }
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
visible_count() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_count)" -gt "$1" ]; }
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png"; return 0; }

# -noreset: without it the server resets whenever its last client leaves, and a
# program connecting just then (after a quick xdotool search) is refused.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for "the X server" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb

"$app" >"$work/app.log" 2>"$work/app.err" &
app_pid=$!
wait_for "the program" logged "ready 1"
wait_for "the main window" shown UiXvfb
main=$(window_id UiXvfb)
xdotool mousemove --window "$main" 250 200

# The menu by its mnemonic, an item by its letter: the box.
before=$(visible_count)
xdotool key alt+f
wait_for "the File popup" more_windows_than "$before"
shot menu
xdotool key b
wait_for "the Box command" logged "command 101"
wait_for "the box" shown Avviso
shot box
# A click on the blocked owner must not take the keys away from the box.
xdotool mousemove --window "$main" 40 300 click 1
xdotool key Return
wait_for "the box's answer" logged "box 1"
wait_for "the box to close" not_shown Avviso

# The dialog: typed into, confirmed with Return, even after a click on its owner.
xdotool key alt+f
wait_for "the File popup" more_windows_than "$before"
xdotool key d
wait_for "the dialog" shown "Peso dell'arco"
xdotool mousemove --window "$main" 40 300 click 1
xdotool type 12
shot dialog
xdotool key Return
wait_for "the confirmed weight" logged "dialog 1 [12]"
wait_for "the dialog to close" not_shown "Peso dell'arco"

# Alt+F4 reaches the dialog as a close request, which cancels it.
xdotool key alt+f
wait_for "the File popup" more_windows_than "$before"
xdotool key d
wait_for "the dialog" shown "Peso dell'arco"
xdotool key alt+F4
wait_for "the cancel" logged "dialog 0 []"
wait_for "the dialog to close" not_shown "Peso dell'arco"

# A check mark toggled through the menu, shown for the screenshot.
xdotool key alt+v
wait_for "the View popup" more_windows_than "$before"
xdotool key g
wait_for "the Grid command" logged "command 201"
xdotool key alt+v
wait_for "the View popup" more_windows_than "$before"
shot checks
xdotool key g
wait_for "the Grid command again" test "$(grep -c -F "command 201" "$work/app.log")" -eq 2
xdotool key alt+v
wait_for "the View popup" more_windows_than "$before"
shot unchecked
xdotool key Escape

xdotool key alt+f
wait_for "the File popup" more_windows_than "$before"
xdotool key x
wait_for "the program to quit" logged "quit 0"
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status"
echo "PASS"
