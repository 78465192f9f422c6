#!/usr/bin/env python3
"""Serves the browser build on this machine.

    python3 tools/web/serve.py [--port PORT] [--no-isolation] [DIR]   (default 8032, build/web)

Only DIR is served, only on 127.0.0.1, only GET and HEAD, no folder listings. Every answer
carries the headers that make the page cross-origin isolated (where a build with threads could
use them; the single-threaded game runs the same without them, --no-isolation), and the page and
its files are never cached, so a rebuild shows at the next reload. With --port 0 the system picks
a free port; the first line printed is the page's address either way.
"""
import argparse
import functools
import http.server
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".json": "application/json",
    }
    isolation = True

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404)
        return None

    def log_message(self, format, *args):
        pass  # the test reads the page's console, not the server's


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8032)
    parser.add_argument("--no-isolation", action="store_true")
    parser.add_argument("dir", nargs="?", default=os.path.join(HERE, "..", "..", "build", "web"))
    options = parser.parse_args()
    folder = os.path.realpath(options.dir)
    if not os.path.isfile(os.path.join(folder, "dentist.html")):
        sys.exit(f"serve.py: no dentist.html in {folder}: run make web first")
    Handler.isolation = not options.no_isolation
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_port}/dentist.html", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
