#!/usr/bin/env bash
# The runtime, window backend included, depends on nothing above it: no file under runtime/ includes a
# header of the game's other folders.
set -euo pipefail
root=$1
if found=$(grep -rnE '#include "(core|grounds|estates|objectives|panel|expeditions|presentation)/' "$root/runtime"); then
  echo "runtime/ includes the game above it:"
  echo "$found"
  exit 1
fi
echo "runtime/ includes nothing above it"
