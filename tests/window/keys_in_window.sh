#!/bin/bash
# Plays a fresh game in a real window under Xvfb by the keyboard alone, the pointer never moving: a key
# leaves the title, Enter turns the tutorial's pages, the arrows and Enter buy a building, Tab and Enter
# open the map, where the arrows reach a locked ground (the view following) and Enter unlocks it, Esc leaves
# the map, Esc opens the pause menu on Resume, and its Quit row, reached by the arrows, saves and ends the
# game. Usage: [KEEP_SHOTS=FOLDER] keys_in_window.sh PATH/TO/tarrowmark. Exits 77 (skipped) without Xvfb or
# xdotool; KEEP_SHOTS keeps the screenshots of the focus ring on the ground, the HUD and the map.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"

game=$1
need_tools Xvfb xdotool import convert
on_close() { [ -n "${KEEP_SHOTS:-}" ] && mkdir -p "$KEEP_SHOTS" && cp "$work"/ring_*.png "$KEEP_SHOTS" 2>/dev/null; }
fail() { fail_with_log "$@"; }
open_x_session
saves="$work/save"
"$game" --seed 5 --save-dir "$saves" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(game_window 20)
[ -n "$window" ] || fail "no window named Tarrowmark appeared"
pointer_at_start=$(xdotool getmouselocation --shell | head -n2 | tr '\n' ' ')

# Keys one at a time, each given a few frames to land.
key() {
  local k
  for k in "$@"; do
    xdotool key --window "$window" "$k"
    sleep 0.25
  done
}
shot() { import -window root "$work/ring_$1.png" || fail "cannot take a screenshot"; }
# Value $2 of line 1 of save file $1.
core_value() { awk -v n="$2" 'NR == 1 { print $n }' "$saves/$1"; }

sleep 1
key x  # any key leaves the title
sleep 1
# The five tutorial pages, pressed faster than the frames come: each press counts.
xdotool key --window "$window" --delay 8 Return Return space Return Return
sleep 0.5

target=$(affordable_site "$saves")
[ -n "$target" ] || fail "no affordable building stood on the first ground within a minute"
# The first arrow shows the ring on the first site (row 0, column 0); Down then follows a row of the grid,
# Right a column.
key Down
for _ in $(seq $((target / 4))); do key Down; done
for _ in $(seq $((target % 4))); do key Right; done
shot ground
key Return
owned=""
for _ in $(seq 20); do
  owned=$(awk '$17 == 1 { print NR - 1; exit }' "$saves/0Asset.txt")
  [ -n "$owned" ] && break
  sleep 0.5
done
[ "$owned" = "$target" ] || fail "Enter on site $target bought ${owned:-nothing}"

# Tab to the HUD (its first button is the gear), Down to the map button, Enter opens the map.
key Tab Down
shot hud
key Return
sleep 1.5
# On the map the ring starts on the ground in play; Right leads to the Mountain, below the screen's edge,
# and the view follows it there. Enter unlocks it for its 64 permits, which the game saves at once.
key Right
sleep 1
shot map
key Return
sleep 1
[ "$(core_value CoreFile.txt 3)" = 99936 ] ||
  fail "the Mountain was not unlocked: CoreFile.txt holds $(cat "$saves/CoreFile.txt")"

# Esc leaves the map, a second Esc pauses; the menu opens on Resume.
key Escape
sleep 1.5
key Escape
sleep 0.5
shot menu
key Up Return  # from Resume up round to the last row, Quit
status=$(game_status)
[ "$status" = running ] && fail "Quit by the keys did not end the game"
game_pid=""
[ "$status" = 0 ] || fail "the game exited $status after Quit"
[ "$(core_value CoreFile.txt 1)" = 5 ] || fail "the tutorial was not read to its end: $(cat "$saves/CoreFile.txt")"
[ "$(xdotool getmouselocation --shell | head -n2 | tr '\n' ' ')" = "$pointer_at_start" ] ||
  fail "the pointer moved"
echo "ok: title, tutorial, site $target bought, the Mountain unlocked on the map, Quit from the menu, all by keys"
exit 0
