#!/usr/bin/env bash
# Builds Oskel and runs every test.
#   OSKEL_BUILD_DIR   the build directory (default: build)
#   OSKEL_CMAKE_ARGS  further cmake arguments, e.g. "-DOSKEL_WERROR=ON"
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir="${OSKEL_BUILD_DIR:-build}"
read -r -a cmake_args <<<"${OSKEL_CMAKE_ARGS:-}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_args[@]}" >/dev/null
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j2
