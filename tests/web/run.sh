#!/usr/bin/env bash
# make test-web: serves build/web on 127.0.0.1 and plays the page in headless Chromium with touch
# (play.mjs). Screenshots and the page's console go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build/web-test
rm -rf "$out" && mkdir -p "$out"
python3 tools/web/serve.py --port 0 build/web > "$out/server.txt" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -s "$out/server.txt" ] && break
  sleep 0.1
done
url=$(head -1 "$out/server.txt")
[ -n "$url" ] || { echo "test-web: the server did not start"; exit 1; }
CHROMIUM=$(command -v chromium) node tests/web/play.mjs "$url" "$out" "${@}"
