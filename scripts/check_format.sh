#!/usr/bin/env bash
# Fails when clang-format would change a tracked C++ file; lists the files it would change.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
