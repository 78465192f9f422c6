#!/usr/bin/env bash
# Fails when a source file includes by a relative path ("../"): such an include reaches another
# layer's folder without its CMake library, so the layer order would no longer stop it. Inside the
# game, where one library holds every room, it also fails when a room includes one above it: the
# tools never include the session, and the mouth neither the session nor the tools.
# Usage: check-includes.sh [root]; checks src/ tests/ bench/ fuzz/ under root (default: the repo).
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
status=0

# refuse FOLDER PATTERN MESSAGE: the includes under FOLDER (if present) that match PATTERN.
refuse() {
  local found
  [[ -d "$1" ]] || return 0
  if found=$(grep -rnE --include='*.h' --include='*.cpp' "$include$2" "$1"); then
    echo "$3"
    echo "$found"
    status=1
  fi
}

dirs=()
for d in src tests bench fuzz; do [[ -d "$root/$d" ]] && dirs+=("$root/$d"); done
for d in "${dirs[@]}"; do
  refuse "$d" '[^">]*\.\./' "Includes by a relative path; name the header from src/ (\"game/mouth/Diente.h\"):"
done
refuse "$root/src/game/tools" 'game/session/' \
  "The tools include the session; reach it through game/tools/StageSession.h:"
refuse "$root/src/game/mouth" 'game/(session|tools)/' \
  "The mouth includes the session or the tools; it knows tools only as game/mouth/ToothTool.h:"
exit $status
