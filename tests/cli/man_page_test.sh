#!/usr/bin/env bash
# The manual page names every option that --help gives, so that a new option cannot miss it.
# Usage: man_page_test.sh PATH/TO/tarrowmark PATH/TO/tarrowmark.6
set -euo pipefail
game=$1
page=$2
missing=0
for option in $("$game" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  # The page writes each hyphen as \-.
  grep -qF -- "${option//-/\\-}" "$page" || { echo "FAIL: the manual page lacks $option"; missing=1; }
done
[[ $missing -eq 0 ]] && echo "the manual page names every option of --help"
exit $missing
