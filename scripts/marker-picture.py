#!/usr/bin/env python3
"""Draws res/bitmaps/25750.png: the chart's record markers, six 13 x 13 icons side by side (one per colour
scheme style): a filled diamond with a dark edge, grey 192 standing for "transparent"."""
import sys

from pngwrite import write_png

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


def main():
    icons = [icon(*s) for s in STYLES]
    rows = [sum((i[y] for i in icons), []) for y in range(SIZE)]
    write_png(sys.argv[1] if len(sys.argv) > 1 else "res/bitmaps/25750.png", rows)


if __name__ == "__main__":
    main()
