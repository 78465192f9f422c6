#!/usr/bin/env bash
# Measures the browser build (after make web): download size, time to the first menu frame
# against an empty SDL page built the same way (tools/web/empty.cpp), frame times of an autoplayed treatment, memory.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=/usr/share/nodejs
prefix=build/web-deps/prefix
mkdir -p build/web-empty
em++ -O3 -fexceptions -mtail-call -sMINIFY_HTML=0 -I$prefix/include/SDL2 tools/web/empty.cpp \
  $prefix/lib/libSDL2.a --shell-file src/platform/web/shell.html --pre-js src/platform/web/pre.js \
  -lidbfs.js -o build/web-empty/dentist.html

echo "download (bytes): file, as served, gzip -9, brotli -q 11"
for f in dentist.wasm dentist.data dentist.js; do
  printf '%s %s %s %s\n' "$f" "$(stat -c %s build/web/$f)" "$(gzip -9c build/web/$f | wc -c)" \
    "$(brotli -q 11 -c build/web/$f | wc -c)"
done

# The game and the empty page each from a server of their own.
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
serve() {
  python3 tools/web/serve.py --port 0 "$1" > "$1.url" &
  servers+=($!)
  for _ in $(seq 50); do [ -s "$1.url" ] && break; sleep 0.1; done
}
serve build/web
serve build/web-empty
CHROMIUM=$(command -v chromium) node tests/web/measure.mjs "$(head -1 build/web.url)" \
  "$(head -1 build/web-empty.url)"
