#!/usr/bin/env bash
# Installs what is missing, checks formatting, builds and runs every test: the Release tree in build/ with
# Clang (all of CTest), the same with GCC and Debian's hardening flags in build-gcc/ (unit and scenario
# tests) and the Debian package made from it, checked with lintian, the sanitizer tree in build-asan/ (unit tests with a shorter soak, scenarios), the fuzzer, and one short
# pass of the benchmarks, with the renderer and play benchmarks as reports; the browser version built and
# played in headless Chromium. Every build treats a warning as an error. Stops at the first failure.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
source tools/packages.sh
jobs=$(nproc)
# The main tree, the sanitizer tree and the fuzzer are built with Clang (libFuzzer needs it); build-gcc/
# builds everything with GCC, Debian's default compiler, so that neither compiler warns.
cxx=${CXX:-clang++}
export TARROWMARK_WERROR=ON  # also for the trees tools/run_fuzz.sh and tools/web.sh configure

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
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release -DTARROWMARK_WERROR=ON
cmake --build build -j "$jobs"

step "Tests (build/): every label but web, which waits for the browser version"
# The runs below pick tests by label (tests/CMakeLists.txt), so a test without one would never run there.
if ctest --test-dir build -N -LE . | grep -E '^ *Test +#'; then
  echo "FAIL: these tests have no label" >&2
  exit 1
fi
ctest --test-dir build --output-on-failure -j "$jobs" -LE web

step "GCC build (build-gcc/), built as the Debian package is, with its unit and scenario tests"
# The window, command-line and soak tests run in build/ only: they test the same code, and CI time is short.
CXX=g++ bash tools/package.sh build-gcc -DTARROWMARK_WERROR=ON -DTARROWMARK_TESTS=ON -DTARROWMARK_BENCH=ON
cmake --build build-gcc -j "$jobs"
ctest --test-dir build-gcc --output-on-failure -j "$jobs" -L 'unit|scenario'

step "Debian package (build-gcc/): lintian and hardening; installed in CI, it answers on the PATH"
bash tools/check_package.sh "$(ls build-gcc/tarrowmark_*.deb)"

step "Sanitizer build (build-asan/)"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARROWMARK_SANITIZE=ON -DTARROWMARK_BENCH=OFF -DTARROWMARK_WERROR=ON
cmake --build build-asan -j "$jobs" --target tarrowmark_tests tarrowmark_scenario

step "Unit and scenario tests under the sanitizers (build-asan/)"
# Only those two programs are built here: the labels leave out the window and command-line tests.
TARROWMARK_SOAK_FRAMES=${TARROWMARK_SOAK_FRAMES_ASAN:-100000} \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|scenario'

step "Fuzzing the save readers (build-fuzz/)"
bash tools/run_fuzz.sh build-fuzz "${TARROWMARK_FUZZ_SECONDS:-60}"

step "Browser version (build-web/), played in headless Chromium"
bash tools/web.sh --build-only
TARROWMARK_WEB_TEST=1 ctest --test-dir build -V -L web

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
