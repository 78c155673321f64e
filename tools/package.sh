#!/usr/bin/env bash
# Builds the Debian package of the game with CPack, as Debian builds its packages: with Debian's default
# compiler (GCC; CXX names another) and dpkg-buildflags with every hardening feature (FORTIFY, the stack
# protector, relro and -z now, PIE), in a Release tree.
# Usage: bash tools/package.sh [BUILD_DIR [CMAKE_OPTION...]] (default build-package/, without tests or
# benchmarks; the options go to CMake after these). The package is left in BUILD_DIR as
# tarrowmark_VERSION_ARCH.deb and its path printed last.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
source tools/packages.sh
install_missing_packages

dir=${1:-build-package}
shift || true
# The package is stripped and ships no debugging symbols: -g would only slow the build.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1"; }
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-g++}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DTARROWMARK_TESTS=OFF -DTARROWMARK_BENCH=OFF "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target tarrowmark tarrowmark_package_files
rm -f "$dir"/tarrowmark_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/tarrowmark_*.deb
