#!/usr/bin/env python3
"""A small HTTP(S) file server for update tests, bound to 127.0.0.1.

Serves the files below --root by GET and HEAD, with byte ranges (RFC 9110: one range as
206 Partial Content, several as multipart/byteranges), and can misbehave on request.

Paths:
  /some/file          the file root/some/file
  /some/dir           root/some/dir/index.json when the path is a directory
  /some/name          root/some/name.json when only that exists
                      (so a GitHub-style API tree works: repos/O/R/releases/index.json,
                      repos/O/R/releases/latest.json, repos/O/R/releases/tags/TAG.json)
  /__stats            JSON counters: {"requests", "range_requests", "bytes_sent",
                      "connections", "open_connections", "max_open_connections"}
  /some/name?page=N   for N > 1: root/some/name.page-N.json (or index.page-N.json of a
                      directory), so paged release lists can be served; other query
                      parameters are ignored. In served .json files the text @BASE_URL@ is replaced by
  the server's own base URL (e.g. http://127.0.0.1:PORT), so release descriptions can
  point at files on this server.

Counters count body bytes of file responses only (not /__stats); "connections" counts the
connections that asked for anything but /__stats, "open_connections" those open now and
"max_open_connections" the most of them open at once. With --stats-file they
are also written to that file (atomically) after every response.

The chosen port (--port 0 picks a free one) is printed as one line on standard output and,
with --port-file, written to that file once the server accepts connections.
"""

import argparse
import json
import os
import random
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, unquote, urlsplit

CHUNK = 64 * 1024


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, help="directory to serve")
    parser.add_argument("--port", type=int, default=0, help="port to listen on; 0 picks a free one (default)")
    parser.add_argument("--port-file", help="write the chosen port to this file once listening")
    parser.add_argument("--stats-file", help="keep the counters in this JSON file")
    parser.add_argument("--tls-cert", help="serve HTTPS with this PEM certificate (chain)")
    parser.add_argument("--tls-key", help="PEM private key for --tls-cert")
    parser.add_argument("--ignore-range", action="store_true",
                        help="answer Range requests with the whole file (200)")
    parser.add_argument("--fault-only", metavar="SUFFIX", default="",
                        help="apply the faults below only to paths ending in SUFFIX (default: all files)")
    parser.add_argument("--corrupt-at", type=int, action="append", default=[], metavar="OFFSET",
                        help="flip the bits of the byte at this file offset whenever it is sent (repeatable)")
    parser.add_argument("--drop-after", type=int, metavar="N",
                        help="close the connection after N body bytes of a response (Content-Length stays full)")
    parser.add_argument("--stall-after", type=int, metavar="N",
                        help="after N body bytes of a response, send nothing more until the client goes away")
    parser.add_argument("--delay", type=float, default=0.0, metavar="SECONDS",
                        help="sleep this long before each 64 KiB piece of a body")
    parser.add_argument("--trickle", type=float, metavar="BYTES_PER_SECOND",
                        help="send bodies a few bytes at a time at about this rate")
    parser.add_argument("--multipart-fault", choices=["endless-headers", "endless-parts"],
                        help="answer requests for several ranges with a multipart body that never ends: "
                             "one part whose headers go on, or the requested parts repeated")
    parser.add_argument("--endless-control-file", choices=["header", "records"],
                        help="answer with a zsync control file that never ends: header lines without end, "
                             "or a header describing a huge file followed by block records without end")
    parser.add_argument("--status", action="append", default=[], metavar="PATH=CODE",
                        help="answer PATH with this HTTP status and an empty body (repeatable)")
    parser.add_argument("--redirect", action="append", default=[], metavar="PATH=LOCATION",
                        help="answer PATH with 302 Found and this Location (repeatable)")
    parser.add_argument("--verbose", action="store_true", help="log requests on standard error")
    return parser.parse_args(argv)


class Stats:
    def __init__(self, path):
        self.lock = threading.Lock()
        self.path = path
        self.values = {"requests": 0, "range_requests": 0, "bytes_sent": 0, "connections": 0,
                       "open_connections": 0, "max_open_connections": 0}
        self.write()

    def connection_opened(self):
        with self.lock:
            self.values["connections"] += 1
            self.values["open_connections"] += 1
            self.values["max_open_connections"] = max(self.values["max_open_connections"],
                                                      self.values["open_connections"])

    def connection_closed(self):
        with self.lock:
            self.values["open_connections"] -= 1

    def add(self, key, amount=1):
        with self.lock:
            self.values[key] += amount

    def snapshot(self):
        with self.lock:
            return dict(self.values)

    def write(self):
        if not self.path:
            return
        with self.lock:
            text = json.dumps(self.values)
            temporary = self.path + ".tmp%d" % threading.get_ident()
            with open(temporary, "w") as f:
                f.write(text)
            os.replace(temporary, self.path)


