#!/usr/bin/env bash
# The core benchmarks of two commits side by side on this machine: each is built in a worktree
# of its own (RelWithDebInfo, as bench/report.sh builds), then the two oskel_bench programs run
# in turn, ROUNDS times each. The table gives each benchmark's best round for both commits and
# the second's change against the first, by the best rounds and by the medians. On a shared
# machine the best round is the firmer figure: a neighbour only ever slows a round down.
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
    """Each benchmark's rates (items or steps a second) or, without one, its times."""
    runs = {}
    for path in glob.glob(f"{folder}/{commit}-*.json"):
        for b in json.load(open(path))["benchmarks"]:
            rate = b.get("items_per_second") or b.get("steps/s")
            value, unit = (rate, "per second") if rate else (b["real_time"], b["time_unit"])
            runs.setdefault(b["name"], (unit, []))[1].append(value)
    return runs


def best(unit, values):
    return max(values) if unit == "per second" else min(values)


def change(unit, old, new):
    """Positive when faster: a higher rate or a shorter time."""
    return new / old - 1 if unit == "per second" else old / new - 1


first, second = figures(base), figures(other)
print(f"| benchmark | {base} best | {other} best | change, best | change, median |")
print("|---|---|---|---|---|")
for name, (unit, old) in first.items():
    if name not in second:
        continue
    new = second[name][1]
    show = (lambda v: f"{v / 1e6:.2f} M/s") if unit == "per second" else (lambda v: f"{v:.2f} {unit}")
    by_best = change(unit, best(unit, old), best(unit, new))
    by_median = change(unit, statistics.median(old), statistics.median(new))
    print(f"| {name} | {show(best(unit, old))} | {show(best(unit, new))} "
          f"| {by_best * 100:+.1f} % | {by_median * 100:+.1f} % |")
PYTHON
