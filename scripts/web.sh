#!/usr/bin/env bash
# The calculator as a web page, built with Debian's emscripten into build-web/site/.
#
#   scripts/web.sh [PORT]    builds the page and serves it on http://127.0.0.1:PORT/ (default 8080)
#   scripts/web.sh build     only builds it
#   scripts/web.sh test      builds it and runs its tests in headless Chromium (ctest)
#
#   OSKEL_CMAKE_ARGS  further cmake arguments, e.g. "-DOSKEL_WERROR=ON"
set -euo pipefail
cd "$(dirname "$0")/.."

action="${1:-8080}"
case $action in
    build | test) ;;
    *[!0-9]* | "")
        echo "usage: scripts/web.sh [PORT|build|test]" >&2
        exit 2
        ;;
esac

scripts/setup.sh web
# Debian's em++ finds its node modules (acorn) there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
read -r -a cmake_args <<<"${OSKEL_CMAKE_ARGS:-}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Release without debugging data: the smallest module, the quickest to load.
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm.cmake -DCMAKE_BUILD_TYPE=Release \
    -DOSKEL_WEB=ON "${launcher[@]}" "${cmake_args[@]}" >/dev/null
cmake --build build-web

case $action in
    build) echo "Built the page in build-web/site/" ;;
    test) ctest --test-dir build-web --output-on-failure ;;
    *) exec node web/server/serve.mjs build-web/site "$action" ;;
esac
