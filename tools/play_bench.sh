#!/usr/bin/env bash
# What the game costs the player's machine in play: it starts the game in a real window under Xvfb at
# 1920x1080 on SDL's software renderer, on OpenGL and on the renderer the game picks itself ("default"),
# and on a 3840x2160 screen on the software renderer and the default, enters the first ground from the
# title screen, pages through the first-run tutorial and plays on. It
# reports the game's share of one core over 10 s, its peak and steady memory and its start-up time to the
# first frame. Beside them stand the share of a bare SDL2 program drawing the same ground (recorded from the
# game by tarrowmark_render_bench) 30 times a second, the X server's share while the game plays, and the
# floor: the memory of the bare program when it only clears its window on the same renderer, which is what
# SDL and the renderer's driver hold before the game draws anything (some 100 MB for Mesa's llvmpipe, whose
# LLVM alone keeps some 50 MB of its code resident).
# Usage: tools/play_bench.sh [--check] [BUILD_DIR]
# BUILD_DIR defaults to build/ (configured as tools/test.sh does). With --check it exits 1 when a target is
# missed: at most 30 % of a core on the software renderer and the default, at most 150 % on OpenGL; peak
# memory at most 150 MB and steady at most 100 MB; the first frame within 0.3 s. At 3840x2160 the share of
# a core and the peak alone count: the window's own surface is 33 MB there, and the first frame's fresh
# pixels cost some 0.1 s to touch. Exits 77 (skipped) when Xvfb or xdotool is missing or Xvfb does not
# start. PLAY_BENCH_ROUNDS (default 1) runs each screen and renderer that many times; the table then gives
# the median and the spread (lowest to highest) of each figure.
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
rounds=${PLAY_BENCH_ROUNDS:-1}
if ! [[ $rounds =~ ^[1-9][0-9]*$ ]]; then
  echo "PLAY_BENCH_ROUNDS must be a positive whole number, got '$rounds'" >&2
  exit 2
fi
need_tools Xvfb xdotool
measure_seconds=10

start=$SECONDS
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target tarrowmark tarrowmark_render_bench tarrowmark_bare_sdl >/dev/null
game=$build/tarrowmark
recorder=$build/bench/tarrowmark_render_bench
bare_program=$build/bench/tarrowmark_bare_sdl

# The program measured, the game or the bare one, runs as $game_pid, which the session stops at the end.
open_x_session
screen=1920x1080
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER
# An X server with a screen of $1 pixels, the one running if it has that size.
use_screen() {
  [[ $screen == "$1" ]] && return 0
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
  start_xvfb "$work" "$1" || { echo "skipped"; exit 77; }
  screen=$1
  rm -f "$work"/*.rec  # the recordings are of the screen's size
}

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do sed "s|^|  $(basename "$log"): |" "$log" >&2; done
  exit 1
}

ticks_per_second=$(getconf CLK_TCK)
# CPU time of a process and all its threads so far, in clock ticks (user and system).
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# A field of /proc/PID/status in MB.
memory_mb() { awk -v f="$2:" '$1 == f { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# The share of one core a process takes over the measuring time, in per cent, as "game X" for both.
share() {
  local pid=$1 server_before before server_after after
  server_before=$(cpu_ticks "$xvfb_pid")
  before=$(cpu_ticks "$pid")
  sleep "$measure_seconds"
  after=$(cpu_ticks "$pid")
  server_after=$(cpu_ticks "$xvfb_pid")
  awk -v b="$before" -v a="$after" -v sb="$server_before" -v sa="$server_after" -v t="$ticks_per_second" \
    -v s="$measure_seconds" 'BEGIN { printf "%.1f %.1f", (a - b) / t / s * 100, (sa - sb) / t / s * 100 }'
}

# One run of the game on a renderer ("default": the game's own choice); writes
# "CPU SERVER_CPU PEAK_MB STEADY_MB START_S" to $work/play.out.
play() {
  local driver=$1 saves=$work/save-$RANDOM
  local -a env=()
  [[ $driver != default ]] && env=(SDL_RENDER_DRIVER="$driver")
  env "${env[@]}" "$game" --seed 11 --save-dir "$saves" --startup-time >"$work/game.log" 2>&1 &
  game_pid=$!
  local startup=""
  for _ in $(seq 300); do
    startup=$(sed -n 's/.*first frame after \([0-9.]*\) s.*/\1/p' "$work/game.log")
    [[ -n $startup ]] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its first frame"
    sleep 0.05
  done
  [[ -n $startup ]] || fail "no first frame within 15 s"
  local window
  window=$(game_window 10)
  [[ -n $window ]] || fail "no window named Tarrowmark"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 0.5
  click 960 540  # the title screen
  sleep 1
  for _ in 1 2 3 4 5; do click 1700 600; done  # the first-run pages, away from the building sites
  sleep 3  # buildings start to rise
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
  local shares steady peak
  shares=$(share "$game_pid")
  steady=$(memory_mb "$game_pid" VmRSS)
  peak=$(memory_mb "$game_pid" VmHWM)
  kill "$game_pid"
  wait "$game_pid" || true
  game_pid=""
  echo "$shares $peak $steady $startup" >"$work/play.out"
}

