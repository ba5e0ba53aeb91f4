#!/usr/bin/env bash
# Installs the Debian packages Oskel needs to build and test, and any further packages named
# as arguments; does nothing when all are there. The name of a target of scripts/cross_test.sh
# stands for the packages that build and run it:
#   aarch64   g++-aarch64-linux-gnu qemu-user (64-bit ARM, run under qemu-user)
#   wasm      emscripten nodejs (WebAssembly, run under node)
#   web       the web page and its tests: emscripten nodejs, python3-fonttools python3-brotli (the
#             page's fonts cut to its characters), fonts-liberation2 fonts-dejavu-core,
#             librsvg2-bin (the icon's sizes), chromium (headless, for the tests)
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
          python3 python3-mpmath clang-format
          qt6-base-dev qt6-svg-dev libgl1-mesa-dev libxcb1-dev pkg-config xvfb xdotool x11-utils imagemagick openbox
          dbus at-spi2-core python3-pyatspi help2man dpkg-dev file fonts-liberation2 lintian)
for argument in "$@"; do
    case $argument in
        aarch64) packages+=(g++-aarch64-linux-gnu qemu-user) ;;
        wasm) packages+=(emscripten nodejs) ;;
        web) packages+=(emscripten nodejs python3-fonttools python3-brotli fonts-liberation2 fonts-dejavu-core librsvg2-bin chromium) ;;
        *) packages+=("$argument") ;;
    esac
done
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
