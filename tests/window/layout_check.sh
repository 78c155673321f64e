# Sourced by the window tests: measure WHEN SCALE AREA waits until the layout report "$report" (the game's
# --layout-report) shows a frame laid out at UI scale SCALE with the touch area AREA, then fails (through
# the test's fail) unless every text is at least 12 pixels and every touch area 44 by 44.
measure() {
  local when=$1 scale=$2 area=$3
  for _ in $(seq 100); do
    sleep 0.2
    [ -s "$report" ] || continue
    python3 - "$report" "$scale" "$area" "$when" <<'PY' && return 0
import json, sys
file, scale, area, when = sys.argv[1:]
r = json.load(open(file))
if abs(r["ui_scale"] - float(scale)) > 0.01 or area not in [t["name"] for t in r["touch"]]:
    sys.exit(1)
small = [(t["size"], t["text"]) for t in r["texts"] if t["size"] < 12]
thin = [(t["name"], t["w"], t["h"]) for t in r["touch"] if t["w"] < 44 or t["h"] < 44]
if small or thin:
    print("%s: texts below 12 px %s, touch areas below 44x44 %s" % (when, small, thin)); sys.exit(2)
print("ok %s: least text %.1f px, least touch %.1fx%.1f px" % (when, min(t["size"] for t in r["texts"]),
      min(t["w"] for t in r["touch"]), min(t["h"] for t in r["touch"])))
PY
    [ $? = 2 ] && fail "$when"
  done
  fail "no report of a frame at UI scale $scale with the $area ($when)"
}
