#!/usr/bin/env bash
# Desktop program benchmarks: start-up time against a bare Qt window of the same size started
# in turn with it, resident memory, and processor use while idle, while a program runs on the
# 10 ms tick and while an error message shows; start-up, memory and key-to-repaint time at
# zoom 100 % and 300 %; then a program run
# at full speed: its lines a second against oskel-cli's, and how soon a key stops it. Runs
# everything under a private Xvfb, so it needs no desktop.
#
#   bench/desktop_bench.sh [BUILD_DIR] [REPETITIONS]
#
# BUILD_DIR (default: build) must hold src/ui/oskel, src/cli/oskel-cli, bench/bare_window,
# bench/click_repaint, bench/repaint_floor and bench/key_to_repaint; DISPLAY_NUMBER (default
# 93) picks the private display. Needs Xvfb, xdotool and xwininfo.
set -euo pipefail

build_dir=${1:-build}
repetitions=${2:-7}
display=":${DISPLAY_NUMBER:-93}"
measure_seconds=5

oskel=$build_dir/src/ui/oskel
oskel_cli=$build_dir/src/cli/oskel-cli
bare_window=$build_dir/bench/bare_window
key_to_repaint=$build_dir/bench/key_to_repaint
for program in "$oskel" "$oskel_cli" "$bare_window" "$key_to_repaint"; do
    [[ -x $program ]] || { echo "missing $program: build oskel, oskel-cli, bare_window and key_to_repaint first" >&2; exit 1; }
done
for tool in Xvfb xdotool xwininfo; do
    command -v $tool >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool x11-utils)" >&2; exit 1; }
done

. "$(dirname "${BASH_SOURCE[0]}")/../scripts/private_display.sh"
start_private_display "$display" 1280x1024x24

clock_ticks=$(getconf CLK_TCK)
now_ns() { date +%s%N; }

# Processor time of all the process's threads so far, in ms, from the scheduler's own count
# (nanoseconds): unlike the wall clock it hardly moves with what else the machine runs.
cpu_ms() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns / 1e6 }'; }

# Starts a program in the background; sets started_pid, started_window, started_ms, the
# milliseconds from the start to its first mapped window, and started_cpu_ms, the processor
# time it took until then.
start_and_time() {
    local start
    start=$(now_ns)
    "$@" >/dev/null 2>&1 &
    started_pid=$!
    pids+=("$started_pid")
    started_window=$(wait_for_window "$started_pid")
    [[ -n $started_window ]] || { echo "no window from $*" >&2; exit 1; }
    started_ms=$((($(now_ns) - start) / 1000000))
    started_cpu_ms=$(cpu_ms "$started_pid")
}

stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The passes the loop made, from the state file the program wrote when ON closed it: stopped
# between the 1 and the +, X holds the 1 and Y the count.
closed_passes() {
    local pid=$1 window=$2 state=$3
    click_key "$window" 3 0  # ON
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && { echo "oskel did not end on ON" >&2; exit 1; }
    awk -F= '/^Reg[01]=/ { if ($2 + 0 > most) most = $2 + 0 } END { printf "%d", most }' "$state/Oskel0.ini"
}

# Processor time of the whole process (user + system, all threads) in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core that the process used over the next measure_seconds.
cpu_percent() {
    local pid=$1 before after start elapsed_ns
    before=$(cpu_ticks "$pid")
    start=$(now_ns)
    sleep "$measure_seconds"
    after=$(cpu_ticks "$pid")
    elapsed_ns=$(($(now_ns) - start))
    awk -v t="$((after - before))" -v hz="$clock_ticks" -v ns="$elapsed_ns" 'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'
}

memory() { awk '/^VmRSS|^VmHWM/ { printf "%s %.1f MB  ", $1, $2 / 1024 }' "/proc/$1/status"; }

fresh_state_dir() { mktemp -d "$work/state.XXXX"; }

# Prints the processor time to the first mapped window of both, their medians and ratio.
cpu_ratio() {  # cpu_ratio PREFIX "OSKEL MS..." "BARE MS..."
    local oskel_cpu_median bare_cpu_median
    oskel_cpu_median=$(tr ' ' '\n' <<<"$2" | median)
    bare_cpu_median=$(tr ' ' '\n' <<<"$3" | median)
    echo "${1}processor time to the first mapped window: oskel $2 ms, median $oskel_cpu_median ms; bare window $3 ms, median $bare_cpu_median ms"
    awk -v p="$1" -v o="$oskel_cpu_median" -v b="$bare_cpu_median" 'BEGIN { printf "%sprocessor ratio: %.2f\n", p, o / b }'
}

