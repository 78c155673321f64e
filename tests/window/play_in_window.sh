#!/bin/bash
# Plays the game in a real window under Xvfb with real pointer events: title, tutorial, one purchase.
# Usage: [KEEP_SHOT=FILE.png] play_in_window.sh PATH/TO/tarrowmark. Exits 77 (skipped) when Xvfb or
# xdotool are missing; KEEP_SHOT keeps the screenshot it checks.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"

game=$1
need_tools Xvfb xdotool import convert
on_close() { [ -n "${KEEP_SHOT:-}" ] && cp "$work/shot.png" "$KEEP_SHOT" 2>/dev/null; }
fail() { fail_with_log "$@"; }
open_x_session

saves="$work/save"
"$game" --seed 5 --save-dir "$saves" >"$work/game.log" 2>&1 &
game_pid=$!

window=$(game_window 20)
[ -n "$window" ] || fail "no window named Tarrowmark appeared"
# Played in a window of another shape, so every tap goes through the letterbox.
xdotool windowsize "$window" 1900 800
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1900 ] && [ "$HEIGHT" = 800 ] || fail "the window is ${WIDTH}x$HEIGHT, not 1900x800"

# The colour of the screen pixel at a point, as "r g b".
pixel() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | awk -F"[(),]" 'NR == 2 { print $3, $4, $5 }'
}

click 960 540  # the title screen
sleep 1
for _ in 1 2 3 4 5; do click 1700 600; done  # the five tutorial pages, away from the building sites

# The estate file lists ground 0's sites row by row (order = 4 * row + column): stat, ..., frame (6),
# real price (12), owner (17), type (18). Wait for a finished building of the cheapest type that the
# starting cash of 300 can buy, then tap the middle of it.
target=""
for _ in $(seq 60); do
  if [ -f "$saves/0Asset.txt" ]; then
    target=$(awk '$1 == 1 && $6 >= 18 && $12 <= 250 && $17 == 0 && $18 == 0 { print NR - 1; exit }' \
      "$saves/0Asset.txt")
    [ -n "$target" ] && break
  fi
  sleep 1
done
[ -n "$target" ] || fail "no affordable building stood on the first ground within a minute"
row=$((target / 4))
col=$((target % 4))
click $((950 + (col - row) * 155)) $((390 + (row + col) * 75 - 60))

# The ground saves itself every 60 frames.
owned=""
for _ in $(seq 20); do
  owned=$(awk '$17 == 1 { print NR - 1; exit }' "$saves/0Asset.txt")
  [ -n "$owned" ] && break
  sleep 0.5
done
[ -n "$owned" ] || fail "estate $target was tapped but no estate is owned in 0Asset.txt"
echo "bought estate $owned"

import -window root "$work/shot.png" || fail "cannot take a screenshot"
colours=$(convert "$work/shot.png" -format %k info:)
[ "$colours" -ge 200 ] || fail "the screenshot has only $colours colours"
# The bars left and right of the picture are black.
read -r bx by < <(to_screen -20 540)
[ "$(pixel "$bx" "$by")" = "0 0 0" ] || fail "the bar beside the picture is $(pixel "$bx" "$by"), not black"
# The sky: its colour #B5EBFF darkened by the time of day keeps its hue, so look for pixels in that
# proportion across the top of the picture.
read -r left top < <(to_screen 0 140)
read -r right bottom < <(to_screen 1920 180)
sky=$(convert "$work/shot.png" -crop "$((right - left))x$((bottom - top))+$left+$top" -depth 8 txt:- |
  awk -F"[(),]" 'NR > 1 { r = $3; g = $4; b = $5
    if (b > 40 && r < b && g < b && (r / b - 181 / 255) ^ 2 < 0.003 && (g / b - 235 / 255) ^ 2 < 0.003) n++ }
    END { print n + 0 }')
[ "$sky" -ge 1000 ] || fail "too little sky in the screenshot ($sky pixels)"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during play"
echo "ok: $colours colours, $sky sky pixels"
exit 0
