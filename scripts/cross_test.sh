#!/usr/bin/env bash
# Builds the core, oskel-cli, the core's tests and oskel_rates for another processor and runs
# them there: the unit tests, every golden keystroke file and the accuracy check, each program
# under the target's runner; and every call of the golden files once more through a native
# oskel-cli and the target's, whose whole state must be the same. Prints what it runs.
#
#   scripts/cross_test.sh aarch64|wasm [build|test]
#
#   aarch64   64-bit ARM: Debian's g++-aarch64-linux-gnu, run under qemu-aarch64 (build-aarch64)
#   wasm      WebAssembly: Debian's emscripten, run under node (build-wasm)
#   build     only configure and build; test: only run what was built (default: both)
#
#   OSKEL_CMAKE_ARGS  further cmake arguments, e.g. "-DOSKEL_WERROR=ON"
#   OSKEL_NATIVE_CLI  the native oskel-cli to compare with (default: one built in build-host)
#   OSKEL_TEST_JOBS   tests run at once (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/cross_test.sh aarch64|wasm [build|test]" >&2
    exit 2
}
target="${1:-}"
phase="${2:-all}"
case $target in
    aarch64)
        # -O2: at -O3 g++ 12 warns falsely of overlapping copies inside std::string (-Wrestrict).
        build_type=RelWithDebInfo
        runner="qemu-aarch64 -L /usr/aarch64-linux-gnu"
        ;;
    wasm)
        # Without debugging data the module loads in a fraction of the time: each golden
        # case and accuracy check starts it anew.
        build_type=Release
        runner=node
        # Debian's em++ finds its node modules (acorn) there.
        export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
        ;;
    *) usage ;;
esac
case $phase in all | build | test) ;; *) usage ;; esac

build_dir="build-$target"
run() {
    echo "+ $*"
    "$@"
}

if [ "$phase" != test ]; then
    scripts/setup.sh "$target"
    read -r -a cmake_args <<<"${OSKEL_CMAKE_ARGS:-}"
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    native_cli="${OSKEL_NATIVE_CLI:-}"
    if [ -z "$native_cli" ]; then
        run cmake -S . -B build-host -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKEL_UI=OFF \
            -DOSKEL_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
        run cmake --build build-host --target oskel-cli
        native_cli=build-host/src/cli/oskel-cli
    fi
    run cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$target.cmake" \
        -DCMAKE_BUILD_TYPE="$build_type" -DOSKEL_UI=OFF -DOSKEL_BENCHMARKS=ON \
        -DOSKEL_NATIVE_CLI="$(realpath "$native_cli")" "${launcher[@]}" "${cmake_args[@]}" >/dev/null
    run cmake --build "$build_dir"
fi

if [ "$phase" != build ]; then
    echo "Runner: $runner"
    run ctest --test-dir "$build_dir" --output-on-failure -j"${OSKEL_TEST_JOBS:-$(nproc)}"
fi
