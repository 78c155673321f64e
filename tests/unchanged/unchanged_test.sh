#!/usr/bin/env bash
# One case of cases.txt: plays it and compares its state dump, and its screenshot or save files, with the
# references in reference/, or with --record writes them there. Run by CTest as unchanged.NAME; record
# them all with tools/record_unchanged.sh.
#   unchanged_test.sh PROGRAM PICTURE_DIFF OUT_DIR NAME [--record]
set -uo pipefail
program=$1 picture_diff=$2 out=$3 name=$4 record=${5:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "${out:?}/$name"  # the output kept of an earlier failure
ref=$here/reference

line=$(grep -E "^$name( |$)" "$here/cases.txt") || { echo "unchanged: no case '$name' in $here/cases.txt" >&2; exit 2; }
read -r _ saves seed frames kind rest <<<"$line"
read -ra options <<<"$rest"
for i in "${!options[@]}"; do
  [[ ${options[$i]} == --input ]] && options[i + 1]=$here/input/${options[i + 1]}
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tarrowmark-unchanged-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"
if [[ $saves != fresh ]]; then
  IFS=+ read -ra layers <<<"$saves"
  for layer in "${layers[@]}"; do cp "$here/saves/$layer"/* "$work/save/"; done
fi
args=(--save-dir "$work/save" --seed "$seed" --frames "$frames" --dump-state "${options[@]}")
if [[ $kind == picture ]]; then args+=(--screenshot "$work/$name.png"); else args+=(--headless); fi
"$program" "${args[@]}" >"$work/dump" 2>"$work/stderr"
status=$?
# One field a line, so that a change reads as a short diff.
sed -e 's/,"/,\n"/g' -e 's/{"/{\n"/g' "$work/dump" >"$work/$name.json"
if [[ $kind == play ]]; then
  for f in "$work/save"/*; do
    printf '== %s\n' "$(basename "$f")"
    cat "$f"
  done >"$work/$name.saves.txt"
fi
what="tarrowmark --seed $seed --frames $frames $rest, over the saves '$saves' (tests/unchanged/cases.txt)"
if [[ $status != 0 ]]; then
  echo "unchanged.$name: the game exited with status $status in $what:" >&2
  cat "$work/stderr" >&2
  exit 1
fi

if [[ $record == --record ]]; then
  mkdir -p "$ref"
  cp "$work/$name.json" "$ref/"
  if [[ $kind == picture ]]; then
    "$picture_diff" shrink "$work/$name.png" "$ref/$name.png" || exit 2
  else
    cp "$work/$name.saves.txt" "$ref/"
  fi
  echo "recorded $name"
  exit 0
fi

changed=()
report=$work/report
: >"$report"
if ! diff -u --label "reference/$name.json" --label "actual/$name.json" "$ref/$name.json" \
  "$work/$name.json" >"$work/json.diff" 2>&1; then
  changed+=("the state dump")
  { echo "--- state dump (reference, then actual):"; head -n 40 "$work/json.diff"; } >>"$report"
fi
if [[ $kind == play ]] && ! diff -u --label "reference/$name.saves.txt" --label "actual/$name.saves.txt" "$ref/$name.saves.txt" \
  "$work/$name.saves.txt" >"$work/saves.diff" 2>&1; then
  changed+=("the save files")
  { echo "--- save files (reference, then actual):"; head -n 40 "$work/saves.diff"; } >>"$report"
fi
if [[ $kind == picture ]]; then
  "$picture_diff" compare "$work/$name.png" "$ref/$name.png" "$work/$name.small.png" "$work/$name.diff.png" \
    >"$work/picture.report" 2>&1
  case $? in
    0) ;;
    1)
      changed+=("the picture")
      { echo "--- picture (diff image: the reference in grey, red where it differs):"; cat "$work/picture.report"; } >>"$report"
      ;;
    *)
      changed+=("the picture (not compared)")
      cat "$work/picture.report" >>"$report"
      ;;
  esac
fi
if [[ ${#changed[@]} == 0 ]]; then
  echo "unchanged.$name: as recorded"
  exit 0
fi

keep=$out/$name
rm -rf "$keep"
mkdir -p "$keep"
cp "$work/$name".* "$work"/*.diff "$keep/" 2>/dev/null
cp -r "$work/save" "$keep/"
{
  list=${changed[0]}
  for ((i = 1; i < ${#changed[@]}; ++i)); do list+=", ${changed[i]}"; done
  echo "unchanged.$name: the game changed. Not as recorded in tests/unchanged/reference/: $list."
  echo "The case: $what"
  cat "$report"
  if [[ $kind == picture ]]; then
    kept="$name.json, $name.png (full size), $name.small.png, $name.diff.png"
  else
    kept="$name.json, $name.saves.txt"
  fi
  echo "The actual output is kept in $keep/: $kept, save/ (the save folder)."
  echo "If this change to the game is intended, record the references again and commit them with the change:"
  echo "  bash tools/record_unchanged.sh $(dirname "$(dirname "$out")")          # every case"
  echo "  bash tools/record_unchanged.sh $(dirname "$(dirname "$out")") $name    # this one only"
} >&2
exit 1
