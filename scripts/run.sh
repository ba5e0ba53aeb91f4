#!/usr/bin/env bash
# Builds Oskel and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target oskel-cli
exec build/src/cli/oskel-cli "$@"
