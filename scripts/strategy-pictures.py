#!/usr/bin/env python3
"""Draws the option strategy pictures of res/bitmaps, grey 192 standing for "transparent":
  64-68    204 x 153 payoff pictures, one strip per strategy page (bullish, bearish, range, breakout, custom),
           in the order of the page's IconIndex; the wizard's proposals use the same pictures;
  26020    96 x 75 the detailed wizard's directions (rising, falling, support and resistance, range, swings);
  26021-25 32 x 32 the cases of each direction;
  26026    24 x 24 the refresh button;
  26027    48 x 48 the quick wizard's directions (strongly rising ... strongly falling).
Each payoff picture is the strategy's value at expiry against the underlying, green above zero, red below.
Usage: strategy-pictures.py [folder]   (default res/bitmaps)"""
import math
import os
import sys

from pngwrite import write_png

MASK = (192, 192, 192)
AXIS = (90, 90, 90)
GAIN = (0, 150, 60)
LOSS = (210, 30, 30)
INK = (30, 60, 140)
GOLD = (230, 170, 20)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[MASK] * w for _ in range(h)]

    def dot(self, x, y, c, r=1):
        for dy in range(-r + 1, r):
            for dx in range(-r + 1, r):
                xx, yy = int(round(x)) + dx, int(round(y)) + dy
                if 0 <= xx < self.w and 0 <= yy < self.h:
                    self.px[yy][xx] = c

    def line(self, x0, y0, x1, y1, c, r=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0), 1) * 2)
        for i in range(n + 1):
            t = i / n
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c, r)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay <= y < by) or (by <= y < ay):
                    xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(max(0, int(math.ceil(a))), min(self.w, int(b) + 1)):
                    self.px[y][x] = c


# ---- payoffs ---------------------------------------------------------------------------------------------------
# A leg: (kind, quantity, strike) with kind 'C', 'P' or 'F' (futures), quantity signed (bought +); strikes are
# steps about the money (0). Premiums are a smooth price of each option, so the picture shows the net cost too.

def price(kind, k):
    if kind == 'F':
        return 0.0
    intrinsic = max(0.0, -k) if kind == 'C' else max(0.0, k)
    return intrinsic + 1.2 * math.exp(-abs(k) / 2.2)


def payoff(legs, s):
    v = 0.0
    for kind, q, k in legs:
        value = s if kind == 'F' else max(0.0, s - k) if kind == 'C' else max(0.0, k - s)
        v += q * (value - price(kind, k))
    return v


def calendar(kind, k, sign=1, tilt=0.0):
    # A time spread at the near expiry: a tent about its strike; the tilt leans it to one side.
    return lambda s: sign * (1.4 * math.exp(-((s - k) / 1.6) ** 2) - 0.45) + tilt * (s - k)


def payoff_picture(f, w=204, h=153):
    c = Canvas(w, h)
    lo, hi = -6.0, 6.0
    xs = [lo + (hi - lo) * i / (w - 1) for i in range(w)]
    vs = [f(s) for s in xs]
    top = max(max(vs), 0.5)
    bottom = min(min(vs), -0.5)
    span = max(top, -bottom)
    margin = 12
    mid = h / 2

    def y_of(v):
        return mid - v / span * (mid - margin)

    c.line(8, mid, w - 8, mid, AXIS)
    c.line(w / 2, margin - 6, w / 2, h - margin + 6, AXIS)
    for i in range(w - 1):
        v0, v1 = vs[i], vs[i + 1]
        c.line(i, y_of(v0), i + 1, y_of(v1), GAIN if (v0 + v1) / 2 >= 0 else LOSS, 2)
    return c


def bought(kind, k=0, q=1):
    return (kind, q, k)


def sold(kind, k=0, q=1):
    return (kind, -q, k)


def legs(*ls):
    return lambda s: payoff(list(ls), s)


