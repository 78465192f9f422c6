#!/usr/bin/env python3
"""Serves the studio's game icons on this machine, to try the promotion screens by hand.

    python3 tools/crosspromo/serve.py [PORT]      (default 8765)
    build/rel/dentist --remote-config http://127.0.0.1:PORT/remote_config.json

It hands out assets/crosspromo/ (make_icons.py draws it) and, as remote_config.json, the packaged remote
configuration with the catalogue's picture addresses pointed at itself. Plain http is fetched
from this machine only, so it listens on 127.0.0.1.
"""
import functools
import http.server
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PACKAGED = os.path.join(HERE, "..", "..", "assets", "config", "remote_config.json")
PACKAGED_PICTURES = "asset:crosspromo/"


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.split("?")[0] != "/remote_config.json":
            return super().do_GET()
        with open(PACKAGED, encoding="utf-8") as f:
            text = f.read().replace(PACKAGED_PICTURES, f"http://127.0.0.1:{self.server.server_port}/")
        body = json.dumps(json.loads(text), ensure_ascii=False).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8765
    handler = functools.partial(Handler, directory=os.path.join(HERE, "..", "..", "assets", "crosspromo"))
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving http://127.0.0.1:{port}/remote_config.json (Ctrl-C stops)")
        server.serve_forever()


if __name__ == "__main__":
    main()
