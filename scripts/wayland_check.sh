#!/usr/bin/env bash
# CI: the calculator in a Wayland-only session, a headless Weston with Qt's Wayland platform:
# it starts without a complaint, its window appears, and a SIGTERM leaves its state saved.
#   OSKEL_BUILD_DIR   the build directory with the built oskel and oskel-cli (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh weston qt6-wayland imagemagick
build_dir="${OSKEL_BUILD_DIR:-build}"
work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=oskel-check-$$

# --debug lets weston-screenshooter take the pictures the window is found in.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 --debug \
    --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start: $(cat "$work/weston.log")" >&2; exit 1; }

# The path of a new screenshot of the whole output.
screenshot() {
    local folder
    folder=$(mktemp -d -p "$work")
    (cd "$folder" && weston-screenshooter >/dev/null 2>&1)
    ls "$folder"/*.png
}

# A state with 73 in R5, to be read at start and written back at the SIGTERM.
state=$work/state
"$build_dir/src/cli/oskel-cli" --state-dir "$state" 7 3 STO 5 >/dev/null
touch -d '1 hour ago' "$state/Oskel0.ini"

sleep 1  # the shell's panel and background are drawn
before=$(screenshot)
QT_QPA_PLATFORM=wayland "$build_dir/src/ui/oskel" --state-dir "$state" 2>"$work/stderr" &
oskel=$!
pids+=("$oskel")

# The window has appeared when a good part of the screen has changed (the calculator is over
# 400 x 280 pixels; the panel's clock changes a few hundred).
appeared=0
for _ in $(seq 40); do
    sleep 0.5
    kill -0 "$oskel" 2>/dev/null || break
    changed=$(compare -metric AE "$before" "$(screenshot)" /dev/null 2>&1 || true)
    if ((${changed%%.*} > 50000)); then appeared=1; break; fi
done
status=0
if ((!appeared)); then
    echo "wayland check: the calculator's window did not appear" >&2
    status=1
fi
sleep 0.5
kill -TERM "$oskel" 2>/dev/null || true
exit_status=0
wait "$oskel" || exit_status=$?
if [ -s "$work/stderr" ]; then
    echo "wayland check: oskel complained on Wayland:" >&2
    cat "$work/stderr" >&2
    status=1
fi

# SIGTERM closes the calculator as its own close would: status 0, the state written.
if ((exit_status != 0)); then
    echo "wayland check: oskel ended with status $exit_status after SIGTERM" >&2
    status=1
elif [ "$state/Oskel0.ini" -ot "$before" ] || ! grep -qx 'Mem5=73' "$state/Oskel0.ini"; then
    echo "wayland check: the state was not saved at SIGTERM with what it held" >&2
    status=1
fi
((status == 0)) && echo "wayland check: the calculator started, showed its window on Wayland and saved at SIGTERM"
exit "$status"
