#!/usr/bin/env bash
# Key presses and program steps per second natively and on other processors, side by side in
# one run: each round runs every build's oskel_rates once, in turn, and the table gives the
# median and the best of the rounds and each rate against the native one. For WebAssembly it
# also gives the size of oskel-cli.js, the module with its loader in one file, raw and gzipped.
#
#   bench/portable_bench.sh [ROUNDS] [TARGET...]   (default: 5 rounds, wasm)
#
#   TARGET   wasm (node), aarch64 (qemu-user: an emulator, for a look only)
# Every build is Release, in build-rates and build-rates-TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
if (($#)) && [[ "$1" =~ ^[0-9]+$ ]]; then
    rounds="$1"
    shift
fi
targets=("$@")
((${#targets[@]})) || targets=(wasm)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Each build in a folder of its own, Release, as a user would get it (for WebAssembly with the
# whole-program optimisation that CI's test build leaves out).
build_rates() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSKEL_UI=OFF -DOSKEL_BENCHMARKS=ON \
        "${launcher[@]}" "$@" >/dev/null
    cmake --build "$folder" --target oskel_rates "${extra_targets[@]}" >/dev/null
}
extra_targets=()
build_rates build-rates
declare -A command=([native]=build-rates/bench/oskel_rates)
for target in "${targets[@]}"; do
    case $target in
        wasm)
            command[wasm]="node build-rates-wasm/bench/oskel_rates.js"
            extra_targets=(oskel-cli)
            export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
            ;;
        aarch64)
            command[aarch64]="qemu-aarch64 -L /usr/aarch64-linux-gnu build-rates-aarch64/bench/oskel_rates"
            extra_targets=()
            ;;
        *) echo "unknown target: $target" >&2 && exit 2 ;;
    esac
    scripts/setup.sh "$target" >/dev/null
    build_rates "build-rates-$target" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake"
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
    for build in native "${targets[@]}"; do
        # One repetition a round: the rounds are the repetitions, interleaved across builds.
        ${command[$build]} 1 | sed "s/^/$build /" >>"$results"
    done
done

echo "$(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$results" native "${targets[@]}" <<'PYTHON'
import statistics
import sys

rows = [line.split() for line in open(sys.argv[1])]
builds = sys.argv[2:]
measures = dict.fromkeys(row[1] for row in rows)
# The median of the rounds, and the best round: on a shared machine a neighbour only ever slows
# a round down, and it may fall on one build more than on the other.
print("| measure | figure | " + " | ".join(builds) + " |")
print("|---|---|" + "---|" * len(builds))
for measure in measures:
    for figure, of in (("median", statistics.median), ("best", max)):
        rates = {b: of(float(r[2]) for r in rows if r[0] == b and r[1] == measure) for b in builds}
        cells = [f"{rates['native'] / 1e6:.2f} M"]
        cells += [f"{rates[b] / 1e6:.2f} M ({rates[b] / rates['native']:.2f}x)" for b in builds[1:]]
        print(f"| {measure.replace('_', ' ')} | {figure} | " + " | ".join(cells) + " |")
PYTHON
if [[ " ${targets[*]} " == *" wasm "* ]]; then
    module=build-rates-wasm/src/cli/oskel-cli.js
    echo "$module: $(stat -c %s "$module") bytes, $(gzip -9c "$module" | wc -c) gzipped"
fi
