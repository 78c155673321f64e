# Builds the libraries of the browser version from Debian's source packages, once per version: SDL2,
# FreeType, SDL2_ttf and zlib, for WebAssembly with emscripten, static. Sourced by tools/web.sh.
#
# The sources come through a private apt folder whose source entries are the machine's own package
# entries turned into deb-src ones, so nothing of the system's apt setup changes. Each library is
# installed into $web_cache/NAME-VERSION (outside the clone), which later builds reuse.

web_libraries_script=$(realpath "${BASH_SOURCE[0]}")
web_cache=${TARROWMARK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarrowmark-web}

# The version apt would install of a binary package, the key of its cached build.
debian_version() {
  apt-cache policy "$1" | awk '/Candidate:/ { print $2 }'
}

private_apt_ready=""
private_apt_options() {
  local apt_dir=$web_cache/apt
  printf '%s\n' -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" \
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Dir::Etc::Preferences=/dev/null" \
    -o "Dir::Etc::PreferencesParts=$apt_dir/preferences.d" -o "APT::Sandbox::User=root"
}

# apt-get (or, with "cache" first, apt-cache) on the private source entries, made on first use.
private_apt() {
  local apt_dir=$web_cache/apt tool=apt-get options
  mapfile -t options < <(private_apt_options)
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
  [[ $1 == cache ]] && { tool=apt-cache; shift; }
  "$tool" "${options[@]}" "$@"
}

# Unpacks the Debian source of binary package $1 at version $2 into the current folder; prints its folder.
# When the archive no longer serves that revision's source (an update's, say), the newest source of the
# same package that it does serve.
debian_source() {
  local package=$1 version=$2
  if ! private_apt -qq source --download-only "$package=$version" >/dev/null 2>&1; then
    local source_name v
    source_name=$(apt-cache show "$package=$version" | awk '/^Source:/ { print $2; exit }')
    for v in $(private_apt cache showsrc "${source_name:-$package}" | awk '/^Version:/ { print $2 }'); do
      rm -f ./*.dsc
      private_apt -qq source --download-only "${source_name:-$package}=$v" >/dev/null 2>&1 && break
    done
  fi
  local dsc
  dsc=$(ls -t ./*.dsc | head -1)
  dpkg-source -x "$dsc" >/dev/null
  find . -mindepth 1 -maxdepth 1 -type d | head -1
}

# build_web_library NAME DEBIAN_PACKAGE BUILD_FUNCTION [OPTIONS...]: prints the install folder, building
# it first when the cache lacks it. BUILD_FUNCTION SOURCE_DIR PREFIX OPTIONS... builds and installs.
build_web_library() {
  local name=$1 package=$2 build=$3
  shift 3
  local version
  version=$(debian_version "$package")
  [[ -n $version && $version != "(none)" ]] || { echo "no Debian package $package here" >&2; return 1; }
  # The key holds the recipe too, so that a changed recipe builds anew.
  local recipe
  recipe=$( (declare -f "$build"; echo "$@") | sha256sum | cut -c1-8)
  local prefix=$web_cache/$name-$version-emscripten-$(emcc -dumpversion)-$recipe
  if [[ ! -f $prefix/.built ]]; then
    echo "Building $name $version for WebAssembly from Debian's source (cached in $prefix)" >&2
    local work
    work=$(mktemp -d)
    (
      cd "$work"
      source_dir=$(debian_source "$package" "$version")
      rm -rf "$prefix"
      # A shell of its own, so that the first failing command stops the build.
      bash -euo pipefail -c 'source "$0"; "$@"' "$web_libraries_script" "$build" "$source_dir" "$prefix" "$@" \
        >build.log 2>&1 || { tail -30 build.log >&2; exit 1; }
      touch "$prefix/.built"
    ) || { rm -rf "$work"; return 1; }
    rm -rf "$work"
  fi
  echo "$prefix"
}

with_cmake() {
  local source_dir=$1 prefix=$2
  shift 2
  emcmake cmake -S "$source_dir" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build build -j "$(nproc)"
  cmake --install build
}

# SDL2 as emscripten's own port builds it: its emscripten configuration header and the sources of the
# backends that header names, without the configure step, whose hundreds of probes each start the
# compiler and take minutes.
sdl2_without_configure() {
  local source_dir prefix=$2
  source_dir=$(realpath "$1")
  local dirs=(atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file filesystem/emscripten
    haptic haptic/dummy joystick joystick/emscripten joystick/virtual loadso/dlopen locale locale/emscripten
    main/dummy misc misc/emscripten power power/emscripten render render/opengles2 render/software sensor
    sensor/dummy stdlib thread thread/generic timer timer/unix video video/dummy video/emscripten
    video/yuv2rgb)
  local d sources=("$source_dir/src"/*.c)
  for d in "${dirs[@]}"; do
    [[ -d $source_dir/src/$d ]] && sources+=("$source_dir/src/$d"/*.c)
  done
  mkdir -p objects
  printf '%s\n' "${sources[@]#"$source_dir/src/"}" | xargs -P "$(nproc)" -I{} sh -c \
    'emcc -c "$2/src/$1" -o "objects/$(echo "$1" | tr / _).o" -I"$2/include" -O2 -w' _ {} "$source_dir"
  mkdir -p "$prefix/lib" "$prefix/include/SDL2"
  emar rcs "$prefix/lib/libSDL2.a" objects/*.o
  cp "$source_dir"/include/*.h "$prefix/include/SDL2/"
}

# SDL2_ttf is one source file: built against the SDL2 and FreeType above ($3 and $4).
sdl2_ttf_from_its_file() {
  local source_dir=$1 prefix=$2 sdl2=$3 freetype=$4
  mkdir -p "$prefix/lib" "$prefix/include/SDL2"
  emcc -c "$source_dir/SDL_ttf.c" -o SDL_ttf.o -I"$sdl2/include/SDL2" -I"$freetype/include/freetype2" -O2 -w
  emar rcs "$prefix/lib/libSDL2_ttf.a" SDL_ttf.o
  cp "$source_dir/SDL_ttf.h" "$prefix/include/SDL2/"
}

# zlib's library sources, compiled as they are: its configure step is a probe of the compiler only.
zlib_from_its_files() {
  local source_dir=$1 prefix=$2 f
  mkdir -p "$prefix/lib" "$prefix/include"
  for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil; do
    emcc -c "$source_dir/$f.c" -o "$f.o" -O2 -w
  done
  emar rcs "$prefix/lib/libz.a" ./*.o
  cp "$source_dir/zlib.h" "$source_dir/zconf.h" "$prefix/include/"
}

# Sets web_prefixes to the install folders of every library, building those missing.
build_web_libraries() {
  local zlib freetype sdl2 sdl2_ttf
  zlib=$(build_web_library zlib zlib1g-dev zlib_from_its_files)
  # FreeType on the zlib above: its own copy of zlib would clash with it.
  freetype=$(build_web_library freetype libfreetype-dev with_cmake -DFT_REQUIRE_ZLIB=ON -DCMAKE_FIND_ROOT_PATH="$zlib" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON)
  sdl2=$(build_web_library sdl2 libsdl2-dev sdl2_without_configure)
  sdl2_ttf=$(build_web_library sdl2_ttf libsdl2-ttf-dev sdl2_ttf_from_its_file "$sdl2" "$freetype")
  web_prefixes="$zlib;$freetype;$sdl2;$sdl2_ttf"
}
