#!/usr/bin/env bash
# Kill soak: the game is killed (SIGKILL) at random moments of a long headless run with random taps, then of
# windowed runs under Xvfb. After every kill all 22 files are there and whole, the next launch resumes the
# last completed save (the saved frame counter and every ground's cash), says nothing on the error stream,
# and no NAME.bad appears. SIGTERM and SIGHUP end a headless run with its final save; a hang-up ends the
# window with its final save, as closing it does; and so does a lost display (the window destroyed, the
# connection killed, the X server ended).
# Usage: kill_soak.sh PATH/TO/tarrowmark [HEADLESS_ROUNDS] [WINDOW_ROUNDS].
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x_display.sh"
game=$1
headless_rounds=${2:-12}
window_rounds=${3:-4}
work=$(mktemp -d)
saves="$work/saves"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill -9 "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
RANDOM=$$
failures=0
fail() {
  echo "FAIL after kill $round ($mode): $*"
  failures=$((failures + 1))
}

# The value at 1-based position N of a one-line save file.
value() { awk -v n="$2" '{ for (i = 1; i <= NF; i++) if (++k == n) { print $i; exit } }' "$1"; }

# Checks the folder as the kill left it, then relaunches for five frames (every ground has read its files
# by then) and compares what the game holds with the files.
check_after_kill() {
  local name missing=0 dump
  rm -rf "$work/snap"
  cp -a "$saves" "$work/snap"
  for name in CoreFile.txt Inventory.txt {0..9}Ground.txt {0..9}Asset.txt; do
    [[ -s "$work/snap/$name" ]] || { fail "$name is missing or empty"; missing=1; }
  done
  [[ $missing -eq 0 ]] || return
  dump=$("$game" --headless --frames 5 --seed 1 --save-dir "$saves" --dump-state 2>"$work/err")
  local status=$?
  [[ $status -eq 0 && ! -s "$work/err" ]] || fail "the relaunch exited $status saying: $(head -c 300 "$work/err")"
  compgen -G "$saves/*.bad*" >/dev/null && fail "a file was kept aside: $(ls "$saves"/*.bad*)"
  compgen -G "$saves/.*.tmp" >/dev/null && fail "stale temporary files are left: $(ls -a "$saves")"
  [[ -e "$saves/.Inventory+Voyage.txt" ]] && fail "the inventory and voyage commit was left unfinished"
  local want_time got_time
  want_time=$(($(value "$work/snap/CoreFile.txt" 2) + 5))
  got_time=$(grep -o '"TIME":[^,}]*' <<<"$dump" | head -n1 | cut -d: -f2)
  [[ "$got_time" == "$want_time" ]] || fail "TIME is $got_time after the relaunch, not $want_time"
  last_time=$got_time
  local i=0 cash
  while read -r cash; do
    [[ $i -lt 10 ]] || break
    local want
    want=$(value "$work/snap/${i}Ground.txt" 6)
    awk -v a="$cash" -v b="$want" 'BEGIN { exit !(a + 0 == b + 0) }' ||
      fail "ground $i holds cash $cash, its file $want"
    i=$((i + 1))
  done < <(grep -o '"cash":[^,}]*' <<<"$dump" | cut -d: -f2)
}

# Random taps all over the picture for the headless runs: map buttons, grounds, buildings. None falls on
# the prestige button at the bottom left of the map: the rich first ground could take a prestige, restart
# poor and go bankrupt within a round, which resets the whole game and removes every file by design.
awk -v seed=$RANDOM 'BEGIN { srand(seed); for (f = 20; f < 400000; f += 7 + int(rand() * 40)) {
  x = int(rand() * 1920); y = int(rand() * 1080)
  if (x < 220 && y > 960) y -= 200
  print f, "press", x, y; print f + 1, "release", x, y } }' >"$work/taps.txt"

# A first launch writes all 22 files; from then on they must always be there. The first ground gets cash
# enough that no tap makes it bankrupt, since that resets the whole game and removes every file.
# The cash is topped up after every check, since the random buying spends it.
make_first_ground_rich() {
  awk '{ $6 = 1000000000; print }' "$saves/0Ground.txt" >"$work/rich" && cp "$work/rich" "$saves/0Ground.txt"
}
"$game" --headless --frames 10 --seed 1 --save-dir "$saves" || { echo "the first launch failed"; exit 1; }
make_first_ground_rich
last_time=none
mode=headless
for round in $(seq "$headless_rounds"); do
  "$game" --headless --frames 100000000 --seed "$round" --save-dir "$saves" --input "$work/taps.txt" \
    2>/dev/null &
  game_pid=$!
  sleep "0.$((RANDOM % 6 + 1))$((RANDOM % 10))"
  kill -9 "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  check_after_kill
  make_first_ground_rich
