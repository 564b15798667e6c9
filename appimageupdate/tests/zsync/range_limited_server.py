#!/usr/bin/env python3
"""Runs the update test server (tests/support/update_server.py) with a narrower idea of
byte ranges, as some real servers and proxies have:

  range_limited_server.py SERVER_SCRIPT refuse ARGS...   several ranges -> 416
  range_limited_server.py SERVER_SCRIPT first ARGS...    several ranges -> the first one only

ARGS are the server's own options.
"""

import importlib
import os
import sys


def main(argv):
    if len(argv) < 3 or argv[1] not in ("refuse", "first"):
        sys.exit(__doc__)
    sys.path.insert(0, os.path.dirname(os.path.abspath(argv[0])))
    server = importlib.import_module(os.path.splitext(os.path.basename(argv[0]))[0])
    mode = argv[1]
    parse_ranges = server.parse_ranges

    def limited(header, size):
        ranges = parse_ranges(header, size)
        if ranges and len(ranges) > 1:
            return [] if mode == "refuse" else ranges[:1]
        return ranges

    server.parse_ranges = limited
    server.main(argv[2:])


if __name__ == "__main__":
    main(sys.argv[1:])
