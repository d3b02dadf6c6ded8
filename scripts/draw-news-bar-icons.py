#!/usr/bin/env python3
"""Draws the news bar's button strip into res/bitmaps/9600.png: seven 16 x 16 pictures side by side for save,
print, mail, font larger, font smaller, font back to the default and close, with the shapes and the mask colour
of the notices' pictures (scripts/draw-notice-icons.py). Run from the source tree's root:
    python3 scripts/draw-news-bar-icons.py
"""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("notice_icons", os.path.join(HERE, "draw-notice-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)

SIZE = 16
INK = icons.INK
RED = icons.RED
GREEN = icons.GREEN
GREY = icons.GREY
PAPER = (0xF4, 0xF4, 0xF4)
BLUE = (0x2F, 0x5F, 0xA8)


def save_image():
    # A diskette: its body, the shutter and the label.
    return icons.render(SIZE, SIZE, [
        (icons.polygon([(2, 2), (12.5, 2), (14, 3.5), (14, 14), (2, 14)]), BLUE),
        (icons.box(5, 2, 11, 6), PAPER),
        (icons.box(9, 3, 10.2, 5.2), BLUE),
        (icons.box(4, 9, 12, 14), PAPER),
        (icons.segment(5.5, 11, 10.5, 11, 0.8), GREY),
    ])


def print_image():
    # A printer with a sheet coming out of it.
    return icons.render(SIZE, SIZE, [
        (icons.box(4.5, 1.5, 11.5, 6), PAPER),
        (icons.box(1.5, 5.5, 14.5, 11.5), INK),
        (icons.box(4.5, 9.5, 11.5, 14.5), PAPER),
        (icons.segment(6, 12, 10, 12, 0.8), GREY),
        (icons.disc(12.5, 7.5, 0.8), GREEN),
    ])


def mail_image():
    # An envelope and its flap.
    return icons.render(SIZE, SIZE, [
        (icons.box(1.5, 3.5, 14.5, 12.5), INK),
        (icons.box(2.5, 4.5, 13.5, 11.5), PAPER),
        (icons.polyline([(2.5, 4.8), (8, 9), (13.5, 4.8)], 1.2), INK),
    ])


def letter_a(right):
    # A capital A whose right edge stands at x = right.
    left = right - 9
    mid = (left + right) / 2
    return icons.polyline([(left, 14), (mid, 2.5), (right, 14)], 1.8), icons.segment(left + 2.2, 10, right - 2.2, 10, 1.4)


def font_image(mark):
    stroke, bar = letter_a(10.5)
    layers = [(stroke, INK), (bar, INK)]
    if mark in ("+", "-"):
        layers.append((icons.segment(11, 4, 15, 4, 1.6), GREEN if mark == "+" else RED))
    if mark == "+":
        layers.append((icons.segment(13, 2, 13, 6, 1.6), GREEN))
    if mark == "=":
        layers.append((icons.ring(13, 4, 2.4, 1.2), GREY))
    return icons.render(SIZE, SIZE, layers)


def close_image():
    return icons.render(SIZE, SIZE, [(icons.segment(4, 4, 12, 12, 2), RED), (icons.segment(12, 4, 4, 12, 2), RED)])


def main():
    images = [save_image(), print_image(), mail_image(), font_image("+"), font_image("-"), font_image("="), close_image()]
    path = os.path.join(HERE, "..", "res", "bitmaps", "9600.png")
    icons.png(path, SIZE * len(images), SIZE, icons.strip(images, SIZE, SIZE))


if __name__ == "__main__":
    main()
