#!/usr/bin/env bash
# Records the references of the unchanged-game test (tests/unchanged/reference/) from the Clang Release tree,
# after an intended change to what the game shows or keeps: every case of tests/unchanged/cases.txt, or the
# ones named. Review the new pictures and dumps (git diff --stat, the PNGs) and commit them with the change.
#   bash tools/record_unchanged.sh [BUILD_DIR] [NAME...]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-build}
shift || true
[[ $build == /* ]] || build=$repo/$build
cache=$build/CMakeCache.txt
# The references hold for one compiler and build type: GCC's floating point draws some pictures otherwise.
if ! grep -qE '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$cache" 2>/dev/null ||
  ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache"; then
  echo "record_unchanged: $build is not a Clang Release tree (configure it as the README says)" >&2
  exit 2
fi
cmake --build "$build" --target tarrowmark tarrowmark_picture_diff
here=$repo/tests/unchanged
names=("$@")
if [[ ${#names[@]} == 0 ]]; then
  mapfile -t names < <(grep -vE '^(#|$)' "$here/cases.txt" | awk '{print $1}')
  # References of cases no longer listed go.
  for f in "$here"/reference/*; do
    [[ -e $f ]] || continue
    base=$(basename "$f")
    grep -qE "^${base%%.*}( |$)" "$here/cases.txt" || rm -v "$f"
  done
fi
for name in "${names[@]}"; do
  bash "$here/unchanged_test.sh" "$build/tarrowmark" "$build/tests/tarrowmark_picture_diff" \
    "$build/tests/unchanged-actual" "$name" --record
done
du -ch "$here/reference" | tail -n 1
