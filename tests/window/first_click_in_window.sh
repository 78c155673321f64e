#!/bin/bash
# The first click counts after a relaunch in fullscreen: under a window manager (openbox, under Xvfb on a
# 2560x1440 screen, whose fine art keeps the first frames long), a click on the title screen as soon as the
# window shows enters the game, and the map button's click after it opens the map. Usage:
# first_click_in_window.sh PATH/TO/tarrowmark. Exits 77 (skipped) without Xvfb, xdotool, openbox or xprop.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"

game=$1
need_tools Xvfb xdotool openbox xprop
open_x_session 2560x1440
start_openbox "$work" || { echo "skipped"; exit 77; }

# A returning player (tutorial read) who left the game in fullscreen.
saves="$work/save"
mkdir -p "$saves"
printf '5 249 100000 0 100 0 0 0 0 0 0 0 0\n' >"$saves/CoreFile.txt"
printf 'effects 0\nambience 0\nfullscreen 1\nwindow 100 100 1280 720\n' >"$saves/Settings.txt"
"$game" --seed 5 --save-dir "$saves" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(game_window 30)
[ -n "$window" ] || fail_with_log "no window named Tarrowmark appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
click 960 540
# The game room writes the first ground's file fresh a few frames after it opens: wait for that rather than
# for a fixed time, which a loaded machine outlasts.
for _ in $(seq 200); do
  [ -s "$saves/0Ground.txt" ] && break
  sleep 0.1
done
[ -s "$saves/0Ground.txt" ] || fail_with_log "the first click did not enter the game"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
click 1820 1030
sleep 2
# The game saves everything as it ends; the first ground's view state is the file's fifth value.
kill -TERM "$game_pid"
wait "$game_pid"
game_pid=""
view=$(awk '{ print $5 }' "$saves/0Ground.txt")
[ "$view" = 2 ] || fail_with_log "the first ground's view is '$view', not the map (2): a click was lost"
echo "ok: the first click entered the game and the second opened the map"
