#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds and runs every test: the Release tree in build/ (all of
# CTest) and its Debian package, the sanitizer tree in build-asan/ (unit tests with a shorter soak,
# scenarios), the fuzzer, and one short pass of the benchmarks, with the renderer and play benchmarks as
# reports; the browser version built and played in headless Chromium. Stops at the first failure.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
source tools/packages.sh
jobs=$(nproc)
# clang: GCC 12 reports false -Wrestrict errors inside libstdc++ at -O3, and the fuzzer needs clang anyway.
cxx=${CXX:-clang++}

step() { printf '\n==> %s\n' "$*"; }

step "Packages"
install_missing_packages

step "Formatting"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted"

step "Release build (build/)"
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

step "Tests (build/)"
ctest --test-dir build --output-on-failure -j "$jobs"

step "Debian package (build/): its files validate; installed in CI, it answers on the PATH"
bash tools/package.sh build
bash tools/check_package.sh "$(ls build/tarrowmark_*.deb)"

step "Sanitizer build (build-asan/)"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARROWMARK_SANITIZE=ON -DTARROWMARK_BENCH=OFF
cmake --build build-asan -j "$jobs" --target tarrowmark_tests tarrowmark_scenario

step "Unit and scenario tests under the sanitizers (build-asan/)"
# CTest names a unit test SUITE.NAME; select the suites of tarrowmark_tests, so that the window and
# command-line tests, not built here, are left out.
suites=$(build-asan/tests/tarrowmark_tests --gtest_list_tests | grep -oE '^[A-Za-z_][A-Za-z0-9_/]*\.' |
  tr -d . | paste -sd '|')
TARROWMARK_SOAK_FRAMES=${TARROWMARK_SOAK_FRAMES_ASAN:-100000} \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -R "^(($suites)\.|scenario)"

step "Fuzzing the save readers (build-fuzz/)"
bash tools/run_fuzz.sh build-fuzz "${TARROWMARK_FUZZ_SECONDS:-60}"

step "Browser version (build-web/), played in headless Chromium"
bash tools/web.sh --build-only
bash tests/web/play_in_browser.sh build-web/site build-web/browser-test

step "Benchmarks (one short pass)"
# A case that stops with an error (a fresh game that wrote the wrong files, say) fails the run; the timings
# themselves are only reported.
build/bench/tarrowmark_bench --benchmark_min_time=0.05 | tee build/bench/last_run.txt
if grep -q 'ERROR OCCURRED' build/bench/last_run.txt; then
  echo "a benchmark stopped with an error" >&2
  exit 1
fi

step "Renderer benchmark, game against a bare SDL2 program (report only)"
bash tools/render_bench.sh build || echo "the renderer benchmark did not run to the end (status $?)"

step "The game in play: CPU, memory and start-up on each renderer (report only)"
bash tools/play_bench.sh build || echo "the play benchmark did not run to the end (status $?)"

step "All checks passed"
