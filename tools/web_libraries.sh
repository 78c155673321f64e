# Builds the libraries of the browser version from Debian's source packages, once per version: SDL2,
# FreeType and SDL2_ttf, for WebAssembly with emscripten, static. Sourced by tools/web.sh.
#
# The sources come through a private apt folder whose source entries are the machine's own package
# entries turned into deb-src ones, so nothing of the system's apt setup changes. Each library is
# installed into $web_cache/NAME-VERSION (outside the clone), which later builds reuse.

web_cache=${TARROWMARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarrowmark-web}

# The version apt would install of a binary package, the key of its cached build.
debian_version() {
  apt-cache policy "$1" | awk '/Candidate:/ { print $2 }'
}

private_apt_ready=""
private_apt() {
  local apt_dir=$web_cache/apt
  local options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Dir::Etc::Preferences=/dev/null"
    -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d" -o "APT::Sandbox::User=root")
  if [[ -z $private_apt_ready ]]; then
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/preferences.d" "$apt_dir/lists/partial" \
      "$apt_dir/cache/archives/partial"
    # One-line entries and deb822 files alike: each package entry becomes its source entry.
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list" 2>/dev/null || true
    local f
    for f in /etc/apt/sources.list.d/*.list; do
      [[ -e $f ]] && sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -e $f ]] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    apt-get "${options[@]}" -qq update
    private_apt_ready=1
  fi
  apt-get "${options[@]}" "$@"
}

# Unpacks the Debian source of binary package $1 at version $2 into the current folder; prints its folder.
debian_source() {
  private_apt -qq source --download-only "$1=$2" >/dev/null
  local dsc
  dsc=$(ls -t ./*.dsc | head -1)
  dpkg-source -x "$dsc" >/dev/null
  find . -mindepth 1 -maxdepth 1 -type d | head -1
}

# build_web_library NAME DEBIAN_PACKAGE CMAKE_OPTIONS...: prints the install folder, building it first
# when the cache lacks it.
build_web_library() {
  local name=$1 package=$2
  shift 2
  local version
  version=$(debian_version "$package")
  [[ -n $version && $version != "(none)" ]] || { echo "no Debian package $package here" >&2; return 1; }
  local prefix=$web_cache/$name-$version-emscripten-$(emcc -dumpversion)
  if [[ ! -f $prefix/.built ]]; then
    echo "Building $name $version for WebAssembly from Debian's source (cached in $prefix)" >&2
    local work
    work=$(mktemp -d)
    (
      cd "$work"
      source_dir=$(debian_source "$package" "$version")
      rm -rf "$prefix"
      emcmake cmake -S "$source_dir" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >build.log 2>&1 || { tail -30 build.log >&2; exit 1; }
      cmake --build build -j "$(nproc)" >>build.log 2>&1 || { tail -30 build.log >&2; exit 1; }
      cmake --install build >>build.log 2>&1
      touch "$prefix/.built"
    ) || { rm -rf "$work"; return 1; }
    rm -rf "$work"
  fi
  echo "$prefix"
}

# Sets web_prefixes to the install folders of every library, building those missing.
build_web_libraries() {
  local freetype sdl2 sdl2_ttf
  freetype=$(build_web_library freetype libfreetype-dev -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
  sdl2=$(build_web_library sdl2 libsdl2-dev -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF)
  sdl2_ttf=$(build_web_library sdl2_ttf libsdl2-ttf-dev -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DCMAKE_PREFIX_PATH="$sdl2;$freetype" -DCMAKE_FIND_ROOT_PATH="$sdl2;$freetype")
  web_prefixes="$freetype;$sdl2;$sdl2_ttf"
}
