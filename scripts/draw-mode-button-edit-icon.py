#!/usr/bin/env python3
"""Draws the edit picture of the mode pages' small buttons: picture 6 of the 16 x 16 strip res/bitmaps/55.png, a
pencil over a written sheet, beside picture 5's plus (new). The other pictures of the strip are kept as they are.

The strip is keyed, not blended: pixels of the mask colour 0xC0C0C0 drop out, every other pixel is drawn as it
is, so the picture is drawn pixel by pixel without soft edges. Run from the source tree's root:
    python3 scripts/draw-mode-button-edit-icon.py
"""

import sys

sys.path.insert(0, "scripts")
from pngwrite import read_rgb, write_png  # noqa: E402

PATH = "res/bitmaps/55.png"
SIZE = 16
SLOT = 6
MASK = (0xC0, 0xC0, 0xC0)
OUTLINE = (40, 40, 40)
PAPER = (250, 250, 250)
WRITING = (120, 120, 120)
WOOD = (230, 160, 30)
LEAD = (20, 20, 20)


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
    rows = read_rgb(PATH)
    if len(rows) != SIZE or len(rows[0]) < (SLOT + 1) * SIZE:
        raise SystemExit("the strip has no picture %d" % SLOT)
    picture = edit_picture()
    for y in range(SIZE):
        rows[y][SLOT * SIZE:(SLOT + 1) * SIZE] = picture[y]
    write_png(PATH, rows)


if __name__ == "__main__":
    main()
