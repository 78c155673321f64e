#!/bin/bash
# Where the window opens under a window manager that frames it (openbox, under Xvfb at 1920x1080): the first
# launch fits the screen frame and all, a relaunch and a way out of fullscreen (also out of a relaunch in
# fullscreen) put the window back exactly where it was, and a saved place off the screen or larger than it
# is brought back onto it. Each case is a function below, run in turn. Usage: place_in_window.sh
# PATH/TO/tarrowmark. Exits 77 (skipped) without Xvfb, xdotool, openbox or xwininfo.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"

game=$1
need_tools Xvfb xdotool openbox xwininfo xprop
fail() { fail_with_log "$@"; }
open_x_session
start_openbox "$work" || { echo "skipped"; exit 77; }

saves="$work/save"
window=""

launch() {
  "$game" --seed 5 --save-dir "$saves" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(game_window 30)
  [ -n "$window" ] || fail "no window named Tarrowmark appeared"
}
# The window's inside as "X,Y WxH" on the screen, and its frame as "LEFT RIGHT TOP BOTTOM".
inside() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { printf "%s,%s %sx%s\n", x, y, w, h }'
}
frame() { xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; }
# Waits until the window's inside is at $1 (X,Y WxH): the game settles its place over its first frames.
wait_inside() {
  local now
  for _ in $(seq 50); do
    now=$(inside)
    [ "$now" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the window is at $now, not $1 ($2)"
}
# Waits until the window has settled and checks that it lies, frame and all, on the 1920x1080 screen.
settled_on_screen() {
  local before now
  before=$(inside)
  for _ in $(seq 50); do
    sleep 0.2
    now=$(inside)
    [ "$now" = "$before" ] && break
    before=$now
  done
  read -r l r t b < <(frame)
  [ -n "$b" ] || fail "the window has no frame: is openbox running?"
  echo "$now" | awk -F'[ ,x]' -v l="$l" -v r="$r" -v t="$t" -v b="$b" -v what="$1" '{
    if ($1 - l < 0 || $2 - t < 0 || $1 + $3 + r > 1920 || $2 + $4 + b > 1080) {
      printf "the window at %s with its frame %s %s %s %s does not fit the screen (%s)\n", $0, l, r, t, b, what
      exit 1 } }' || fail "off the screen"
}
quit() {
  kill -TERM "$game_pid"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "the game exited $status"
}
saved() { sed -n 's/^window \(.*\) \(.*\) \(.*\) \(.*\)$/\1,\2 \3x\4/p' "$saves/Settings.txt"; }
with_settings() {
  rm -rf "$saves"
  mkdir -p "$saves"
  [ -n "$1" ] && printf '%s\n' "$1" >"$saves/Settings.txt"
}

# --- the cases: Settings.txt before the launch, then what is checked ---
first_launch() {  # a first launch on a screen the window's size: 16:9, fitting with its frame
  with_settings ""
  launch
  settled_on_screen "first launch"
  local at
  at=$(inside)
  echo "$at" | awk -F'[ ,x]' '{ r = $3 / $4; exit !(r > 1.775 && r < 1.780 && $3 > 1800) }' ||
    fail "the first window $at is not the largest 16:9 one"
  quit
  [ "$(saved)" = "$at" ] || fail "the first window was at $at, Settings.txt says $(saved)"
  launch
  wait_inside "$at" "the first window opened again"
  quit
}
relaunch() {  # a relaunch, twice: no drift by the frame
  with_settings "window 201 170 1280 720"
  for n in 1 2; do
    launch
    wait_inside "201,170 1280x720" "launch $n"
    quit
    [ "$(saved)" = "201,170 1280x720" ] || fail "after launch $n Settings.txt says $(saved)"
  done
}
leaving_fullscreen() {  # F11 there and back, twice
  with_settings "window 201 170 1280 720"
  launch
  wait_inside "201,170 1280x720" "before fullscreen"
  for n in 1 2; do
    xdotool key --window "$window" F11
    wait_inside "0,0 1920x1080" "fullscreen $n"
    xdotool key --window "$window" F11
    wait_inside "201,170 1280x720" "out of fullscreen $n"
  done
  quit
  [ "$(saved)" = "201,170 1280x720" ] || fail "out of fullscreen Settings.txt says $(saved)"
}
fullscreen_relaunch() {  # a relaunch in fullscreen, then out of it: the window kept before fullscreen
  with_settings "$(printf 'fullscreen 1\nwindow 201 170 1280 720')"
  launch
  wait_inside "0,0 1920x1080" "relaunched in fullscreen"
  xdotool key --window "$window" F11
  wait_inside "201,170 1280x720" "out of the fullscreen it was relaunched in"
  quit
  [ "$(saved)" = "201,170 1280x720" ] || fail "out of fullscreen Settings.txt says $(saved)"
}
off_screen() {  # a saved place off the screen: centred on it
  with_settings "window 5000 4000 1280 720"
  launch
  settled_on_screen "saved off the screen"
  quit
}
larger_than_display() {  # a saved place larger than the display: smaller, its ratio kept, on the screen
  with_settings "window 100 100 3840 2160"
  launch
  settled_on_screen "saved larger than the display"
  inside | awk -F'[ ,x]' '{ r = $3 / $4; exit !(r > 1.775 && r < 1.780) }' || fail "the ratio is lost: $(inside)"
  quit
}

for case in first_launch relaunch leaving_fullscreen fullscreen_relaunch off_screen larger_than_display; do
  "$case"
  echo "ok: $case"
done
exit 0
