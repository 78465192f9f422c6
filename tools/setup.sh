#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; `setup.sh fuzz` adds the
# compiler the fuzz targets need. Idempotent: does nothing when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config clang-format git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libcurl4-openssl-dev nlohmann-json3-dev zlib1g-dev
  fonts-dejavu-core
)
if [ "${1:-}" = fuzz ]; then packages+=(clang libclang-rt-dev); fi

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
