#!/usr/bin/env bash
# Builds the Debian package of the game with CPack: bash tools/package.sh [BUILD_DIR] (default build-package/).
# A fresh BUILD_DIR is set up as a Release tree without tests or benchmarks; an existing one (build/ in CI) is
# used as it is. The package is left in BUILD_DIR as tarrowmark_VERSION_ARCH.deb and its path printed last.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
source tools/packages.sh
install_missing_packages

dir=${1:-build-package}
if [[ ! -f "$dir/CMakeCache.txt" ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DCMAKE_BUILD_TYPE=Release \
    -DTARROWMARK_TESTS=OFF -DTARROWMARK_BENCH=OFF
fi
cmake --build "$dir" -j "$(nproc)" --target tarrowmark tarrowmark_icons
rm -f "$dir"/tarrowmark_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/tarrowmark_*.deb
