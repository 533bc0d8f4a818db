#!/usr/bin/python3
"""Serves a folder on 127.0.0.1 as a release server for the updater tests.

Prints the port on the first line, then serves until stdin closes. Files come from the folder
given as the only argument; any path under /hang/ sends its headers and a few bytes, then
nothing more, like a server that hangs mid-transfer.
"""
import functools
import http.server
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/hang/"):
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"#!/bin/sh\n")
            self.wfile.flush()
            time.sleep(30)
            return
        super().do_GET()

    def log_message(self, *args):
        pass


def main():
    handler = functools.partial(Handler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()


if __name__ == "__main__":
    main()
