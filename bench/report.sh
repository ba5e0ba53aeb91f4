#!/usr/bin/env bash
# Measures every figure of BENCHMARKS.md and prints its tables, headed by the machine they ran
# on: the core benchmarks (oskel_bench, the best and the median of five repetitions of each)
# and the desktop figures (bench/desktop_bench.sh).
#
#   bench/report.sh [BUILD_DIR] [--core-only]
#
# BUILD_DIR (default: build-bench) is configured RelWithDebInfo with the benchmarks and the
# desktop program. Progress goes to standard error, the tables to standard output.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
desktop=1
for argument in "$@"; do
    case $argument in
        --core-only) desktop=0 ;;
        -*) echo "usage: bench/report.sh [BUILD_DIR] [--core-only]" >&2; exit 2 ;;
        *) build=$argument ;;
    esac
done

targets=(oskel_bench)
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKEL_BENCHMARKS=ON)
if ((desktop)); then
    targets+=(oskel oskel-cli bare_window click_repaint repaint_floor key_to_repaint)
    cmake_args+=(-DOSKEL_UI=ON)
fi
cmake -S "$root" -B "$build" -G Ninja "${cmake_args[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]}" >&2

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "== oskel_bench, five repetitions" >&2
"$build/bench/oskel_bench" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true \
    --benchmark_out="$results/core.json" --benchmark_out_format=json >&2
desktop_text=()
if ((desktop)); then
    "$root/bench/desktop_bench.sh" "$build" 7 | tee "$results/desktop.txt" >&2
    desktop_text=("$results/desktop.txt")
fi

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
compiler=$(c++ --version | head -1)
qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo "not installed")
machine="$(nproc) CPUs ($cpu), $(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r), $compiler, Qt $qt, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
python3 "$root/bench/report_table.py" "$results/core.json" "${desktop_text[@]}" --machine "$machine"
