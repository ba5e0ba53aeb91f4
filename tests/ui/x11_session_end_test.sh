#!/usr/bin/env bash
# The desktop calculator on a real X server: the state survives SIGTERM with the About box
# open and during an error message, and the end of the X server itself; the inspector
# windows ask the window manager for a frame without minimise and maximise buttons.
#
#   x11_session_end_test.sh BUILD_DIR
#
# DISPLAY_NUMBER picks the private display (default 94). Needs Xvfb, xdotool and xprop.
set -euo pipefail
unset QT_QPA_PLATFORM
# A sanitizer build would otherwise fail its exit status on the D-Bus library's own leak.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/x11_leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
build=$1
oskel=$build/src/ui/oskel
cli=$build/src/cli/oskel-cli
display=":${DISPLAY_NUMBER:-94}"
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private_display.sh"
start_private_display "$display" 1024x768x24
xvfb=${pids[0]}

# X of the state file in the folder, as oskel-cli reads it.
saved_x() {
    "$cli" --state-dir "$1" --json | sed -n 's/.*"x": *\([^,]*\),.*/\1/p'
}

# Starts the calculator on a fresh folder and focuses it; sets $app, $window, $folder.
start_on_fresh_folder() {
    folder=$work/$1
    start_calculator "$oskel" "$folder"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

type_keys() {
    xdotool key --window "$window" --delay 60 "$@"
    sleep 0.3
}

# Ends the calculator with SIGTERM; it must end at once with status 0.
terminate() {
    kill -TERM "$app"
    local status=0
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$app" 2>/dev/null && fail "$1: still running 5 s after SIGTERM"
    wait "$app" || status=$?
    [[ $status -eq 0 ]] || fail "$1: ended with status $status"
}

# Opens the menu with the keyboard: the button, then Up wraps to "Help", Right opens it.
open_menu() {
    xdotool mousemove --window "$window" 420 36 click 1
    sleep 0.4
}

# 1. The About box open: the signal still saves and ends.
start_on_fresh_folder about
type_keys 4 2 Return
open_menu
xdotool key --delay 100 Up Right Return
sleep 0.5
xdotool search --onlyvisible --name "About" >/dev/null || fail "the About box did not open"
terminate "About box"
[[ $(saved_x "$folder") == 42 ]] || fail "About box: X saved as $(saved_x "$folder")"

# 2. During "  Error 0  " (a second's wait): saved as keyed, ended without waiting.
start_on_fresh_folder error
type_keys 7 Return 0 slash
terminate "error message"
[[ $(saved_x "$folder") == 0 ]] || fail "error message: X saved as $(saved_x "$folder")"

# 3. The inspector windows' frame: title and border, no minimise/maximise or menu buttons.
start_on_fresh_folder frame
# Copy, Paste, Minimize, then the three Show items.
for downs in 4 5 6; do
    open_menu
    xdotool key --delay 80 $(printf 'Down %.0s' $(seq $downs)) Return
    sleep 0.3
done
for name in Registers Memory "Program memory"; do
    inspector=$(xdotool search --onlyvisible --name "^$name\$" | head -1)
    [[ -n $inspector ]] || fail "the $name window did not open"
    hints=$(xprop -id "$inspector" _MOTIF_WM_HINTS)
    [[ $hints == *"= 0x3, 0x6, 0xe, 0x0, 0x0" ]] || fail "$name frame hints: $hints"
    type=$(xprop -id "$inspector" _NET_WM_WINDOW_TYPE)
    [[ $type == *"= _NET_WM_WINDOW_TYPE_TOOLBAR, _NET_WM_WINDOW_TYPE_UTILITY" ]] || fail "$name type: $type"
done
terminate "frame"

# 4. The X server ends: the state file is saved before the program ends.
start_on_fresh_folder display-gone
type_keys 1 2 3
kill "$xvfb"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "still running after the X server ended"
[[ $(saved_x "$folder") == 123 ]] || fail "display gone: X saved as $(saved_x "$folder")"
echo "X11 session end: About box, error message, frame hints, display gone: all passed"
