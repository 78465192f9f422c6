#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; `setup.sh fuzz` adds the
# compiler the fuzz targets need, `setup.sh clang` clang with libc++, `setup.sh web` the browser
# build's toolchain, the sources of the libraries it builds (fetched into build/web-deps/src/) and
# the browser its test drives. Idempotent: does nothing when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config clang-format git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libcurl4-openssl-dev nlohmann-json3-dev libfast-float-dev zlib1g-dev
  fonts-dejavu-core
)
case "${1:-}" in
  fuzz) packages+=(clang libclang-rt-dev) ;;
  # clang with libc++, the compiler and library of the phones' NDK; googletest's sources, built
  # against libc++ in the build tree.
  clang) packages+=(clang libc++-dev libc++abi-dev googletest) ;;
  web) packages+=(emscripten dpkg-dev chromium brotli) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = web ] || exit 0
cd "$(dirname "$0")/.."

# The browser build compiles these source packages with emscripten; apt-get source needs a
# deb-src line, which a stock machine lacks.
sources=(libsdl2 libsdl2-image libsdl2-ttf freetype harfbuzz libpng1.6 zlib libogg libvorbis)
src_dir=build/web-deps/src
src_list=/etc/apt/sources.list.d/dentist-deb-src.sources
fetch=()
for s in "${sources[@]}"; do
  [ -f "$src_dir/$s.done" ] || fetch+=("$s")
done
if [ ${#fetch[@]} -gt 0 ]; then
  if [ ! -f "$src_list" ] && ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list*; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list
    fi | $sudo tee "$src_list" > /dev/null
    $sudo apt-get update -q
  fi
  mkdir -p "$src_dir"
  for s in "${fetch[@]}"; do
    (cd "$src_dir" && apt-get source -q --download-only "$s" > /dev/null && touch "$s.done")
  done
fi
# The test's browser driver, at the version its lock names.
if [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund)
fi
