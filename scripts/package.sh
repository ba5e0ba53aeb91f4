#!/usr/bin/env bash
# Builds Oskel as Debian builds its packages and makes its Debian package; prints the package's
# path, e.g. build-package/oskel_1.2.7_amd64.deb. Install it with:
#   sudo apt-get install ./build-package/oskel_*.deb
# The package has a build folder of its own, OSKEL_BUILD_DIR with "-package" appended (default:
# build-package), with Debian's hardened flags (dpkg-buildflags) and only what the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
build_dir="${OSKEL_BUILD_DIR:-build}-package"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSKEL_DEBIAN_BUILD_FLAGS=ON \
    -DOSKEL_BENCHMARKS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build_dir" --target oskel oskel-cli icons man_pages package_changelog >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
package="$build_dir/oskel_${version}_$(dpkg --print-architecture).deb"
rm -f "$package"
(cd "$build_dir" && cpack -G DEB >/dev/null)
[ -f "$package" ] || { echo "cpack made no $package" >&2; exit 1; }
echo "$package"
