#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60) on a copy of
# its seed corpus. Findings (crash-*, leak-*, timeout-*, oom-*) are kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
all_targets=(fuzz_keys fuzz_decoder fuzz_state_file fuzz_program_file fuzz_listing fuzz_number_text
    fuzz_placement fuzz_version_document)

seconds=60
if (($#)) && [[ "$1" =~ ^[0-9]+$ ]]; then
    seconds="$1"
    shift
fi
targets=("$@")
((${#targets[@]})) || targets=("${all_targets[@]}")

# clang and its runtime libraries (libFuzzer, the sanitizers) are needed only here.
"$root/scripts/setup.sh" clang-14 libclang-rt-14-dev

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSKEL_FUZZ=ON -DOSKEL_UI=OFF -DOSKEL_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}"

findings="$build/findings"
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    cp -n "$root/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
    log="$build/$target.log"
    set +e
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" "$corpus" >"$log" 2>&1
    code=$?
    set -e
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    found=$(grep -o "Test unit written to .*" "$log" | sed 's/Test unit written to //' || true)
    if [ -n "$found" ] || [ "$code" -ne 0 ]; then
        status=1
        echo "$target: ${seconds} s, ${runs} runs, FINDING (exit $code): ${found:-see $log}"
        tail -n 40 "$log"
    else
        echo "$target: ${seconds} s, ${runs} runs, no finding"
    fi
done
exit $status
