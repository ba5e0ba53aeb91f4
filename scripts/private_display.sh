# Sourced by the scripts that drive the calculator's window: a private Xvfb on $1 with a
# screen of $2 (e.g. 1280x1024x24), a work folder in $work, and cleanup of both at exit.
# Processes started afterwards can be added to the pids array to be stopped at exit.
start_private_display() {
    local display=$1 screen=$2
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
    Xvfb "$display" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    export DISPLAY=$display
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
    sleep 0.2
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb could not start on $display (in use? set DISPLAY_NUMBER)" >&2; exit 1; }
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}
