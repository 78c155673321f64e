#!/usr/bin/env bash
# Builds the save-reader fuzz target in BUILD_DIR and runs it for SECONDS (default 30) on a copy of its corpus.
# Usage: tools/run_fuzz.sh BUILD_DIR [SECONDS]. Exits non-zero if the build fails or the fuzzer finds a crash;
# the crashing input is then kept in BUILD_DIR/fuzz-artifacts/.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
build_dir=$1
seconds=${2:-30}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds -eq 0 ]]; then
  echo "SECONDS must be a positive whole number, got '$seconds'" >&2
  exit 2
fi

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=save_readers_fuzz

cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARROWMARK_FUZZ=ON -DTARROWMARK_TESTS=OFF -DTARROWMARK_BENCH=OFF \
  ${TARROWMARK_WERROR:+-DTARROWMARK_WERROR=$TARROWMARK_WERROR}
cmake --build "$build_dir" --target "$target"

# The fuzzer adds what it finds to its first corpus folder; work on a copy so the checked-in seeds stay small.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$repo/fuzz/corpus/save_readers/"* "$corpus/"
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

"$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus"