PAGES = {
    64: [  # bullish
        legs(bought('C', 1)),
        legs(sold('P', -1)),
        legs(bought('C', 0), sold('C', 2)),
        legs(bought('P', -2), sold('P', 0)),
        legs(bought('C', 1), sold('P', -1)),
        legs(sold('C', -1), bought('C', 1, 2)),
        lambda s: payoff([bought('C', -1), sold('C', 1)], s) + 0.3 * math.exp(-((s + 1) / 2) ** 2),
        lambda s: payoff([bought('C', 0), sold('C', 2)], s) * 0.8 + calendar('C', 1, 1)(s) * 0.5,
        lambda s: payoff([sold('C', -1), bought('C', 1, 2)], s) + 0.4 * math.exp(-((s - 1) / 2) ** 2),
        calendar('C', 1, 1, 0.05),
        legs(bought('F', 0), sold('C', 1)),
    ],
    65: [  # bearish
        legs(bought('P', -1)),
        legs(sold('C', 1)),
        legs(bought('P', 0), sold('P', -2)),
        legs(bought('C', 2), sold('C', 0)),
        legs(bought('P', -1), sold('C', 1)),
        legs(sold('P', 1), bought('P', -1, 2)),
        lambda s: payoff([bought('P', 1), sold('P', -1)], s) + 0.3 * math.exp(-((s - 1) / 2) ** 2),
        lambda s: payoff([bought('P', 0), sold('P', -2)], s) * 0.8 + calendar('P', -1, 1)(s) * 0.5,
        lambda s: payoff([sold('P', 1), bought('P', -1, 2)], s) + 0.4 * math.exp(-((s + 1) / 2) ** 2),
        calendar('P', -1, 1, -0.05),
        legs(sold('F', 0), sold('P', -1)),
    ],
    66: [  # range
        legs(sold('C', 0), sold('P', 0)),
        legs(sold('C', 2), sold('P', -2)),
        calendar('C', 0),
        calendar('P', 0),
        legs(sold('C', 0), sold('P', 0), bought('C', 2), bought('P', -2)),
        legs(sold('C', 1), sold('P', -1), bought('C', 3), bought('P', -3)),
        legs(bought('C', -1), sold('C', 1, 2)),
        legs(bought('P', 1), sold('P', -1, 2)),
    ],
    67: [  # breakout
        legs(bought('C', 0), bought('P', 0)),
        legs(bought('C', 2), bought('P', -2)),
        calendar('C', 0, -1),
    ],
}


def custom_pictures():
    # The wizard: a wand with its stars; the quick choice: a lightning bolt over a rising line.
    wand = Canvas(204, 153)
    wand.line(50, 125, 140, 45, INK, 4)
    for cx, cy, r in ((150, 35, 12), (110, 28, 7), (165, 75, 8)):
        pts = []
        for i in range(10):
            a = math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
        wand.polygon(pts, GOLD)
    quick = Canvas(204, 153)
    quick.polygon([(110, 15), (70, 85), (100, 85), (85, 140), (140, 60), (108, 60), (128, 15)], GOLD)
    quick.line(20, 130, 60, 110, GAIN, 2)
    quick.line(60, 110, 150, 125, GAIN, 2)
    quick.line(150, 125, 190, 95, GAIN, 2)
    return [wand, quick]


def arrow(w, h, angle, color, scale=1.0):
    # An arrow through the middle pointing at `angle` degrees (0 right, 90 up).
    c = Canvas(w, h)
    a = math.radians(angle)
    cx, cy = w / 2, h / 2
    length = min(w, h) * 0.42 * scale
    dx, dy = math.cos(a), -math.sin(a)
    x0, y0 = cx - dx * length, cy - dy * length
    x1, y1 = cx + dx * length, cy + dy * length
    r = max(2, int(min(w, h) / 14))
    c.line(x0, y0, x1 - dx * r * 2, y1 - dy * r * 2, color, r)
    head = length * 0.45
    px, py = -dy, dx
    c.polygon([(x1, y1), (x1 - dx * head + px * head * 0.6, y1 - dy * head + py * head * 0.6),
               (x1 - dx * head - px * head * 0.6, y1 - dy * head - py * head * 0.6)], color)
    return c


