#!/usr/bin/env bash
# Builds the browser version into build-web/ and serves it on this machine, printing the address:
#   bash tools/web.sh               build, then serve build-web/site/ until stopped
#   bash tools/web.sh --build-only  build only
# The art is drawn by the native build (build/) into the art pack; the libraries are built from Debian's
# sources once and kept outside the clone (tools/web_libraries.sh).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$repo"
build_only=""
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: bash tools/web.sh [--build-only]" >&2; exit 2 ;;
esac

source tools/packages.sh
install_missing_packages "${packages[@]}" "${web_packages[@]}"
# Debian's emscripten runs its JavaScript tools with the system's Node, which may not look in Debian's
# module folder, where acorn is.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
source tools/web_libraries.sh
build_web_libraries

echo "Drawing the art (build/)"
cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target tarrowmark_art_pack tarrowmark
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
# The title's art, the art every ground shows and each other building's: their frames are compressed
# already, so the page loads them as they are.
build/tarrowmark_art_pack "$site/title.pack" "$site/sprites.pack" "$site"
# The manifest's screenshots, drawn by the game off screen: the title, and the first ground once the
# tutorial's five pages have been tapped through.
shots=$(mktemp -d)
mkdir -p "$site/screenshots"
build/tarrowmark --save-dir "$shots/title" --seed 7 --title --frames 60 --screenshot "$site/screenshots/title.png"
for f in 10 20 30 40 50; do printf '%d press 960 540\n%d release 960 540\n' "$f" "$((f + 1))"; done >"$shots/taps"
build/tarrowmark --save-dir "$shots/play" --seed 7 --input "$shots/taps" --frames 1500 \
  --screenshot "$site/screenshots/play.png" >/dev/null
rm -rf "$shots"

echo "Building the game for WebAssembly (build-web/)"
# Libraries of another version are other folders, which the CMake cache would not look for again.
if [[ ! -f build-web/wasm/libraries || $(cat build-web/wasm/libraries) != "$web_prefixes" ]]; then
  rm -rf build-web/wasm
fi
mkdir -p build-web/wasm
echo "$web_prefixes" >build-web/wasm/libraries
# TARROWMARK_WERROR=ON (tools/test.sh) makes a warning stop the build.
emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$web_prefixes" \
  ${TARROWMARK_WERROR:+-DTARROWMARK_WERROR=$TARROWMARK_WERROR} >/dev/null
cmake --build build-web/wasm -j "$(nproc)"

# The code and the fonts gzipped, which the page unpacks itself (any server will do); the fonts cut to the
# glyphs of the game's texts.
for file in tarrowmark.js tarrowmark.wasm; do
  gzip -9 -n -c "build-web/wasm/$file" >"$site/$file.gz"
done
for font in DejaVuSans DejaVuSans-Bold; do
  python3 tools/subset_font.py "/usr/share/fonts/truetype/dejavu/$font.ttf" "$site/$font.ttf"
  gzip -9 -n "$site/$font.ttf"
done
cp web/page/index.html web/page/manifest.webmanifest web/page/saves.js "$site/"
mkdir -p "$site/bench"
cp build-web/wasm/tarrowmark_render_bench.js build-web/wasm/tarrowmark_render_bench.wasm "$site/bench/"
# The page's bars know every file's size beforehand.
sizes=$(cd "$site" && for f in *.gz *.pack; do printf '"%s": %d, ' "$f" "$(stat -c %s "$f")"; done)
sed "s/^const kSizes = SIZES;/const kSizes = { ${sizes%, } };/" web/page/start.js >"$site/start.js"
# A new build is a new offline cache.
version=$(find "$site" -type f -not -path "$site/screenshots/*" -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-16)
sed "s/VERSION/$version/" web/page/sw.js >"$site/sw.js"
echo "Built $site ($(du -sh "$site" | cut -f1))"

[[ -n $build_only ]] && exit 0
exec python3 tools/web_serve.py "$site"
