#!/usr/bin/env bash
# The main window on a real X server: its frame centred under a window manager, a dialog minimised
# and restored there, the program's end when another program destroys the window or when the window
# is closed while the correction dialog is open, and the preview's return after a message box
# without a window manager.
# xdotool matches any one of its conditions unless told --all: a name is asked with --all.
# Usage: X11WindowTest.sh <program> <x_destroy_window>
set -uo pipefail
program=$(realpath "$1")
destroyWindow=$(realpath "$2")
source "$(dirname "$0")/../support/Waiting.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# start_display: a private 1024x768 Xvfb; sets DISPLAY.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  pids+=($!)
  displayNamed() { [ -s "$work/display" ]; }
  waitFor "$patience" displayNamed || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

# start_program [environment...]: sets programPid and window (the main window, once shown).
start_program() {
  (cd "$work" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ASAN_OPTIONS=detect_leaks=0 \
     "$@" "$program" >"$work/program.log" 2>&1) &
  programPid=$!
  pids+=("$programPid")
  window=$(timeout "$patience" xdotool search --all --sync --onlyvisible --pid "$programPid" --name '^TavreloPrint $' | head -1)
  [ -n "$window" ] || fail "the program showed no window"
}

# visible_windows: how many windows of the program are mapped.
visible_windows() { xdotool search --onlyvisible --pid "$programPid" 2>/dev/null | wc -l; }

stop_program() { kill "$programPid" 2>/dev/null; wait "$programPid" 2>/dev/null; }

# --- The frame is centred under openbox.
start_display
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
waitFor "$patience" wm_running || fail "openbox did not start"
start_program
frame_extents() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q " = "; }
# The window manager may place the frame after it has set its extents.
centred() {
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  frameWidth=$((476 + left + right))
  frameHeight=$((409 + top + bottom))
  wantX=$(((1024 - frameWidth) / 2))
  wantY=$(((768 - frameHeight) / 2))
  [ $((x - left)) -eq "$wantX" ] && [ $((y - top)) -eq "$wantY" ]
}
if waitFor "$patience" frame_extents; then
  waitFor "$patience" centred ||
    fail "frame at ($((x - left)), $((y - top))), ${frameWidth}x$frameHeight, not centred at ($wantX, $wantY)"
  [ -n "${SHOT:-}" ] && /usr/bin/import -window root "$SHOT"
else
  fail "openbox set no _NET_FRAME_EXTENTS on the window"
fi

# --- Under openbox: a dialog the user minimises is still open when restored, the same window.
fillDialog='^Заполнение этикеток'
fill_dialog_shown() { dialog=$(xdotool search --all --onlyvisible --pid "$programPid" --name "$fillDialog" 2>/dev/null | head -1); [ -n "$dialog" ]; }
fill_dialog_hidden() { ! xdotool search --all --onlyvisible --pid "$programPid" --name "$fillDialog" >/dev/null 2>&1; }
menu_open() { [ "$(visible_windows)" -ge 2 ]; }
# The list has the keyboard once the window is active: Down selects the first entry, the menu key
# opens its menu.
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
waitFor "$patience" window_active || fail "openbox did not activate the window"
xdotool key Down Menu
if waitFor "$patience" menu_open; then
  xdotool key Home Return
  if waitFor "$patience" fill_dialog_shown; then
    minimised=$dialog
    xdotool windowminimize "$minimised"
    waitFor "$patience" fill_dialog_hidden || fail "the fill dialog did not go when minimised"
    xdotool windowactivate "$minimised" 2>/dev/null
    waitFor "$patience" fill_dialog_shown && [ "$dialog" = "$minimised" ] ||
      fail "the fill dialog, minimised and restored, is not back: it was closed"
    dialog_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$minimised" ]; }
    waitFor "$patience" dialog_active || fail "the restored fill dialog is not the active window"
    xdotool key Escape
    waitFor "$patience" fill_dialog_hidden || fail "Escape did not close the restored fill dialog"
  else
    fail "the menu's first item opened no fill dialog"
  fi
else
  fail "the menu key opened no menu"
fi
stop_program

# --- Another program destroys the window: the program ends.
start_program
"$destroyWindow" "$window" || fail "could not destroy window $window"
waitFor "$patience" bash -c "! kill -0 $programPid 2>/dev/null" || fail "the program kept running without its window"
stop_program

# --- Without a window manager: after a message box, the preview shows again on the pointer's rest.
kill "${pids[1]}" 2>/dev/null  # openbox
waitFor "$patience" bash -c "! xdotool search --onlyvisible --class openbox >/dev/null 2>&1"
start_program PATH=
# No window manager: the window sits centred as a client, list row 1 and the create button below.
xdotool mousemove 330 301 click 1
xdotool mousemove 657 487 click 1
if waitFor "$patience" bash -c "[ \$(xdotool search --onlyvisible --pid $programPid | wc -l) -ge 2 ]"; then
  xdotool key Return
  waitFor "$patience" bash -c "[ \$(xdotool search --onlyvisible --pid $programPid | wc -l) -eq 1 ]" ||
    fail "the message box did not close on Return"
  xdotool mousemove 330 340
  xdotool mousemove 332 342
  waitFor "$patience" bash -c "[ \$(xdotool search --onlyvisible --pid $programPid | wc -l) -ge 2 ]" ||
    fail "no preview after the message box"
else
  fail "the create button showed no message box"
fi
stop_program

# --- Without a window manager: the window closed (WM_DELETE_WINDOW) while the correction dialog is
# open closes the dialog and ends the program.
start_program
# The list's context menu on row 1, then its last item, the correction.
xdotool mousemove 330 301 click 3
if waitFor "$patience" bash -c "[ \$(xdotool search --onlyvisible --pid $programPid | wc -l) -ge 2 ]"; then
  xdotool key End Return
  dialog_open() { xdotool search --all --onlyvisible --pid "$programPid" --name 'Поправка печати' >/dev/null 2>&1; }
  if waitFor "$patience" dialog_open; then
    "$destroyWindow" --close "$window" || fail "could not ask window $window to close"
    waitFor "$patience" bash -c "! kill -0 $programPid 2>/dev/null" ||
      fail "the program ran on after its window was closed with the correction dialog open"
  else
    fail "the menu opened no correction dialog"
  fi
else
  fail "the list showed no context menu"
fi
stop_program

[ "$failures" -eq 0 ] || { cat "$work/program.log" >&2; exit 1; }
echo "X11 window: frame centred under openbox, a minimised dialog restored, destroyed or closed window (dialog open too) ends the program, preview back after a box"