def wave(w, h, color, amplitude, cycles=1.5, trend=0.0):
    c = Canvas(w, h)
    r = max(1, int(min(w, h) / 16))
    prev = None
    for i in range(w - 8):
        x = 4 + i
        t = i / (w - 8)
        y = h / 2 - amplitude * h * 0.35 * math.sin(t * cycles * 2 * math.pi) - trend * (t - 0.5) * h * 0.6
        if prev:
            c.line(prev[0], prev[1], x, y, color, r)
        prev = (x, y)
    return c


def levels(w, h):
    # Support and resistance: two levels with a line bouncing between them.
    c = wave(w, h, INK, 0.7, 2.0)
    for y in (h * 0.17, h * 0.83):
        c.line(4, y, w - 4, y, AXIS, 1)
    return c


def strip(pictures):
    h = pictures[0].h
    return [sum((p.px[y] for p in pictures), []) for y in range(h)]


def direction_set(w, h):
    # By picture index: rising, falling, support and resistance, range, swings.
    return [arrow(w, h, 35, GAIN), arrow(w, h, -35, LOSS), levels(w, h), wave(w, h, INK, 0.25, 2.0),
            wave(w, h, GOLD, 0.8, 1.0)]


def case_sets():
    s = 32
    rising = [arrow(s, s, 50, GAIN), wave(s, s, GAIN, 0.3, 1.5, 0.8), arrow(s, s, 70, GAIN),
              arrow(s, s, 25, GAIN), wave(s, s, GAIN, 0.5, 1.0, 0.5), wave(s, s, GAIN, 0.2, 2.0, 0.4)]
    falling = [arrow(s, s, -50, LOSS), wave(s, s, LOSS, 0.3, 1.5, -0.8), arrow(s, s, -70, LOSS),
               arrow(s, s, -25, LOSS), wave(s, s, LOSS, 0.5, 1.0, -0.5), wave(s, s, LOSS, 0.2, 2.0, -0.4)]
    rng = [wave(s, s, INK, 0.25, 2.0)]
    swings = [wave(s, s, GAIN, 0.4, 1.0, 0.9), wave(s, s, LOSS, 0.4, 1.0, -0.9), wave(s, s, INK, 0.25, 2.0)]
    support = [levels(s, s), levels(s, s), wave(s, s, INK, 0.25, 2.0), arrow(s, s, 45, GAIN), arrow(s, s, -45, LOSS)]
    return {26021: rising, 26022: falling, 26023: rng, 26024: swings, 26025: support}


def refresh_icon():
    c = Canvas(24, 24)
    for i in range(0, 300, 6):
        a = math.radians(i + 30)
        c.dot(12 + 8 * math.cos(a), 12 - 8 * math.sin(a), INK, 2)
    c.polygon([(19, 4), (21, 12), (13, 10)], INK)
    return c


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "res/bitmaps"
    for bitmap, functions in PAGES.items():
        write_png(os.path.join(folder, "%d.png" % bitmap), strip([payoff_picture(f) for f in functions]))
    write_png(os.path.join(folder, "68.png"), strip(custom_pictures()))
    write_png(os.path.join(folder, "26020.png"), strip(direction_set(96, 75)))
    for bitmap, pictures in case_sets().items():
        write_png(os.path.join(folder, "%d.png" % bitmap), strip(pictures))
    write_png(os.path.join(folder, "26026.png"), strip([refresh_icon()]))
    quick = [arrow(48, 48, 60, GAIN), arrow(48, 48, 30, GAIN), wave(48, 48, INK, 0.25, 2.0), arrow(48, 48, -30, LOSS),
             arrow(48, 48, -60, LOSS)]
    write_png(os.path.join(folder, "26027.png"), strip(quick))


if __name__ == "__main__":
    main()
