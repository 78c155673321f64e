#!/usr/bin/env bash
# Times a busy game frame against a bare SDL2 program drawing the same, on SDL software and OpenGL renderers.
# The frame: the first ground with all its estates and labels, the HUD and 5,000 particles, under Xvfb at
# 1920x1080; the script prints a table of both programs' median frame times and their ratio, and of the game
# drawing the plain way too, which shows what the game itself adds to the same calls.
# Usage: tools/render_bench.sh [--check] [BUILD_DIR]
# BUILD_DIR defaults to build/ (configured as tools/test.sh does). With --check it exits 1 when a target is
# missed: the game's frame at most 1.3 times the bare one on each renderer, and under 33 ms on the software
# renderer. Exits 77 (skipped) when Xvfb is missing or does not start. RENDER_BENCH_ROUNDS (default 2) is how
# many times the game and the bare program take turns on each renderer; each turn's median counts equally.
# RENDER_BENCH_VERBOSE=1 prints every turn's result lines too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x_display.sh"

check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
if [[ $# -gt 1 ]]; then
  echo "usage: $0 [--check] [BUILD_DIR]" >&2
  exit 2
fi
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$repo/build}
rounds=${RENDER_BENCH_ROUNDS:-2}
if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "RENDER_BENCH_ROUNDS must be a positive whole number, got '$rounds'" >&2
  exit 2
fi
need_tools Xvfb

start=$SECONDS
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target tarrowmark_render_bench tarrowmark_bare_sdl >/dev/null
game=$build/bench/tarrowmark_render_bench
bare=$build/bench/tarrowmark_bare_sdl

open_x_session
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER

# Runs one program, keeping its result line in $work/NAME.out; stops the script when it fails.
run() {
  local name=$1
  shift
  if ! "$@" >"$work/$name.out" 2>"$work/$name.err"; then
    echo "FAIL: $*" >&2
    cat "$work/$name.out" "$work/$name.err" >&2
    exit 1
  fi
}
# The value of one field of a result line.
field() { sed -n "s/.* $2=\([^ ]*\).*/\1/p" "$work/$1.out"; }

# Frames per turn: the software renderer's frames are some five times dearer.
declare -A frames=([software]=40 [opengl]=150)
declare -A game_ms plain_ms bare_ms
for driver in software opengl; do
  recording=$work/$driver.rec
  game_sum=0 plain_sum=0 bare_sum=0
  for ((round = 1; round <= rounds; round++)); do
    record=()
    [[ $round -eq 1 ]] && record=(--record "$recording")
    run game "$game" --driver "$driver" --frames "${frames[$driver]}" --warmup 10 "${record[@]}"
    [[ $round -eq 1 ]] && content=$(sed -n 's/.* step_ms=[^ ]* //p' "$work/game.out")
    run plain "$game" --driver "$driver" --frames "${frames[$driver]}" --warmup 10 --drawing plain
    run bare "$bare" --driver "$driver" --recording "$recording" --frames "${frames[$driver]}" --warmup 10
    if [[ -n ${RENDER_BENCH_VERBOSE:-} ]]; then cat "$work/game.out" "$work/plain.out" "$work/bare.out"; fi
    game_sum=$(awk -v s="$game_sum" -v v="$(field game median_ms)" 'BEGIN { print s + v }')
    plain_sum=$(awk -v s="$plain_sum" -v v="$(field plain median_ms)" 'BEGIN { print s + v }')
    bare_sum=$(awk -v s="$bare_sum" -v v="$(field bare median_ms)" 'BEGIN { print s + v }')
  done
  game_ms[$driver]=$(awk -v s="$game_sum" -v n="$rounds" 'BEGIN { printf "%.2f", s / n }')
  plain_ms[$driver]=$(awk -v s="$plain_sum" -v n="$rounds" 'BEGIN { printf "%.2f", s / n }')
  bare_ms[$driver]=$(awk -v s="$bare_sum" -v n="$rounds" 'BEGIN { printf "%.2f", s / n }')
done

echo "A busy frame at 1920x1080 ($content), median frame ms (the mean of $rounds turns):"
echo "game: as it plays; plain: the game drawing every call the plain way; bare: the bare program"
printf '%-10s %9s %9s %9s %7s %11s  %s\n' renderer "game ms" "plain ms" "bare ms" ratio "plain/bare" verdict
missed=0
for driver in software opengl; do
  g=${game_ms[$driver]} p=${plain_ms[$driver]} b=${bare_ms[$driver]}
  ratio=$(awk -v g="$g" -v b="$b" 'BEGIN { printf "%.2f", g / b }')
  plain_ratio=$(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.2f", p / b }')
  if awk -v g="$g" -v b="$b" 'BEGIN { exit !(g <= 1.3 * b) }'; then
    verdict="ratio ok"
  else
    verdict="ratio over 1.3"
    missed=1
  fi
  if [[ $driver == software ]]; then
    if awk -v g="$g" 'BEGIN { exit !(g < 33) }'; then
      verdict+=", under 33 ms"
    else
      verdict+=", over 33 ms"
      missed=1
    fi
  fi
  printf '%-10s %9s %9s %9s %7s %11s  %s\n' "$driver" "$g" "$p" "$b" "$ratio" "$plain_ratio" "$verdict"
done
echo "($((SECONDS - start)) s)"
if [[ $check -eq 1 && $missed -eq 1 ]]; then
  echo "FAIL: a target was missed"
  exit 1
fi
exit 0
