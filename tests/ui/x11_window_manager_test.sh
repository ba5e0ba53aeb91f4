#!/usr/bin/env bash
# The desktop calculator under a window manager that draws frames (openbox): the About box
# opens at the same place each time, centred over the calculator.
#
#   x11_window_manager_test.sh BUILD_DIR
#
# DISPLAY_NUMBER picks the private display (default 96). Needs Xvfb, openbox and xdotool.
set -euo pipefail
unset QT_QPA_PLATFORM
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/x11_leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
build=$1
display=":${DISPLAY_NUMBER:-96}"
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private_display.sh"
start_private_display "$display" 1024x768x24

start_window_manager

start_calculator "$build/src/ui/oskel" "$work/state"
sleep 0.5

# Opens About from the menu button (Up wraps to "Help", Right opens it) and notes where it is
# once the window manager has placed it. A busy machine may lose the menu: it is asked again.
about_place() {
    local about="" place="" last=""
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$window" 2>/dev/null || true
        xdotool mousemove --window "$window" 420 36 click 1
        sleep 0.5
        xdotool key --delay 100 Up Right Return
        for _ in $(seq 60); do
            about=$(xdotool search --onlyvisible --name "^About\$" | head -1) && [[ -n $about ]] && break
            sleep 0.05
        done
        [[ -n $about ]] && break
        xdotool key Escape
    done
    [[ -n $about ]] || fail "the About box did not open"
    for _ in $(seq 20); do
        sleep 0.2
        place=$(window_inside "$about")
        [[ $place == "$last" ]] && break
        last=$place
    done
    echo "$place"
    xdotool key Escape
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^About\$" >/dev/null || return 0
        sleep 0.05
    done
    fail "the About box did not close"
}

first=$(about_place)
second=$(about_place)
third=$(about_place)
[[ $second == "$first" && $third == "$first" ]] || fail "About opened at $first, then $second, then $third"
read -r x y w h <<<"$first"
read -r cx cy cw ch <<<"$(window_inside "$window")"
dx=$((x + w / 2 - cx - cw / 2))
dy=$((y + h / 2 - cy - ch / 2))
((dx * dx <= 4 && dy * dy <= 4)) || fail "About ($first) is not centred over the calculator ($cx $cy $cw $ch)"
echo "X11 window manager: the About box opens centred over the calculator each time: passed"
