#!/usr/bin/env bash
# Makes the golden pictures of tests/ui/golden/ anew from the current look, and the README's
# screenshots docs/screenshot-100.png and docs/screenshot-300.png, and the program window's and the
# About box's pictures in docs/; look at them before committing.
#
#   scripts/update_golden.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target ui_golden_pictures_test -j2
OSKEL_UPDATE_GOLDEN=1 QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/screens/1920x1200.json" QT_QPA_OFFSCREEN_NO_GLX=1 \
    "$build_dir/tests/ui/ui_golden_pictures_test"
# The README's pictures of the program window and the About box are their goldens.
cp "$root/tests/ui/golden/program-100.png" "$root/docs/program-memory.png"
cp "$root/tests/ui/golden/about-100.png" "$root/docs/about.png"
echo "Updated $(ls "$root/tests/ui/golden" | wc -l) pictures in tests/ui/golden/ and the screenshots in docs/"