def parse_ranges(header, size):
    """Byte ranges of a Range header as (first, last) pairs; None when not a bytes range
    header (ignored); [] when no range can be satisfied."""
    if not header.startswith("bytes="):
        return None
    ranges = []
    for part in header[len("bytes="):].split(","):
        part = part.strip()
        if "-" not in part:
            return None
        first, last = part.split("-", 1)
        try:
            if first == "":
                length = int(last)
                if length <= 0:
                    continue
                first, last = max(size - length, 0), size - 1
            else:
                first = int(first)
                last = size - 1 if last == "" else min(int(last), size - 1)
        except ValueError:
            return None
        if first > last or first >= size:
            continue
        ranges.append((first, last))
    return ranges


class Server(ThreadingHTTPServer):
    # Clients that open many connections at once (curl --parallel: 50) would otherwise see
    # SYNs dropped beyond socketserver's backlog of 5 and wait for their retransmission.
    request_queue_size = 128


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "update-test-server/1"
    # Headers and body go out in separate writes: with Nagle's algorithm the body would wait
    # for the client's delayed ACK (40 ms) on every reused connection.
    disable_nagle_algorithm = True

    def log_message(self, fmt, *args):
        if self.server.options.verbose:
            sys.stderr.write("update_server: " + (fmt % args) + "\n")

    def finish(self):
        try:
            super().finish()
        finally:
            if getattr(self, "counted", False):
                self.server.stats.connection_closed()

    def do_HEAD(self):
        self.handle_request(send_body=False)

    def do_GET(self):
        self.handle_request(send_body=True)

    # -- locating files -----------------------------------------------------------------

    def resolve(self, path, page=1):
        root = self.server.root
        candidate = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if candidate != root and not candidate.startswith(root + os.sep):
            return None
        suffix = ".json" if page <= 1 else ".page-%d.json" % page
        if os.path.isdir(candidate):
            candidate = os.path.join(candidate, "index" + suffix)
        elif page > 1 or (not os.path.exists(candidate) and os.path.isfile(candidate + ".json")):
            candidate += suffix
        return candidate if os.path.isfile(candidate) else None

    def handle_request(self, send_body):
        options = self.server.options
        path = unquote(urlsplit(self.path).path)
        if path == "/__stats":
            self.send_bytes(200, json.dumps(self.server.stats.snapshot()).encode(), "application/json", send_body)
            return
        self.server.stats.add("requests")
        if not getattr(self, "counted", False):
            self.counted = True
            self.server.stats.connection_opened()
        for entry in options.status:
            target, code = entry.rsplit("=", 1)
            if path == target:
                self.send_bytes(int(code), b"", "text/plain", send_body)
                return
        for entry in options.redirect:
            source, location = entry.split("=", 1)
            if path == source:
                self.send_response(302)
                self.send_header("Location", location)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
        if options.endless_control_file and path.endswith(options.fault_only):
            self.send_endless_control_file(options.endless_control_file)
            return
        query = parse_qs(urlsplit(self.path).query)
        try:
            page = int(query.get("page", ["1"])[0])
        except ValueError:
            page = 1
        filename = self.resolve(path, page)
        if filename is None:
            self.send_bytes(404, b"not found\n", "text/plain", send_body)
            return
        if filename.endswith(".json"):
            with open(filename, "rb") as f:
                data = f.read().replace(b"@BASE_URL@", self.server.base_url.encode())
            self.send_bytes(200, data, "application/json", send_body)
            return
        self.send_file(path, filename, send_body)

    # -- answers ------------------------------------------------------------------------

    def send_bytes(self, status, data, content_type, send_body):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if send_body:
            self.wfile.write(data)

    def send_file(self, path, filename, send_body):
        options = self.server.options
        faulty = path.endswith(options.fault_only)
        size = os.path.getsize(filename)
        header = self.headers.get("Range")
        ranges = None if (header is None or options.ignore_range) else parse_ranges(header, size)
        if ranges is not None:
            self.server.stats.add("range_requests")
        if ranges == []:
            self.send_response(416)
            self.send_header("Content-Range", "bytes */%d" % size)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return

        if faulty and options.multipart_fault and ranges and len(ranges) > 1:
            self.send_endless_multipart(filename, ranges, size, options.multipart_fault)
            return

        # The body as a list of pieces: bytes (multipart framing) or (first, last) of the file.
        pieces = []
        if ranges is None:
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            pieces.append((0, size - 1))
        elif len(ranges) == 1:
            first, last = ranges[0]
            self.send_response(206)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, size))
            pieces.append((first, last))
        else:
            boundary = "%032x" % random.getrandbits(128)
            self.send_response(206)
            self.send_header("Content-Type", "multipart/byteranges; boundary=" + boundary)
            for first, last in ranges:
                pieces.append(("\r\n--%s\r\nContent-Type: application/octet-stream\r\n"
                               "Content-Range: bytes %d-%d/%d\r\n\r\n" % (boundary, first, last, size)).encode())
                pieces.append((first, last))
            pieces.append(("\r\n--%s--\r\n" % boundary).encode())
        length = sum(len(p) if isinstance(p, bytes) else p[1] - p[0] + 1 for p in pieces)
        self.send_header("Accept-Ranges", "none" if options.ignore_range else "bytes")
        self.send_header("Content-Length", str(length))
        self.end_headers()
        if not send_body:
            return

        sent = 0
        with open(filename, "rb") as f:
            for piece in pieces:
                if isinstance(piece, bytes):
                    chunks = [(None, piece)]
                else:
                    chunks = self.file_chunks(f, piece, faulty)
                for _, data in chunks:
                    if faulty and options.trickle:
                        self.send_trickling(data, options.trickle)
                        sent += len(data)
                        continue
                    if faulty and options.delay:
                        time.sleep(options.delay)
                    if faulty and options.drop_after is not None and sent + len(data) > options.drop_after:
                        self.write_counted(data[:max(options.drop_after - sent, 0)])
                        self.close_connection = True
                        self.connection.shutdown(2)
                        return
                    if faulty and options.stall_after is not None and sent + len(data) > options.stall_after:
                        self.write_counted(data[:max(options.stall_after - sent, 0)])
                        self.wfile.flush()
                        self.stall()
                        return
                    self.write_counted(data)
                    sent += len(data)
        self.server.stats.write()

    def send_trickling(self, data, rate):
        """Sends data in pieces of a few bytes, at about rate bytes per second."""
        step = max(1, int(rate / 4))
        for start in range(0, len(data), step):
            self.write_counted(data[start:start + step])
            self.wfile.flush()
            time.sleep(step / rate)

    def send_endless_multipart(self, filename, ranges, size, fault):
        """A multipart/byteranges answer without end, until the client goes away."""
        boundary = "%032x" % random.getrandbits(128)
        self.send_response(206)
        self.send_header("Content-Type", "multipart/byteranges; boundary=" + boundary)
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        with open(filename, "rb") as f:
            try:
                if fault == "endless-headers":
                    self.write_counted(("--%s\r\nContent-Type: application/octet-stream\r\n" % boundary).encode())
                    while not self.server.stopping.is_set():
                        self.write_counted(b"X-Filler: " + b"x" * 100 + b"\r\n")
                else:
                    while not self.server.stopping.is_set():
                        for first, last in ranges:
                            f.seek(first)
                            self.write_counted(("\r\n--%s\r\nContent-Range: bytes %d-%d/%d\r\n\r\n"
                                                % (boundary, first, last, size)).encode())
                            self.write_counted(f.read(last - first + 1))
            except OSError:
                return

    def send_endless_control_file(self, kind):
        """A control file without end, until the client goes away."""
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        try:
            if kind == "header":
                self.write_counted(b"zsync: 0.6.2\n")
                line = b"X-Filler: " + b"x" * 1000 + b"\n"
                while not self.server.stopping.is_set():
                    self.write_counted(line * 64)
                    self.server.stats.write()
            else:
                # 8 Mi blocks of 2048 bytes, 20 bytes of checksums each: a table of 160 MiB
                self.write_counted(b"zsync: 0.6.2\nFilename: App-x86_64.AppImage\nBlocksize: 2048\n"
                                   b"Length: 17179869184\nHash-Lengths: 2,4,16\nURL: App-x86_64.AppImage\n"
                                   b"SHA-1: " + b"0" * 40 + b"\n\n")
                records = bytes(CHUNK)
                while not self.server.stopping.is_set():
                    self.write_counted(records)
                    self.server.stats.write()
        except OSError:
            return

    def file_chunks(self, f, piece, faulty):
        first, last = piece
        position = first
        f.seek(first)
        while position <= last:
            data = bytearray(f.read(min(CHUNK, last - position + 1)))
            if not data:
                return
            if faulty:
                for offset in self.server.options.corrupt_at:
                    if position <= offset < position + len(data):
                        data[offset - position] ^= 0xFF
            yield position, bytes(data)
            position += len(data)

    def write_counted(self, data):
        if data:
            self.wfile.write(data)
            self.server.stats.add("bytes_sent", len(data))

    def stall(self):
        """Sends nothing until the client closes the connection (or the server stops)."""
        self.server.stats.write()
        self.close_connection = True
        self.connection.settimeout(1.0)
        while not self.server.stopping.is_set():
            try:
                if self.connection.recv(4096) == b"":
                    return
            except TimeoutError:
                continue
            except OSError:
                return


def main(argv):
    options = parse_args(argv)
    if bool(options.tls_cert) != bool(options.tls_key):
        sys.exit("--tls-cert and --tls-key go together")
    server = Server(("127.0.0.1", options.port), Handler)
    server.daemon_threads = True
    server.options = options
    server.root = os.path.realpath(options.root)
    server.stats = Stats(options.stats_file)
    server.stopping = threading.Event()
    scheme = "http"
    if options.tls_cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.tls_cert, options.tls_key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    port = server.server_address[1]
    server.base_url = "%s://127.0.0.1:%d" % (scheme, port)
    if options.port_file:
        temporary = options.port_file + ".tmp"
        with open(temporary, "w") as f:
            f.write("%d\n" % port)
        os.replace(temporary, options.port_file)
    print(port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.stopping.set()
        server.server_close()


if __name__ == "__main__":
    main(sys.argv[1:])
