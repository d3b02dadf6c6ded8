#!/usr/bin/env python3
"""Draws the pictures of the order and fill notices into res/bitmaps: the strip of the return-report list's
settings and delete-all buttons (26251, two 24 x 24 images) and the cards' icons (26252 the close cross,
26253-26256 buy and sell orders and fills, 26259 a refused order, 26260 a fill of another side).

Every picture is drawn from a few shapes at 4 x 4 samples a pixel, so edges are smooth. Pixels no shape covers
hold the mask colour 0xC0C0C0 with no opacity, so they drop out whether a picture is drawn keyed or blended;
edge pixels keep their shape's colour and carry the coverage as opacity. Run from the source tree's root:
    python3 scripts/draw-notice-icons.py
"""

import os
import struct
import zlib

SAMPLES = 4
MASK = (0xC0, 0xC0, 0xC0)


def png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(c for px in pixels[y * width:(y + 1) * width] for c in px) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


# Shapes: functions of a point (in pixels, 0,0 the top-left corner of the picture) that say whether it is inside.
def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def segment(x1, y1, x2, y2, width):
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        px, py = x1 + t * dx, y1 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2

    return inside


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: any(p(x, y) for p in parts)


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return inside


def render(width, height, layers):
    """layers: (shape, (r, g, b)) painted in order, each over the ones before."""
    pixels = []
    step = 1.0 / SAMPLES
    for py in range(height):
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) * step, py + (sy + 0.5) * step
                    colour = None
                    for shape, rgb in layers:
                        if shape(x, y):
                            colour = rgb
                    if colour is not None:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            if acc[3] == 0:
                pixels.append(MASK + (0,))
                continue
            rgb = tuple(int(round(c / acc[3])) for c in acc[:3])
            if rgb == MASK:
                rgb = (0xC1, 0xC1, 0xC1)
            pixels.append(rgb + (int(round(255 * acc[3] / (SAMPLES * SAMPLES))),))
    return pixels


def strip(images, width, height):
    """Puts same-sized pictures side by side."""
    out = []
    for y in range(height):
        for image in images:
            out.extend(image[y * width:(y + 1) * width])
    return out


INK = (0x44, 0x4C, 0x56)
RED = (0xD2, 0x32, 0x2D)
GREEN = (0x1E, 0x8C, 0x46)
GREY = (0x6A, 0x76, 0x84)
ORANGE = (0xE0, 0x7A, 0x10)
WHITE = (0xFF, 0xFF, 0xFF)


def settings_image():
    # Three sliders with their knobs: the warning switches.
    layers = []
    for row, knob in ((6, 15), (12, 8), (18, 13)):
        layers.append((segment(4, row, 20, row, 2), INK))
        layers.append((disc(knob, row, 3.2), INK))
        layers.append((disc(knob, row, 1.6), (0xF4, 0xF4, 0xF4)))
    return render(24, 24, layers)


def delete_image():
    # A waste bin: lid, handle and a body with three grooves.
    layers = [
        (box(5, 5, 19, 7), INK),
        (box(9.5, 2.5, 14.5, 5), INK),
        (box(11, 3.6, 13, 5), (0xF4, 0xF4, 0xF4)),
        (polygon([(6.5, 8.5), (17.5, 8.5), (16.3, 21.5), (7.7, 21.5)]), INK),
    ]
    for x in (9.6, 12, 14.4):
        layers.append((segment(x, 11, x, 19, 1.3), (0xF4, 0xF4, 0xF4)))
    return render(24, 24, layers)


def close_image():
    return render(16, 16, [(segment(4, 4, 12, 12, 2), GREY), (segment(12, 4, 4, 12, 2), GREY)])


def arrow(up):
    # A thick arrow, up for a buy order, down for a sell order.
    c = 17.5
    if up:
        head = [(c, 7), (c + 8.5, 16.5), (c + 3.5, 16.5), (c + 3.5, 27), (c - 3.5, 27), (c - 3.5, 16.5), (c - 8.5, 16.5)]
    else:
        head = [(c, 28), (c + 8.5, 18.5), (c + 3.5, 18.5), (c + 3.5, 8), (c - 3.5, 8), (c - 3.5, 18.5), (c - 8.5, 18.5)]
    return polygon(head)


def card_icon(colour, mark):
    return render(35, 35, [(disc(17.5, 17.5, 16.5), colour), (mark, WHITE)])


def check():
    return polyline([(9.5, 18), (15, 23.5), (25.5, 12)], 4)


def exclamation():
    def inside(x, y):
        return segment(17.5, 8.5, 17.5, 20, 4.2)(x, y) or disc(17.5, 26, 2.4)(x, y)

    return inside


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "bitmaps")
    png(os.path.join(folder, "26251.png"), 48, 24, strip([settings_image(), delete_image()], 24, 24))
    png(os.path.join(folder, "26252.png"), 16, 16, close_image())
    icons = {
        26253: (RED, arrow(True)),
        26254: (GREEN, arrow(False)),
        26255: (RED, check()),
        26256: (GREEN, check()),
        26259: (ORANGE, exclamation()),
        26260: (GREY, check()),
    }
    for number, (colour, mark) in icons.items():
        png(os.path.join(folder, "%d.png" % number), 35, 35, card_icon(colour, mark))


if __name__ == "__main__":
    main()
