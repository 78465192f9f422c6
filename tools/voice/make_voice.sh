#!/usr/bin/env bash
# Speaks the voice prompts of the text table in every language with espeak-ng and writes them
# as Ogg Vorbis to assets/audio/LocalizedAudios/<Language>/<key>.ogg, where the game finds them.
# The clips are committed: the game's build never needs the synthesizer. The prompts' words are
# the table's rows of the same keys, so a changed text is one edit and a re-run away.
#   tools/voice/make_voice.sh [KEY...]     (all prompts when none is given)
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
table="$root/assets/text/Texts.csv"
out="$root/assets/audio/LocalizedAudios"
build="$root/build/voice"
keys=("$@")
[ ${#keys[@]} -eq 0 ] && keys=(menu/greeting stage/candies stage/pull stage/brush stage/pieces
                              stage/drill stage/fill stage/well_done stage/scrape stage/new_tooth
                              stage/drain)

# espeak-ng voice for each language column; +f3 is a warm female variant.
declare -A voices=(
  [English]=en-us [Spanish]=es-419 [French]=fr-fr [Italian]=it
  [Portuguese]=pt-br [German]=de [Russian]=ru [Indonesian]=id
)
speed=140
pitch=55

if ! command -v espeak-ng >/dev/null; then
  echo "make_voice: espeak-ng is missing; installing it with apt-get (a tool of this script only)"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends espeak-ng
fi

cmake -S "$root/tools/voice" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# key <TAB> language <TAB> text, for the keys asked and the languages that have a voice.
python3 - "$table" "${keys[@]}" >"$tmp/lines" <<'PY'
import csv, sys
table, keys = sys.argv[1], sys.argv[2:]
with open(table, encoding="utf-8", newline="") as f:
    rows = list(csv.reader(f))
languages = rows[0][1:]
found = {row[0]: row[1:] for row in rows[1:] if row}
for key in keys:
    if key not in found:
        sys.exit(f"make_voice: no row '{key}' in {table}")
    for language, text in zip(languages, found[key]):
        print(f"{key}\t{language}\t{text}")
PY

failed=0
while IFS=$'\t' read -r key language text; do
  voice="${voices[$language]:-}"
  if [ -z "$voice" ]; then
    echo "make_voice: no espeak-ng voice chosen for $language; skipping $key"
    continue
  fi
  mkdir -p "$out/$language/$(dirname "$key")"
  target="$out/$language/$key.ogg"
  # Typographic spaces would be read out oddly by some voices.
  spoken="${text//$'\u00a0'/ }"
  espeak-ng -v "$voice+f3" -s "$speed" -p "$pitch" -w "$tmp/voice.wav" -- "$spoken"
  printf '%-11s %-16s ' "$language" "$key"
  "$build/voiceenc" "$tmp/voice.wav" "$target" || failed=1
done <"$tmp/lines"
exit $failed
