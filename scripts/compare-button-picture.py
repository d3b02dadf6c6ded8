#!/usr/bin/env python3
"""Draws res/bitmaps/25190.png: the two-symbol chart's compare button, six 16 x 16 icons side by side (one per
colour scheme style): two crossing zigzag lines, the compared symbols, grey 192 standing for "transparent"."""
import sys

from pngwrite import write_png

SIZE = 16
MASK = (192, 192, 192)
# (first line, second line) per colour scheme style: bright on the dark schemes 0 and 3, deep on the light ones.
STYLES = [((255, 96, 255), (255, 220, 0)), ((190, 0, 190), (150, 100, 0)), ((190, 0, 190), (150, 100, 0)),
          ((255, 96, 255), (255, 220, 0)), ((190, 0, 190), (150, 100, 0)), ((190, 0, 190), (150, 100, 0))]
# The lines' heights at x = 1, 5, 10 and 14, joined straight between.
FIRST = [(1, 12), (5, 6), (10, 9), (14, 2)]
SECOND = [(1, 4), (5, 10), (10, 5), (14, 13)]


def heights(points):
    ys = {}
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for x in range(x0, x1 + 1):
            ys[x] = round(y0 + (y1 - y0) * (x - x0) / (x1 - x0))
    return ys


def icon(first, second):
    rows = [[MASK] * SIZE for _ in range(SIZE)]
    for colour, points in ((second, SECOND), (first, FIRST)):
        ys = heights(points)
        prev = None
        for x in sorted(ys):
            y = ys[x]
            lo, hi = (y, y) if prev is None else (min(prev, y), max(prev, y))
            for yy in range(lo, hi + 1):
                for dy in (0, 1):  # two pixels thick
                    if 0 <= yy + dy < SIZE:
                        rows[yy + dy][x] = colour
            prev = y
    return rows


def main():
    icons = [icon(*s) for s in STYLES]
    rows = [sum((i[y] for i in icons), []) for y in range(SIZE)]
    write_png(sys.argv[1] if len(sys.argv) > 1 else "res/bitmaps/25190.png", rows)


if __name__ == "__main__":
    main()
