#!/usr/bin/env python3
"""Serves a folder on this machine only, on a free port, and prints the address: tools/web_serve.py DIR [PORT].

WebAssembly needs its own type, and nothing is cached by the browser's HTTP cache, so a new build is seen at
once (the page's service worker keeps its own copy for playing offline)."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.gz': 'application/octet-stream'}

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                             functools.partial(Handler, directory=folder))
    print(f'Tarrowmark is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
