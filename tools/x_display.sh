# Sourced by the scripts that play the game in a real window under Xvfb: starting the server on a free
# display, and clicking a point of the 1920 by 1080 picture in a window of geometry X, Y, WIDTH, HEIGHT
# (as `xdotool getwindowgeometry --shell` sets them).

# Starts Xvfb at 1920x1080 in the folder $1, on a display it picks itself; sets xvfb_pid and DISPLAY.
# Returns 1, having said why, when the server did not start.
start_xvfb() {
  local work=$1 _
  Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp 9>"$work/display" 2>"$work/xvfb.log" &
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
