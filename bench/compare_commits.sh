#!/usr/bin/env bash
# The core benchmarks of two commits side by side on this machine: each is built in a worktree
# of its own (RelWithDebInfo, as bench/report.sh builds), then the two oskel_bench programs run
# in turn, ROUNDS times each, and the table gives each benchmark's median over the rounds and
# the second commit's against the first's.
#
#   bench/compare_commits.sh BASE [OTHER] [ROUNDS]   (default OTHER: HEAD, ROUNDS: 5)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 1)); then
    echo "usage: bench/compare_commits.sh BASE [OTHER] [ROUNDS]" >&2
    exit 2
fi
base=$(git -C "$root" rev-parse --short "$1")
other=$(git -C "$root" rev-parse --short "${2:-HEAD}")
rounds="${3:-5}"

work="$root/build-compare"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
for commit in "$base" "$other"; do
    tree="$work/$commit"
    [ -d "$tree" ] || git -C "$root" worktree add --detach "$tree" "$commit" >/dev/null
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKEL_UI=OFF \
        -DOSKEL_BENCHMARKS=ON "${launcher[@]}" >/dev/null
    cmake --build "$tree/build" --target oskel_bench >&2
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
    for commit in "$base" "$other"; do
        echo "round $round: $commit" >&2
        "$work/$commit/build/bench/oskel_bench" --benchmark_out="$results/$commit-$round.json" \
            --benchmark_out_format=json >/dev/null
    done
done

echo "$(nproc) CPUs, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), load $(cut -d' ' -f1-3 /proc/loadavg) at the end"
python3 - "$results" "$base" "$other" <<'PYTHON'
import glob
import json
import statistics
import sys

folder, base, other = sys.argv[1:]

def figures(commit):
    """Each benchmark's rate (items or steps a second) or, without one, its time."""
    runs = {}
    for path in glob.glob(f"{folder}/{commit}-*.json"):
        for b in json.load(open(path))["benchmarks"]:
            rate = b.get("items_per_second") or b.get("steps/s")
            value, unit = (rate, "per second") if rate else (b["real_time"], b["time_unit"])
            runs.setdefault(b["name"], (unit, []))[1].append(value)
    return {name: (unit, statistics.median(values)) for name, (unit, values) in runs.items()}

first, second = figures(base), figures(other)
print(f"| benchmark | {base} | {other} | {other} against {base} |")
print("|---|---|---|---|")
for name, (unit, value) in first.items():
    if name not in second:
        continue
    new = second[name][1]
    # Faster is a higher rate or a shorter time.
    change = new / value - 1 if unit == "per second" else value / new - 1
    show = (lambda v: f"{v / 1e6:.2f} M/s") if unit == "per second" else (lambda v: f"{v:.2f} {unit}")
    print(f"| {name} | {show(value)} | {show(new)} | {change * 100:+.1f} % |")
PYTHON
