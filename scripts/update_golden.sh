#!/usr/bin/env bash
# Makes the golden pictures of tests/ui/golden/ anew from the current look, and the README's
# screenshots docs/screenshot-100.png and docs/screenshot-300.png; look at them before committing.
#
#   scripts/update_golden.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja >/dev/null
cmake --build "$build_dir" --target ui_golden_pictures_test -j2
OSKEL_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1 \
    "$build_dir/tests/ui/ui_golden_pictures_test"
echo "Updated $(ls "$root/tests/ui/golden" | wc -l) pictures in tests/ui/golden/ and the screenshots in docs/"