done
echo "headless: $headless_rounds kills, the saved game at frame $last_time"

# SIGTERM and SIGHUP end a headless run with its final save and exit 0. The autosave writes the frame
# counter only at frames ending in 500, so any other saved frame is the final save's (a second try makes a
# stop at such a frame by chance all but impossible).
for mode in SIGTERM SIGHUP; do
  for try in 1 2; do
    "$game" --headless --frames 100000000 --seed 1 --save-dir "$saves" 2>"$work/err" &
    game_pid=$!
    sleep "0.$((RANDOM % 5 + 2))"
    kill -s "${mode#SIG}" "$game_pid"
    wait "$game_pid"
    status=$?
    game_pid=""
    saved_time=$(value "$saves/CoreFile.txt" 2)
    ((saved_time % 1000 != 500)) && break
  done
  [[ $status -eq 0 && ! -s "$work/err" ]] || fail "the run exited $status saying: $(head -c 300 "$work/err")"
  ((saved_time % 1000 != 500)) || fail "no final save: the frame counter is the autosave's, $saved_time"
  echo "headless $mode: exit $status, the final save at frame $saved_time"
done

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "windowed kills skipped: Xvfb or xdotool is not installed"
  [[ $failures -eq 0 ]]
  exit
fi
start_xvfb "$work" || exit 1

mode=window
for round in $(seq "$window_rounds"); do
  "$game" --seed "$round" --save-dir "$saves" 2>/dev/null &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarrowmark$' | head -n1)
  if [[ -z "$window" ]]; then
    fail "no window appeared"
  else
    # Past the title screen, then a few taps at random while it plays and saves.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    for _ in $(seq $((RANDOM % 4 + 2))); do
      sleep "0.$((RANDOM % 10))"
      tx=$((RANDOM % WIDTH)) ty=$((RANDOM % HEIGHT))
      # Away from the prestige button, as in the headless taps.
      ((tx < WIDTH * 220 / 1920 && ty > HEIGHT * 960 / 1080)) && ty=$((ty - HEIGHT * 200 / 1080))
      xdotool mousemove $((X + tx)) $((Y + ty)) click 1
    done
  fi
  kill -9 "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  check_after_kill
done
echo "window: $window_rounds kills, the saved game at frame $last_time"

# Endings that the game does not choose, each in a fresh game, so that only the final save can move the
# saved frame counter off 0 this early: a hang-up (SIGHUP), and a lost display (another client destroys
# the game's window or kills its connection, as xkill does, and last the X server itself ends). Each time
# the game makes its final save before it goes and exits 0; a lost display is said in one line.
for mode in hang-up "window destroyed" "connection killed" "display ended"; do
  round=1
  rm -rf "$saves"
  "$game" --seed 1 --save-dir "$saves" 2>"$work/err" &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tarrowmark$' | head -n1)
  if [[ -z "$window" ]]; then
    fail "no window appeared"
    continue
  fi
  # Past the title screen: the game room writes its first files at once.
  for _ in $(seq 100); do
    [[ -f "$saves/CoreFile.txt" ]] && break
    xdotool mousemove 960 540 click 1
    sleep 0.2
  done
  sleep 1
  case $mode in
    hang-up) kill -HUP "$game_pid" ;;
    "window destroyed") xdotool windowclose "$window" ;;
    "connection killed") xdotool windowkill "$window" ;;
    "display ended")
      kill "$xvfb_pid"
      wait "$xvfb_pid" 2>/dev/null
      xvfb_pid=""
      ;;
  esac
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "the game did not end"
    kill -9 "$game_pid"
  fi
  wait "$game_pid"
  status=$?
  game_pid=""
  saved_time=$(value "$saves/CoreFile.txt" 2)
  [[ $status -eq 0 && $saved_time -gt 0 ]] ||
    fail "the game exited $status and saved frame ${saved_time:-nothing}: $(head -c 300 "$work/err")"
  [[ $mode == hang-up ]] || grep -q "display" "$work/err" || fail "nothing on the error stream says the display went"
  echo "$mode: exit $status, the final save at frame $saved_time"
done
[[ $failures -eq 0 ]]
