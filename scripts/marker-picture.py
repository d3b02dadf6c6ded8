#!/usr/bin/env python3
"""Draws res/bitmaps/25750.png: the chart's record markers, six 13 x 13 icons side by side (one per colour
scheme style): a filled diamond with a dark edge, grey 192 standing for "transparent"."""
import struct
import sys
import zlib

SIZE = 13
MASK = (192, 192, 192)
# (fill, edge) per colour scheme style: bright on the dark schemes 0 and 3, deep on the light ones.
STYLES = [((255, 220, 0), (120, 80, 0)), ((220, 40, 40), (90, 0, 0)), ((200, 60, 20), (80, 20, 0)),
          ((255, 200, 40), (110, 70, 0)), ((30, 90, 200), (0, 30, 90)), ((40, 120, 60), (0, 50, 20))]


def icon(fill, edge):
    c = SIZE // 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = abs(x - c) + abs(y - c)
            row.append(edge if d == c else fill if d < c else MASK)
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def main():
    icons = [icon(*s) for s in STYLES]
    rows = [sum((i[y] for i in icons), []) for y in range(SIZE)]
    write_png(sys.argv[1] if len(sys.argv) > 1 else "res/bitmaps/25750.png", rows)


if __name__ == "__main__":
    main()
