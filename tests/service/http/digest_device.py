#!/usr/bin/env python3
"""A small HTTP device on a loopback address for the relay tests: HTTP Digest authentication
(MD5, qop=auth) on /digest, and plain routes that echo, redirect, answer late or answer large.

Usage: digest_device.py ADDRESS PORT USER PASSWORD
Prints "ready" once it listens; every request is noted on standard output as one JSON line.
"""
import hashlib
import json
import os
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ADDRESS, PORT, USER, PASSWORD = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
REALM = "device"
NONCE = os.urandom(8).hex()


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def parse_digest(value):
    fields = {}
    for part in value[len("Digest "):].split(","):
        if "=" in part:
            key, _, item = part.strip().partition("=")
            fields[key] = item.strip('"')
    return fields


class Device(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def note(self, body):
        print(json.dumps({"method": self.command, "path": self.path,
                          "authorization": self.headers.get("Authorization", ""),
                          "cookie": self.headers.get("Cookie", ""),
                          "headers": sorted(k for k in self.headers.keys()),
                          "body": body.hex()}), flush=True)

    def answer(self, status, body, headers=()):
        self.send_response(status)
        for key, value in headers:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def authorized(self):
        value = self.headers.get("Authorization", "")
        if not value.startswith("Digest "):
            return False
        fields = parse_digest(value)
        if fields.get("username") != USER or fields.get("nonce") != NONCE:
            return False
        ha1 = md5("%s:%s:%s" % (USER, REALM, PASSWORD))
        ha2 = md5("%s:%s" % (self.command, fields.get("uri", "")))
        expected = md5(":".join([ha1, NONCE, fields.get("nc", ""), fields.get("cnonce", ""),
                                 fields.get("qop", ""), ha2]))
        return fields.get("response") == expected

    def handle_any(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(length) if length else b""
        self.note(body)
        path = self.path.split("?")[0]
        if path == "/digest":
            if not self.authorized():
                self.answer(401, b"unauthorized", [("WWW-Authenticate",
                            'Digest realm="%s", qop="auth", nonce="%s", algorithm=MD5' % (REALM, NONCE))])
                return
            self.answer(200, ("hello " + USER).encode(), [("Content-Type", "text/plain"), ("X-Device", "one"),
                                                         ("X-Device", "two")])
        elif path == "/echo":
            self.answer(200, body, [("Content-Type", "application/octet-stream"),
                                    ("Set-Cookie", "session=abc; Path=/")])
        elif path == "/redirect":
            self.answer(302, b"moved", [("Location", "/echo")])
        elif path == "/slow":
            time.sleep(4)
            self.answer(200, b"late")
        elif path == "/big":
            self.answer(200, b"x" * (5 * 1024 * 1024))
        else:
            self.answer(404, b"no such page")

    do_GET = do_POST = do_PUT = do_DELETE = handle_any


server = ThreadingHTTPServer((ADDRESS, PORT), Device)
server.daemon_threads = True
print("ready", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