echo "== Start-up: process start to first mapped window, $repetitions runs each (after one warm-up)"
# Both programs in turn, so that whatever else the machine does falls on both alike.
oskel_times=()
bare_times=()
oskel_cpu=()
bare_cpu=()
for run in $(seq 0 "$repetitions"); do
    start_and_time "$oskel" --state-dir "$(fresh_state_dir)"
    stop "$started_pid"
    ((run > 0)) && oskel_times+=("$started_ms") && oskel_cpu+=("$started_cpu_ms")
    start_and_time "$bare_window"
    stop "$started_pid"
    ((run > 0)) && bare_times+=("$started_ms") && bare_cpu+=("$started_cpu_ms")
done
oskel_median=$(printf '%s\n' "${oskel_times[@]}" | median)
bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
echo "oskel:       ${oskel_times[*]} ms, median $oskel_median ms"
echo "bare window: ${bare_times[*]} ms, median $bare_median ms"
awk -v o="$oskel_median" -v b="$bare_median" 'BEGIN { printf "ratio: %.2f (target at most 1.5)\n", o / b }'
cpu_ratio "" "${oskel_cpu[*]}" "${bare_cpu[*]}"

echo "== Resident memory and processor use"
# A program that never ends: LBL A, 1, +, GTO A. oskel-cli stores it in the state file.
loop_state=$(fresh_state_dir)
printf '42 21 11\r\n1\r\n40\r\n22 11\r\n' >"$work/loop.prg"
"$oskel_cli" --state-dir "$loop_state" --load "$work/loop.prg" 0 </dev/null >/dev/null

start_and_time "$oskel" --state-dir "$loop_state"
pid=$started_pid
window=$started_window
sleep 1
echo "after start:            $(memory "$pid")"
echo "idle:                   $(cpu_percent "$pid") % of one core over ${measure_seconds} s"

# "Error 0" shows for a second; 0 ÷ again as soon as it has gone, for the whole measurement.
# This comes before the run, which then counts up from the 0 the errors leave in X.
(
    end=$(($(date +%s) + measure_seconds + 1))
    while (($(date +%s) < end)); do
        click_key "$window" 3 6  # 0
        click_key "$window" 0 9  # ÷
        sleep 1.1
    done
) &
clicker=$!
sleep 0.3
error_cpu=$(cpu_percent "$pid")
wait "$clicker"
echo "error messages showing: $error_cpu % of one core over ${measure_seconds} s (the clicks included)"
sleep 1.5  # the last message has gone before the run starts

click_key "$window" 2 1  # GSB
click_key "$window" 0 0  # A
run_start=$(now_ns)
sleep 0.5
echo "program running:        $(cpu_percent "$pid") % of one core over ${measure_seconds} s"
echo "after running:          $(memory "$pid")"
click_key "$window" 2 0  # R/S stops the run
run_seconds=$(awk -v ns="$(($(now_ns) - run_start))" 'BEGIN { print ns / 1e9 }')
sleep 0.5

# The loop adds 1 on each pass of three lines (GTO goes on after the label), so its count is
# the passes of the run.
passes=$(closed_passes "$pid" "$window" "$loop_state")
awk -v p="$passes" -v s="$run_seconds" \
    'BEGIN { printf "the run made %d passes of 3 lines in %.1f s: %.0f lines a second\n", p, s, 3 * p / s }'
# At 10 ms a line a sound run makes over 100 passes here.
((passes >= 10)) || echo "WARNING: the program stopped advancing after $passes passes: its figure is an idle one" >&2

echo "== Zoom: start-up beside a bare window of the same size, resident memory and key to repaint at 100 % and 300 %"
click_repaint=$build_dir/bench/click_repaint
for zoom in 100 300; do
    zoom_times=()
    zoom_bare_times=()
    zoom_cpu=()
    zoom_bare_cpu=()
    for run in $(seq 0 "$repetitions"); do
        zoom_state=$(fresh_state_dir)
        printf '[frmMain]\nZoom=%s\n' "$zoom" >"$zoom_state/Oskel.ini"
        start_and_time "$oskel" --state-dir "$zoom_state"
        ((run > 0)) && zoom_times+=("$started_ms") && zoom_cpu+=("$started_cpu_ms")
        if ((run == repetitions)); then
            # Every key once in each shift picture: the three keyboard pictures are all made.
            click_key "$started_window" 3 1 "$zoom"  # f
            click_key "$started_window" 3 1 "$zoom"  # f again: unshifted
            click_key "$started_window" 3 2 "$zoom"  # g
            click_key "$started_window" 3 2 "$zoom"
            sleep 0.5
            echo "zoom $zoom %: $(memory "$started_pid")"
        fi
        stop "$started_pid"
        start_and_time "$bare_window" $((459 * zoom / 100)) $((289 * zoom / 100))
        stop "$started_pid"
        ((run > 0)) && zoom_bare_times+=("$started_ms") && zoom_bare_cpu+=("$started_cpu_ms")
    done
    zoom_median=$(printf '%s\n' "${zoom_times[@]}" | median)
    zoom_bare_median=$(printf '%s\n' "${zoom_bare_times[@]}" | median)
    echo "zoom $zoom %: start-up ${zoom_times[*]} ms, median $zoom_median ms"
    echo "zoom $zoom %: bare window $((459 * zoom / 100)) x $((289 * zoom / 100)) ${zoom_bare_times[*]} ms, median $zoom_bare_median ms"
    awk -v z="$zoom" -v o="$zoom_median" -v b="$zoom_bare_median" \
        'BEGIN { printf "zoom %s %%: ratio %.2f (target at most 1.5)\n", z, o / b }'
    cpu_ratio "zoom $zoom %: " "${zoom_cpu[*]}" "${zoom_bare_cpu[*]}"
