# Sourced by the scripts that play the game in a real window under Xvfb: starting the server on a free
# display, and clicking a point of the 1920 by 1080 picture in a window of geometry X, Y, WIDTH, HEIGHT
# (as `xdotool getwindowgeometry --shell` sets them).

# Starts Xvfb in the folder $1 with a screen of $2 pixels (1920x1080 unless given), on a display it picks
# itself; sets xvfb_pid and DISPLAY. Returns 1, having said why, when the server did not start.
start_xvfb() {
  local work=$1 size=${2:-1920x1080} _
  rm -f "$work/display"
  Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start"
    cat "$work/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Where a point of the picture, letterboxed into the window, is on the screen.
to_screen() {
  awk -v x="$1" -v y="$2" -v W="$WIDTH" -v H="$HEIGHT" -v X="$X" -v Y="$Y" 'BEGIN {
    s = W / 1920; if (H / 1080 < s) s = H / 1080
    printf "%d %d\n", X + (W - 1920 * s) / 2 + x * s, Y + (H - 1080 * s) / 2 + y * s }'
}

click() {
  local sx sy
  read -r sx sy < <(to_screen "$1" "$2")
  # No --sync: it waits for a motion that never comes when the pointer is already there.
  xdotool mousemove "$sx" "$sy"
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# Starts openbox on $DISPLAY with a configuration of its own in the folder $1, so that the machine's does not
# change what is seen; sets wm_pid. Returns 1, having said so, when it did not start.
start_openbox() {
  local work=$1 _
  mkdir -p "$work/config/openbox"
  printf '<openbox_config xmlns="http://openbox.org/3.4/rc"/>\n' >"$work/config/openbox/rc.xml"
  XDG_CONFIG_HOME="$work/config" openbox --config-file "$work/config/openbox/rc.xml" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  echo "openbox did not start"
  return 1
}

# Exits 77 (skipped), saying which, unless every tool named is installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# Stops the game ($game_pid), the window manager ($wm_pid) and the server ($xvfb_pid) where they were started.
stop_game_and_xvfb() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}

# Opens a script's session under Xvfb: a work folder ($work) and the server, with a screen of $1 pixels
# (1920x1080 unless given); exits 77 (skipped) when the server does not start. However the script ends,
# its own `on_close` runs first if it has one, then the game, window manager and server stop and the folder
# goes.
open_x_session() {
  work=$(mktemp -d)
  xvfb_pid=""
  wm_pid=""
  game_pid=""
  trap close_x_session EXIT
  trap 'exit 1' INT TERM HUP  # so that the clean-up runs when the script is stopped
  start_xvfb "$work" "${1:-1920x1080}" || { echo "skipped"; exit 77; }
}
close_x_session() {
  if declare -F on_close >/dev/null; then on_close; fi
  stop_game_and_xvfb
  rm -rf "$work"
}

# Waits up to $1 seconds (20 unless given) for the game's window and prints its id; nothing if none shows.
game_window() {
  timeout "${1:-20}" xdotool search --sync --onlyvisible --name '^Tarrowmark$' | head -n1
}

# Says what failed, then the game's output ($work/game.log), and exits 1.
fail_with_log() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
  exit 1
}

# The estate file lists ground 0's sites row by row (order = 4 * row + column): stat, ..., frame (6), real
# price (12), owner (17), type (18). Waits up to a minute for a finished building of the cheapest type that
# the starting cash of 300 can buy in the save folder $1, and prints its order (nothing when none rose).
affordable_site() {
  local site="" _
  for _ in $(seq 60); do
    if [ -f "$1/0Asset.txt" ]; then
      site=$(awk '$1 == 1 && $6 >= 18 && $12 <= 250 && $17 == 0 && $18 == 0 { print NR - 1; exit }' "$1/0Asset.txt")
      [ -n "$site" ] && break
    fi
    sleep 1
  done
  echo "$site"
}

# Waits up to 10 s for the game ($game_pid) to end and prints its exit status, or "running".
game_status() {
  local _
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo running
    return
  fi
  wait "$game_pid"
  echo $?
}
