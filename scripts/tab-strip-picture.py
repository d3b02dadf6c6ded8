#!/usr/bin/env python3
"""Draws res/bitmaps/30990.png: the slanted tab strip's pieces, six variants side by side (one per colour
scheme style), each 450 x 18, grey 192 standing for "transparent". Run it again after changing a colour."""
import sys

from pngwrite import write_png

W, H = 450, 18
MASK = (192, 192, 192)
# (selected face, unselected face, outline) per variant.
VARIANTS = [
    ((236, 238, 244), (190, 196, 212), (40, 44, 56)),
    ((255, 255, 255), (214, 222, 234), (96, 104, 120)),
    ((255, 255, 250), (222, 222, 206), (104, 104, 92)),
    ((232, 238, 252), (168, 178, 214), (24, 28, 64)),
    ((255, 255, 255), (216, 216, 216), (100, 100, 100)),
    ((255, 255, 255), (206, 222, 242), (90, 110, 140)),
]
# Piece offsets and widths.
FIRST_SEL, BODY_SEL, END_SEL = (0, 10), (10, 42), (52, 10)
FIRST, BODY, BETWEEN = (72, 10), (82, 56), (138, 10)
BEFORE_SEL, AFTER_SEL, END = (256, 10), (308, 10), (440, 10)


def near(d):
    return abs(d) < 0.75


def edge_pixel(kind, x, y, sel, unsel, line):
    """The colour of pixel (x, y) of a 10-wide edge piece."""
    px, py = x + 0.5, y + 0.5
    back = 10.0 * py / H          # the "\" line from the top left to the bottom right
    fwd = 10.0 - 10.0 * py / H    # the "/" line from the top right to the bottom left
    bottom = y == H - 1
    if kind in ("first_sel", "first"):
        face = sel if kind == "first_sel" else unsel
        if near(px - back):
            return line
        return (line if bottom else face) if px > back else MASK
    if kind in ("end_sel", "end"):
        face = sel if kind == "end_sel" else unsel
        if near(px - fwd):
            return line
        return (line if bottom else face) if px < fwd else MASK
    if kind == "between":
        lower = 5.0 + (py - 9.0) * 5.0 / 9.0
        if near(px - fwd) or (py > 9 and near(px - lower)):
            return line
        if px < fwd:
            return line if bottom else unsel
        if py <= 9 or px > lower:
            return line if bottom else unsel
        return MASK
    if kind == "before_sel":
        if near(px - back):
            return line
        if px > back:
            return line if bottom else sel
        if px < fwd:
            return line if bottom else unsel
        return MASK
    if kind == "after_sel":
        if near(px - fwd):
            return line
        if px < fwd:
            return line if bottom else sel
        if px > back:
            return line if bottom else unsel
        return MASK
    raise ValueError(kind)


def variant_rows(sel, unsel, line):
    rows = [[MASK] * W for _ in range(H)]
    edges = {FIRST_SEL: "first_sel", END_SEL: "end_sel", FIRST: "first", BETWEEN: "between",
             BEFORE_SEL: "before_sel", AFTER_SEL: "after_sel", END: "end"}
    for (x0, w), kind in edges.items():
        for y in range(H):
            for x in range(w):
                rows[y][x0 + x] = edge_pixel(kind, x, y, sel, unsel, line)
    for (x0, w), face, top_line in ((BODY_SEL, sel, False), (BODY, unsel, True)):
        for y in range(H):
            for x in range(w):
                edge = y == H - 1 or (top_line and y == 0)
                rows[y][x0 + x] = line if edge else face
    return rows


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "res/bitmaps/30990.png"
    strips = [variant_rows(*v) for v in VARIANTS]
    rows = [sum((strip[y] for strip in strips), []) for y in range(H)]
    write_png(path, rows)


if __name__ == "__main__":
    main()