done
repaint_floor=$build_dir/bench/repaint_floor
if [[ -x $click_repaint && -x $repaint_floor ]]; then
    # Three rounds in turn, each zoom with a bare window repainting the same areas beside it:
    # the figures move with whatever else the machine does, and the bare window's are the
    # floor that Qt and the X server set.
    for round in 1 2 3; do
        for zoom in 100 300; do
            "$click_repaint" "$zoom" 1000 2>/dev/null
            "$repaint_floor" "$zoom" 1000 2>/dev/null
        done
    done
else
    echo "missing $click_repaint or $repaint_floor: build them for the key-to-repaint figures" >&2
fi

# The state folder's window settings with "Run at full speed" on, as the menu item keeps it.
full_speed_state() {
    local state
    state=$(fresh_state_dir)
    "$oskel_cli" --state-dir "$state" --load "$work/loop.prg" 0 </dev/null >/dev/null
    printf '[frmMain]\r\nRunAtFullSpeed=1\r\n' >"$state/Oskel.ini"
    echo "$state"
}

echo "== Run at full speed"
headless_steps=20000000
start=$(now_ns)
"$oskel_cli" --load "$work/loop.prg" --max-steps "$headless_steps" 32 11 </dev/null >/dev/null 2>&1 || true
headless_rate=$(awk -v n="$headless_steps" -v ns="$(($(now_ns) - start))" 'BEGIN { printf "%.0f", n / (ns / 1e9) }')
echo "headless (oskel-cli): $headless_steps lines, $headless_rate lines per second"

fast_state=$(full_speed_state)
start_and_time "$oskel" --state-dir "$fast_state"
pid=$started_pid
window=$started_window
sleep 1
click_key "$window" 2 1  # GSB
click_key "$window" 0 0  # A
run_start=$(now_ns)
fast_cpu=$(cpu_percent "$pid")
click_key "$window" 2 0  # R/S stops the run
run_seconds=$(awk -v ns="$(($(now_ns) - run_start))" 'BEGIN { print ns / 1e9 }')
passes=$(closed_passes "$pid" "$window" "$fast_state")
window_rate=$(awk -v p="$passes" -v s="$run_seconds" 'BEGIN { printf "%.0f", 3 * p / s }')
printf 'window at full speed: %d passes of 3 lines in %.1f s: %s lines per second, %s %% of one core\n' \
    "$passes" "$run_seconds" "$window_rate" "$fast_cpu"
awk -v w="$window_rate" -v h="$headless_rate" \
    'BEGIN { printf "full speed against headless: %.1f %% (target at least 5 %%, and 1,000,000 lines per second)\n", 100 * w / h }'

# A key (Return: ENTER) while the loop runs at full speed: from the key sent to the display's
# change, which shows the count at which the key stopped the run. The run is started anew
# before each key.
start_and_time "$oskel" --state-dir "$(full_speed_state)"
pid=$started_pid
window=$started_window
sleep 1
stop_times=()
for run in $(seq "$repetitions"); do
    click_key "$window" 2 1  # GSB
    click_key "$window" 0 0  # A
    sleep 0.3
    # On a busy machine a click may be lost and the run not started: that key is not counted.
    if stop_time=$("$key_to_repaint" "$window" 64 12 309 56 Return); then
        stop_times+=("$stop_time")
    else
        echo "a run did not start, or its display did not change: that key is not counted" >&2
    fi
done
stop "$pid"
((${#stop_times[@]})) || { echo "no key stopped a run at full speed" >&2; exit 1; }
stop_median=$(printf '%s\n' "${stop_times[@]}" | median)
stop_most=$(printf '%s\n' "${stop_times[@]}" | sort -n | tail -1)
echo "key to display at full speed: ${stop_times[*]} ms, median $stop_median ms, at most $stop_most ms (target within 20 ms)"
