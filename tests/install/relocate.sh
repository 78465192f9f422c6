#!/usr/bin/env bash
# `cmake --install` lays out a prefix that runs where it is put and still after it moves: the
# executable, its assets, the desktop entry, the icon and the metainfo with the one version.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" > /dev/null
for file in bin/dentist share/dentist/assets/text/Texts.csv \
  share/applications/com.quillomar.dentist.desktop \
  share/icons/hicolor/scalable/apps/com.quillomar.dentist.svg \
  share/metainfo/com.quillomar.dentist.metainfo.xml; do
  [ -e "$scratch/first/$file" ] || fail "the prefix has no $file"
done

mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
version=$("$prefix/bin/dentist" --version) || fail "--version failed"
grep -q "<release version=\"${version#dentist }\"" \
  "$prefix/share/metainfo/com.quillomar.dentist.metainfo.xml" ||
  fail "the metainfo does not name $version"

console=$(SDL_AUDIODRIVER=dummy "$prefix/bin/dentist" --headless --seconds 8 \
  --data-dir "$scratch/data" 2>&1) || fail "the moved copy failed: $console"
grep -q "^Scene loaded: CharacterSelection" <<< "$console" ||
  fail "the moved copy did not reach the menu: $console"
if grep -E "^(WARN|ERROR)" <<< "$console"; then fail "a default run is not quiet"; fi
echo "install check: the moved prefix runs quietly"
