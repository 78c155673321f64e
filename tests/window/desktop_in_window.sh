#!/bin/bash
# The game at home on a desktop, in a real window under Xvfb: fullscreen and back after a resize show the
# whole picture, the pause menu's Quit saves and ends the game, and the next launch opens the window at the
# size it was left. In a small window (844 by 390, a phone held sideways) the layout the game reports
# (--layout-report) has no text below 12 pixels and no touch area below 44 by 44, on the title, the play
# screen and the pause menu. Usage: desktop_in_window.sh PATH/TO/tarrowmark. Exits 77 (skipped) without
# Xvfb, xdotool or python3.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/layout_check.sh"

game=$1
need_tools Xvfb xdotool import convert python3
fail() { fail_with_log "$@"; }
open_x_session
saves="$work/save"
report="$work/layout.json"
WIDTH=0 HEIGHT=0 X=0 Y=0

launch() {
  "$game" --seed 5 --save-dir "$saves" --layout-report "$report" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(game_window 30)
  [ -n "$window" ] || fail "no window named Tarrowmark appeared"
}
# Waits (the game may be busy drawing its art afresh for a new size) until the window is W by H.
wait_size() {
  for _ in $(seq 150); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the window is ${WIDTH}x$HEIGHT, not $1x$2 ($3)"
}
# Waits until the picture, not the black of a stale or cropped frame, reaches the point (X, Y) of the screen.
wait_drawn() {
  for _ in $(seq 100); do
    import -window root "$work/shot.png" 2>/dev/null
    [ "$(convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | awk -F"[(),]" 'NR == 2 { print $3 + $4 + $5 }')" \
      -gt 0 ] && return 0
    sleep 0.2
  done
  fail "the screen point ($1, $2) stays black: the picture does not reach it ($3)"
}

launch
# Docks match the window to its desktop entry by the window's class, which the entry names.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "${BASH_SOURCE[0]}")/../../packaging/org.tarrowmark.Tarrowmark.desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
xdotool search --class "^${wm_class//./\\.}\$" | grep -qx "$window" ||
  fail "the window's class is not $wm_class, the desktop entry's StartupWMClass"
xdotool windowsize "$window" 844 390
wait_size 844 390 "made small"
measure "on the title screen" 1.33 title
click 960 540  # from the title into the game
measure "on the play screen" 1.33 gear
xdotool key --window "$window" Escape
measure "on the pause menu" 1.33 "menu row 0"
xdotool key --window "$window" Escape
xdotool windowsize "$window" 1280 720
wait_size 1280 720 "resized"

xdotool key --window "$window" F11
wait_size 1920 1080 "after F11"
wait_drawn 1910 1070 "fullscreen"
xdotool key --window "$window" F11
wait_size 1280 720 "after the second F11"
eval "$(xdotool getwindowgeometry --shell "$window")"
wait_drawn $((X + 1270)) $((Y + 710)) "back in the window"

# Esc opens the menu; its last row quits.
xdotool key --window "$window" Escape
sleep 0.5
click 576 900
for _ in $(seq 100); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "Quit did not end the game"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 0 ] || fail "the game exited $status after Quit"
grep -q "^window -\?[0-9]* -\?[0-9]* 1280 720$" "$saves/Settings.txt" ||
  fail "Settings.txt does not hold the window: $(cat "$saves/Settings.txt" 2>&1)"
[ -s "$saves/CoreFile.txt" ] || fail "Quit left no CoreFile.txt"

launch
wait_size 1280 720 "at the second launch"
echo "ok: fullscreen and back after a resize, Quit saved, the window reopened at 1280x720"
exit 0
