#!/usr/bin/env bash
# Started at 300 % on a 1366x768 screen (the zoom kept from a larger one), under openbox: the
# calculator opens wholly on the screen at the largest zoom that fits, and its menu button
# opens the menu.
#
#   x11_small_screen_test.sh BUILD_DIR
#
# DISPLAY_NUMBER picks the private display (default 97). Needs Xvfb, openbox and xdotool.
set -euo pipefail
unset QT_QPA_PLATFORM
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/x11_leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
build=$1
for program in Xvfb openbox xdotool xwininfo; do
    command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 0; }
done
display=":${DISPLAY_NUMBER:-97}"
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/private_display.sh"
start_private_display "$display" 1366x768x24

start_window_manager

mkdir -p "$work/state"
printf '[frmMain]\nLeft=349\nTop=205\nZoom=300\n' >"$work/state/Oskel.ini"
start_calculator "$build/src/ui/oskel" "$work/state"
sleep 0.5

read -r x y w h <<<"$(window_inside "$window")"
((x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768)) || fail "the calculator ($x $y ${w}x$h) is not wholly on the screen"
((w == 1148 && h == 723)) || fail "the calculator is ${w}x$h, not 250 % (1148x723)"
grep -q '^Zoom=300' "$work/state/Oskel.ini" || fail "the kept zoom was changed"

# The menu button at (400, 16) + 22 at 250 %, clicked: the menu opens.
for _ in 1 2 3; do
    xdotool mousemove --window "$window" $(((400 + 22) * 250 / 100)) $(((16 + 22) * 250 / 100)) click 1
    sleep 0.5
    menu=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$window" | head -1 || true)
    [[ -n $menu ]] && break
done
[[ -n $menu ]] || fail "the menu button did not open the menu"
xdotool key Escape
echo "X11 small screen: started at 250 % wholly on the screen, the menu opens: passed"