# The bare program's share drawing the recorded ground at 30 frames a second, written to $work/bare.out.
bare_share() {
  local driver=$1 recording=$work/$1.rec
  if [[ ! -f $recording ]]; then
    "$recorder" --driver "$driver" --frames 1 --warmup 0 --particles 0 --record "$recording" \
      >"$work/recorder.log" 2>&1 || fail "the recording on $driver failed"
  fi
  "$bare_program" --driver "$driver" --recording "$recording" --paced $((measure_seconds + 3)) \
    >"$work/bare.log" 2>&1 &
  game_pid=$!
  sleep 3  # past the loading of the recording
  local shares
  shares=$(share "$game_pid")
  wait "$game_pid" || fail "the bare program failed on $driver"
  game_pid=""
  echo "${shares%% *}" >"$work/bare.out"
}

# The steady memory in MB of the bare program clearing its window, with the window surface drawn as the
# game draws it on X11 (not through OpenGL), written to $work/floor.out.
floor_memory() {
  local driver=$1 recording=$work/clear.rec
  if [[ ! -f $recording ]]; then
    echo "clear 0 0 0 255" >"$recording"
    : >"$recording.pixels"
  fi
  SDL_FRAMEBUFFER_ACCELERATION=0 "$bare_program" --driver "$driver" --recording "$recording" --paced 3 \
    >"$work/bare.log" 2>&1 &
  game_pid=$!
  sleep 2
  memory_mb "$game_pid" VmRSS >"$work/floor.out"
  wait "$game_pid" || fail "the bare program failed on $driver"
  game_pid=""
}

# The median and the spread of some numbers: "MEDIAN" or "MEDIAN (LOW-HIGH)".
summary() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    if (NR == 1) printf "%s", m; else printf "%s (%s-%s)", m, v[1], v[NR] }'
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
  print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
at_most() { awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v <= limit) }'; }

declare -A cpu_limit=([software]=30 [opengl]=150 [default]=30)
# Under Xvfb OpenGL is Mesa's CPU rasteriser, so the game's own choice must be as cheap as software.
declare -A bare_driver=([software]=software [opengl]=opengl [default]=software)
missed=0
lines=()
for run in 1920x1080/software 1920x1080/opengl 1920x1080/default 3840x2160/software 3840x2160/default; do
  size=${run%/*} driver=${run#*/}
  use_screen "$size"
  cpu=() server=() peak=() steady=() startup=() bare_cpu=() floor=()
  for ((round = 1; round <= rounds; round++)); do
    play "$driver"
    read -r c s p m t <"$work/play.out"
    cpu+=("$c") server+=("$s") peak+=("$p") steady+=("$m") startup+=("$t")
    bare_share "${bare_driver[$driver]}"
    bare_cpu+=("$(cat "$work/bare.out")")
    floor_memory "${bare_driver[$driver]}"
    floor+=("$(cat "$work/floor.out")")
  done
  verdict=()
  at_most "$(median "${cpu[@]}")" "${cpu_limit[$driver]}" || verdict+=("CPU over ${cpu_limit[$driver]} %")
  at_most "$(median "${peak[@]}")" 150 || verdict+=("peak over 150 MB")
  if [[ $size == 1920x1080 ]]; then
    at_most "$(median "${steady[@]}")" 100 || verdict+=("steady over 100 MB")
    at_most "$(median "${startup[@]}")" 0.3 || verdict+=("start-up over 0.3 s")
  fi
  [[ ${#verdict[@]} -gt 0 ]] && missed=1
  text=$(IFS=";"; echo "${verdict[*]:-all targets met}")
  lines+=("$(printf '%-10s| %-9s| %-19s| %-19s| %-16s| %-14s| %-14s| %-14s| %-20s| %s' "$size" "$driver" \
    "$(summary "${cpu[@]}")" "$(summary "${bare_cpu[@]}")" "$(summary "${server[@]}")" \
    "$(summary "${peak[@]}")" "$(summary "${steady[@]}")" "$(summary "${floor[@]}")" \
    "$(summary "${startup[@]}")" "$text")")
done

echo "The first ground in play under Xvfb, 30 frames a second ($rounds run(s) a screen and renderer):"
echo "CPU in % of one core over ${measure_seconds} s; bare: a plain SDL2 program drawing the same ground;"
echo "X server: Xvfb's share while the game plays; memory in MB (floor: the bare program only clearing its"
echo "window, what SDL and the driver hold before any drawing); start-up to the first frame in s"
printf '%-10s| %-9s| %-19s| %-19s| %-16s| %-14s| %-14s| %-14s| %-20s| %s\n' screen renderer "game CPU" "bare CPU" \
  "X server CPU" "peak MB" "steady MB" "floor MB" "start-up s" verdict
printf '%s\n' "${lines[@]}"
echo "($((SECONDS - start)) s)"
if [[ $check -eq 1 && $missed -eq 1 ]]; then
  echo "FAIL: a target was missed"
  exit 1
fi
exit 0
