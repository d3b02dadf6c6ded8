#!/usr/bin/env python3
"""Draws res/bitmaps/7644.png and 7650.png: the tick table's two view buttons, each two 32 x 16 states side by side
(up, then pressed), magenta where the button's face shows. 7644 is the depth view (five bars growing from the
middle, bids left and asks right), 7650 the table view (rows of a list under a title line)."""
from pngwrite import write_png

W, H = 32, 16
MASK = (255, 0, 255)
BID = (220, 60, 60)
ASK = (60, 170, 80)
INK = (200, 200, 200)
PRESSED_INK = (255, 230, 120)


def depth(ink_bid, ink_ask):
    rows = [[MASK] * W for _ in range(H)]
    lengths = [4, 7, 10, 6, 3]
    for level, length in enumerate(lengths):
        y = 3 + level * 2
        for x in range(15 - length, 15):
            rows[y][x] = ink_bid
        for x in range(17, 17 + lengths[-1 - level] + 1):
            rows[y][x] = ink_ask
    return rows


def table(ink):
    rows = [[MASK] * W for _ in range(H)]
    for x in range(6, 26):
        rows[3][x] = ink
    for y in (6, 8, 10, 12):
        for x in list(range(6, 12)) + list(range(14, 19)) + list(range(21, 26)):
            rows[y][x] = ink
    return rows


def side_by_side(a, b):
    return [a[y] + b[y] for y in range(H)]


def main():
    write_png("res/bitmaps/7644.png", side_by_side(depth(BID, ASK), depth(PRESSED_INK, PRESSED_INK)))
    write_png("res/bitmaps/7650.png", side_by_side(table(INK), table(PRESSED_INK)))


if __name__ == "__main__":
    main()
