#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, in build/) and starts it; arguments go to the game,
# e.g. bash tools/run.sh --seed 4 --save-dir /tmp/saves
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
source tools/packages.sh
install_missing_packages
# The same configuration as tools/test.sh, so that the two share one build tree.
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target tarrowmark
exec ./build/tarrowmark "$@"
