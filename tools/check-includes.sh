#!/usr/bin/env bash
# Fails when a source file includes by a relative path ("../"): such an include reaches another
# layer's folder without its CMake library, so the layer order would no longer stop it.
# Usage: check-includes.sh [root]; checks src/ tests/ bench/ fuzz/ under root (default: the repo).
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
dirs=()
for d in src tests bench fuzz; do [[ -d "$root/$d" ]] && dirs+=("$root/$d"); done
((${#dirs[@]})) || exit 0
if found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' \
  "${dirs[@]}"); then
  echo "Includes by a relative path; name the header from src/ (\"game/mouth/Diente.h\"):"
  echo "$found"
  exit 1
fi
