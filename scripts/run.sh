#!/usr/bin/env bash
# Builds Oskel and starts the calculator: the window where there is a display, else
# oskel-cli's interactive mode. Arguments go to the program started.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${OSKEL_BUILD_DIR:-build}"
scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): starting oskel-cli's interactive mode." >&2
    cmake --build "$build" --target oskel-cli
    exec "$build/src/cli/oskel-cli" "$@"
fi
cmake --build "$build" --target oskel
exec "$build/src/ui/oskel" "$@"
