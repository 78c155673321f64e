#!/usr/bin/env bash
# The program's command line: every bad flag, missing value, unreadable input file or malformed input line
# gets one short line naming the problem (a huge token cut short), exit code 2, and no save file is touched.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves="$work/saves"
mkdir -p "$saves"
echo "keep me" > "$saves/CoreFile.txt"
printf '1 press 10 10\n2 hover 10 10\n' > "$work/bad_action.txt"
printf '1 press 10\n' > "$work/short.txt"
printf '0 press 10 10\n' > "$work/frame_zero.txt"
printf '3 release 10 nan\n' > "$work/nan.txt"
printf '1 press 10 10\n2 hold 1e300 10\n' > "$work/huge_x.txt"
printf '1 press 10 -100001\n' > "$work/far_y.txt"
mkdir "$work/folder_input"
{ printf '1 press '; head -c 5000000 /dev/zero | tr '\0' 'x'; printf ' 10\n'; } > "$work/huge_token.txt"
failures=0

expect_refusal() {
  local what=$1 needle=$2
  shift 2
  local err status
  err=$("$game" "$@" 2>&1 >/dev/null)
  status=$?
  local lines
  lines=$(printf '%s' "$err" | grep -c '')
  if [[ $status -ne 2 || $lines -ne 1 || $err != *"$needle"* || ${#err} -gt 400 ]]; then
    echo "FAIL $what: status $status, message '$err' (wanted exit 2 and one short line naming '$needle')"
    failures=$((failures + 1))
  fi
  if [[ $(cat "$saves/CoreFile.txt") != "keep me" || $(ls "$saves" | wc -l) -ne 1 ]]; then
    echo "FAIL $what: the save folder was touched"
    failures=$((failures + 1))
  fi
}

expect_refusal "unknown flag" "--bogus" --headless --frames 5 --save-dir "$saves" --bogus
expect_refusal "missing frames value" "--frames" --headless --save-dir "$saves" --frames
expect_refusal "bad frames value" "--frames" --headless --frames ten --save-dir "$saves"
expect_refusal "negative seed" "--seed" --headless --frames 5 --seed -3 --save-dir "$saves"
expect_refusal "headless without frames" "--frames" --headless --save-dir "$saves"
expect_refusal "missing save dir value" "--save-dir" --headless --frames 5 --save-dir
printf '20 press 960 540\n' > "$work/taps.txt"
expect_refusal "script in the window" "not in the window" --frames 5 --save-dir "$saves" --input "$work/taps.txt"
expect_refusal "unreadable input" "cannot read" --headless --frames 5 --save-dir "$saves" --input "$work/none.txt"
expect_refusal "bad action" "line 2" --headless --frames 5 --save-dir "$saves" --input "$work/bad_action.txt"
expect_refusal "short line" "line 1" --headless --frames 5 --save-dir "$saves" --input "$work/short.txt"
expect_refusal "frame zero" "line 1" --headless --frames 5 --save-dir "$saves" --input "$work/frame_zero.txt"
expect_refusal "not a number" "line 1" --headless --frames 5 --save-dir "$saves" --input "$work/nan.txt"
expect_refusal "huge coordinate" "line 2" --headless --frames 5 --save-dir "$saves" --input "$work/huge_x.txt"
expect_refusal "far coordinate" "line 1" --headless --frames 5 --save-dir "$saves" --input "$work/far_y.txt"
expect_refusal "input is a folder" "folder" --headless --frames 5 --save-dir "$saves" --input "$work/folder_input"
expect_refusal "huge bad token" "line 1" --headless --frames 5 --save-dir "$saves" --input "$work/huge_token.txt"
expect_refusal "huge unknown flag" "unknown option" --headless --frames 5 --save-dir "$saves" "--$(head -c 100000 /dev/zero | tr '\0' 'y')"

# And a good run writes the 23 files and prints one JSON object.
good="$work/good"
out=$("$game" --headless --frames 6 --seed 3 --save-dir "$good" --dump-state)
status=$?
if [[ $status -ne 0 || $(ls "$good" | wc -l) -ne 23 || ${out:0:1} != "{" ]]; then
  echo "FAIL good run: status $status, $(ls "$good" 2>/dev/null | wc -l) files"
  failures=$((failures + 1))
fi
if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "command line: all refusals behave"
