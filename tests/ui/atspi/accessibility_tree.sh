#!/usr/bin/env bash
# The calculator as a screen reader finds it: started under a private Xvfb and session bus
# with the accessibility bridge on, 2 ENTER 3 + clicked with the mouse, then the tree read
# through AT-SPI. Usage: accessibility_tree.sh OSKEL_BINARY
# DISPLAY_NUMBER (default 94) picks the private display. Needs Xvfb, xdotool, dbus,
# at-spi2-core and python3-pyatspi.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
oskel=$(realpath "$1")

if [[ -z ${OSKEL_PRIVATE_BUS:-} ]]; then
    OSKEL_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

. "$here/../../../scripts/private_display.sh"
start_private_display ":${DISPLAY_NUMBER:-94}" 1024x768x24

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$oskel" --state-dir "$work/state" >"$work/oskel.log" 2>&1 &
pid=$!
pids+=("$pid")
window=$(wait_for_window "$pid")
[[ -n $window ]] || { echo "oskel showed no window" >&2; cat "$work/oskel.log" >&2; exit 1; }

# 2, ENTER, 3, + by their rows and columns on the keyboard.
for place in "2 7" "2 5" "2 8" "3 9"; do
    read -r row column <<<"$place"
    click_key "$window" "$row" "$column"
done
sleep 0.5

report=$(/usr/bin/python3 "$here/read_accessible.py" "$pid")
echo "$report"
# A SIGTERM saves the state: the calculator has ended before its folder is removed.
kill "$pid"
wait "$pid" || true
expected=$'display: 5.0000\ndescription: \ndisplay children: 0\nmenu button: 1\nkeys found: 2'
if [[ $report != "$expected" ]]; then
    echo "expected:" >&2
    echo "$expected" >&2
    exit 1
fi
