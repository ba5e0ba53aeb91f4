# Sourced by the scripts that drive the calculator's window: a private Xvfb on $1 with a
# screen of $2 (e.g. 1280x1024x24), a work folder in $work, and cleanup of both at exit.
# Processes started afterwards can be added to the pids array to be stopped at exit. Also
# the two ways those scripts reach the calculator: its window, and a click on one of its keys.
start_private_display() {
    local display=$1 screen=$2
    work=$(mktemp -d)
    pids=()
    # Each process is waited for before the folder goes: a calculator writes its state there
    # as it ends.
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
          for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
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

# Ends the test with its reason, unless the script has a fail of its own.
declare -F fail >/dev/null || fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# openbox on the private display, stopped at exit: a window manager that draws frames.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    pids+=("$!")
    sleep 0.5
}

# The inside of a window on the screen: x y width height.
window_inside() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                              /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The first visible window of a process, polled every few milliseconds; empty after 20 s or
# when the process has ended.
wait_for_window() {
    local pid=$1 window="" deadline=$(($(date +%s) + 20))
    while (($(date +%s) < deadline)) && kill -0 "$pid" 2>/dev/null; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [[ -n $window ]] && break
        sleep 0.005
    done
    echo "$window"
}

# Starts the calculator PROGRAM on the state folder DIR, stopped at exit: its process in $app,
# its window in $window; the test fails when no window comes.
start_calculator() {
    "$1" --state-dir "$2" >/dev/null 2>&1 &
    app=$!
    pids+=("$app")
    window=$(wait_for_window "$app")
    [[ -n $window ]] || fail "no window"
}

# Clicks a calculator key: the keyboard frame lies at (8, 72) in the window, its keys 44 pixels
# apart from x = 4 and 48 apart from y = 22, each 40 x 30; all of it times the zoom in per cent
# (default 100).
click_key() {
    local window=$1 row=$2 column=$3 zoom=${4:-100}
    xdotool mousemove --window "$window" $(((8 + 4 + 44 * column + 20) * zoom / 100)) \
        $(((72 + 22 + 48 * row + 15) * zoom / 100)) sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}
