#!/usr/bin/env python3
"""Draws the edit picture of the mode pages' small buttons: picture 6 of the 16 x 16 strip res/bitmaps/55.png, a
pencil over a written sheet, beside picture 5's plus (new). The other pictures of the strip are kept as they are.

The strip is keyed, not blended: pixels of the mask colour 0xC0C0C0 drop out, every other pixel is drawn as it
is, so the picture is drawn pixel by pixel without soft edges. Run from the source tree's root:
    python3 scripts/draw-mode-button-edit-icon.py
"""

import struct
import zlib

PATH = "res/bitmaps/55.png"
SIZE = 16
SLOT = 6
MASK = (0xC0, 0xC0, 0xC0)
OUTLINE = (40, 40, 40)
PAPER = (250, 250, 250)
WRITING = (120, 120, 120)
WOOD = (230, 160, 30)
LEAD = (20, 20, 20)


def read_png(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 2:
                raise SystemExit("the strip is not 8-bit RGB")
        elif kind == b"IDAT":
            idat += body
    raw, stride, rows, prev, i = zlib.decompress(idat), width * 3, [], bytearray(width * 3), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - 3] if x >= 3 else 0
            b = prev[x]
            c = prev[x - 3] if x >= 3 else 0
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
        rows.append([tuple(line[x * 3:x * 3 + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def edit_picture():
    pixels = [[MASK] * SIZE for _ in range(SIZE)]
    # The sheet: an outlined page with three written lines, left of the pencil.
    for y in range(1, 15):
        for x in range(1, 11):
            edge = y in (1, 14) or x in (1, 10)
            pixels[y][x] = OUTLINE if edge else PAPER
    for y in (4, 7, 10):
        for x in range(3, 9):
            pixels[y][x] = WRITING
    # The pencil: a band from the top-right corner down to its point on the sheet, outlined, its last part
    # narrowing to the lead. t runs along the pencil (0 at the top end, 1 at the point), d across it.
    top, point = (14.5, 1.5), (4.0, 12.0)
    along = (point[0] - top[0], point[1] - top[1])
    length = (along[0] ** 2 + along[1] ** 2) ** 0.5
    for y in range(SIZE):
        for x in range(SIZE):
            px, py = x + 0.5 - top[0], y + 0.5 - top[1]
            t = (px * along[0] + py * along[1]) / (length * length)
            d = abs(px * along[1] - py * along[0]) / length
            if t < -0.05 or t > 1.0:
                continue
            # The width shrinks over the last quarter to a point.
            half = 2.3 if t < 0.75 else 2.3 * (1.0 - t) / 0.25
            if d > half:
                continue
            if t > 0.88:
                pixels[y][x] = LEAD
            elif d > half - 1.0 or t < 0.05:
                pixels[y][x] = OUTLINE
            else:
                pixels[y][x] = WOOD
    return pixels


def main():
    width, height, rows = read_png(PATH)
    if height != SIZE or width < (SLOT + 1) * SIZE:
        raise SystemExit("the strip has no picture %d" % SLOT)
    picture = edit_picture()
    for y in range(SIZE):
        rows[y][SLOT * SIZE:(SLOT + 1) * SIZE] = picture[y]
    write_png(PATH, width, height, rows)


if __name__ == "__main__":
    main()
