#!/usr/bin/env python3
"""A server without the vendor's key, for the direct road's attack tests: it relays everything to
the vendor server simulator (so the update answer stays signed by the vendor) and controls the
rest, as a hostile mirror or a man in the middle with a certificate would.

    keyless_server.py UPSTREAM ADDRESS_FILE REQUEST_LOG MODE [ARGUMENT]

It listens on a free loopback port, writes its base URL to ADDRESS_FILE, and logs each request
line and its headers (as Python writes them, control characters visible) to REQUEST_LOG.
The update answers name the package on this server; MODE says what it does to the package:

    relay            the package is the vendor's, served from here
    rename NAME      the update answer names the package NAME on this server (percent-encoded
                     as given); the bytes are the vendor's
    busy TEXT        the package is answered 503 with "Retry-After: TEXT" (escapes allowed: the
                     text is decoded as Python's unicode_escape)
    etag TEXT        the package is the vendor's, with "ETag: TEXT" (decoded likewise), cut off
                     after half of it the first time
    trickle N        the package is the vendor's, sent at N bytes a second
"""
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.request

upstream, address_file, request_log, mode = sys.argv[1:5]
argument = sys.argv[5] if len(sys.argv) > 5 else ""
decoded = argument.encode().decode("unicode_escape")
log_lock = threading.Lock()
cut_once = [True]


def fetch(path, method="GET", body=None, headers=None):
    request = urllib.request.Request(upstream + path, data=body, method=method,
                                     headers=headers or {})
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            return answer.status, answer.read(), dict(answer.headers)
    except urllib.error.HTTPError as error:
        return error.code, error.read(), dict(error.headers)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        with log_lock, open(request_log, "a") as log:
            log.write(repr(self.requestline) + "\n")
            for name, value in self.headers.items():
                log.write("  " + repr(name + ": " + value) + "\n")

    def send_raw(self, status, body, headers):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def package(self):
        status, body, _ = fetch("/packages/package.zip")
        if mode == "busy":
            return self.send_raw(503, b"busy", [("Retry-After", decoded)])
        if mode == "etag":
            headers = [("ETag", decoded), ("Accept-Ranges", "bytes")]
            if cut_once[0]:
                cut_once[0] = False
                self.send_response(200)
                for name, value in headers:
                    self.send_header(name, value)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[: len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                return
            return self.send_raw(200, body, headers)
        if mode == "trickle":
            rate = int(argument)
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.send_header("ETag", '"vendor-package"')
            self.end_headers()
            for start in range(0, len(body), rate // 10):
                self.wfile.write(body[start:start + rate // 10])
                self.wfile.flush()
                time.sleep(0.1)
            return
        return self.send_raw(status, body, [("ETag", '"vendor-package"')])

    def relay(self, method):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() in ("content-type", "content-encoding")}
        status, answer, _ = fetch(self.path, method, body, headers)
        if self.path.startswith("/api/"):
            # The package is fetched from here, under the name this server chooses.
            base = "http://%s:%d" % self.server.server_address
            name = argument if mode == "rename" else "package.zip"
            answer = answer.replace(upstream.encode() + b"/packages/package.zip",
                                    (base + "/packages/" + name).encode())
        self.send_raw(status, answer, [("Content-Type", "application/json")])

    def do_GET(self):
        self.record()
        if self.path.startswith("/packages/") and not self.path.endswith(".dmg"):
            return self.package()
        return self.relay("GET")

    def do_POST(self):
        self.record()
        return self.relay("POST")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(("127.0.0.1", 0), Handler)
with open(address_file + ".tmp", "w") as out:
    out.write("http://127.0.0.1:%d\n" % server.server_address[1])
os.rename(address_file + ".tmp", address_file)
server.serve_forever()
