#!/usr/bin/env bash
# Takes the picture of the calculator for the documentation: builds oskel, starts it under a
# private Xvfb with a fresh state, keys 1234.5 ENTER 2 × and saves the window as docs/oskel.png.
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT]
#
# DISPLAY_NUMBER (default 93) picks the private display. Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build}
output=${2:-$root/docs/oskel.png}
display=":${DISPLAY_NUMBER:-93}"

for tool in Xvfb xdotool xwininfo import; do
    command -v $tool >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool x11-utils imagemagick)" >&2; exit 1; }
done

cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target oskel -j2

. "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"
start_private_display "$display" 1024x768x24

"$build_dir/src/ui/oskel" --state-dir "$work/state" >/dev/null 2>&1 &
oskel=$!
pids+=("$oskel")
window=$(wait_for_window "$oskel")
[[ -n $window ]] || { echo "oskel showed no window" >&2; exit 1; }

# Each key's row and column on the keyboard.
declare -A place=([1]="2 6" [2]="2 7" [3]="2 8" [4]="1 6" [5]="1 7" [.]="3 7" [ENTER]="2 5" [×]="1 9")
for key in 1 2 3 4 . 5 ENTER 2 ×; do
    read -r row column <<<"${place[$key]}"
    click_key "$window" "$row" "$column"
done
# The pointer would otherwise sit on the × key, drawn as hovered.
xdotool mousemove 0 0
sleep 0.5

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "saved $output ($(identify -format '%w x %h' "$output"))"
