#!/usr/bin/env bash
# Serves the built browser version on a free local port and plays it in headless Chromium
# (play_in_browser.js), with puppeteer-core from npm installed outside the clone on first use.
# Usage: play_in_browser.sh SITE_FOLDER OUT_FOLDER. The screenshots and figures.json go to OUT_FOLDER.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
site=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
source "$repo/tools/packages.sh"
install_missing_packages chromium
command -v npm >/dev/null 2>&1 || install_missing_packages npm

puppeteer_version=24.43.1
modules=${TARROWMARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarrowmark-web}/puppeteer-core-$puppeteer_version
if [[ ! -f $modules/.installed ]]; then
  echo "Installing puppeteer-core $puppeteer_version into $modules"
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-audit --no-fund --no-save "puppeteer-core@$puppeteer_version" >/dev/null
  touch "$modules/.installed"
fi

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [[ -n $server_pid ]]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
python3 "$repo/tools/web_serve.py" "$site" >"$work/server.log" 2>&1 &
server_pid=$!
address=""
for _ in $(seq 100); do
  address=$(grep -oE 'http://127\.0\.0\.1:[0-9]+/' "$work/server.log" || true)
  [[ -n $address ]] && break
  sleep 0.1
done
[[ -n $address ]] || { echo "FAIL: the local server did not start"; cat "$work/server.log"; exit 1; }
# A fresh browser profile every time, so that the first load downloads everything.
HOME=$work NODE_PATH="$modules/node_modules" node "$here/play_in_browser.js" "$address" "$site" "$out"
