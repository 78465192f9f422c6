#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; `setup.sh fuzz` adds the
# compiler the fuzz targets need, `setup.sh clang` clang with libc++. Idempotent: does nothing when everything is there already.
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
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
