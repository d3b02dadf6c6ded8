"""Draws pictures 4 and 5 of strip 57, the price-volume windows' source buttons: the day's ticks (one histogram of
horizontal bars beside a price axis) and the past days with today (the same bars over a lighter, longer set), each
16 x 16 on the strip's transparent grey. Run from the repository's root; the other pictures stay as they are."""
import sys

sys.path.insert(0, "scripts")
from pngwrite import read_rgb, write_png  # noqa: E402

PATH = "res/bitmaps/57.png"
SIDE = 16
MASK = (192, 192, 192)
AXIS = (64, 64, 64)
TODAY = (0, 64, 160)
PAST = (120, 160, 220)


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
