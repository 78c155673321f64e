# The Debian packages the build, the tests and the game need, and the step that installs those missing.
# Sourced by tools/test.sh and tools/run.sh; add a package here and both scripts pick it up.

packages=(
  cmake ninja-build g++ clang pkg-config
  libclang-rt-dev  # libFuzzer: clang only recommends it
  clang-format
  libgtest-dev libbenchmark-dev
  libcairo2-dev libsdl2-dev libsdl2-ttf-dev libopenal-dev
  zlib1g-dev                        # the window keeps the art compressed until it is drawn
  fonts-dejavu-core                 # the window's text
  xvfb xdotool imagemagick          # the game played in a real window under Xvfb
  openbox x11-utils                 # a window manager that frames the window, and xwininfo to see where
  dpkg-dev                          # the Debian package: dpkg-shlibdeps finds its library dependencies
  desktop-file-utils appstream      # validating the desktop entry and the AppStream metadata it installs
  lintian                           # the package checked as Debian checks its own
)

# The browser version (tools/web.sh) and its test in a real browser: emscripten's compilers, the source
# packages' tools for building SDL2, SDL2_ttf and FreeType from Debian's sources, and headless Chromium.
web_packages=(
  emscripten dpkg-dev xz-utils python3
  chromium
)

# Installs with apt-get only what dpkg does not report as installed, so a ready machine needs no network.
# Without arguments it installs the list above; with them, the packages named.
install_missing_packages() {
  local wanted=("$@") missing=() p
  [[ ${#wanted[@]} -eq 0 ]] && wanted=("${packages[@]}")
  for p in "${wanted[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages and no sudo to install them as $(id -un): ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
