"""Draws pictures 4 and 5 of strip 57, the price-volume windows' source buttons: the day's ticks (one histogram of
horizontal bars beside a price axis) and the past days with today (the same bars over a lighter, longer set), each
16 x 16 on the strip's transparent grey. Run from the repository's root; the other pictures stay as they are."""
import struct
import sys
import zlib

sys.path.insert(0, "scripts")
from pngwrite import write_png  # noqa: E402

PATH = "res/bitmaps/57.png"
SIDE = 16
MASK = (192, 192, 192)
AXIS = (64, 64, 64)
TODAY = (0, 64, 160)
PAST = (120, 160, 220)


def read_rgb(path):
    data = open(path, "rb").read()
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        size = struct.unpack(">I", data[at:at + 4])[0]
        tag = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + size]
        if tag == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif tag == b"IDAT":
            idat += body
        at += 12 + size
    raw = zlib.decompress(idat)
    stride = width * 3
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b = previous[x]
            c = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, 3)])
        previous = line
    return rows


def histogram(rows, picture, bars, colour):
    left = picture * SIDE
    for y in range(2, 14):
        rows[y][left + 2] = AXIS
    for y, length in bars:
        for x in range(length):
            rows[y][left + 3 + x] = colour
            rows[y + 1][left + 3 + x] = colour


def main():
    rows = read_rgb(PATH)
    for picture in (4, 5):
        for y in range(SIDE):
            for x in range(SIDE):
                rows[y][picture * SIDE + x] = MASK
    today = [(3, 5), (6, 10), (9, 7), (12, 3)]
    histogram(rows, 4, today, TODAY)
    histogram(rows, 5, [(3, 9), (6, 12), (9, 11), (12, 6)], PAST)
    histogram(rows, 5, today, TODAY)
    write_png(PATH, rows)


main()
