#!/usr/bin/env bash
# Builds Oskel and makes its Debian package; prints the package's path, e.g.
# build/oskel_1.2.7_amd64.deb. Install it with: sudo apt-get install ./build/oskel_*.deb
#   OSKEL_BUILD_DIR   the build directory (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
build_dir="${OSKEL_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
package="$build_dir/oskel_${version}_$(dpkg --print-architecture).deb"
rm -f "$package"
(cd "$build_dir" && cpack -G DEB >/dev/null)
[ -f "$package" ] || { echo "cpack made no $package" >&2; exit 1; }
echo "$package"
