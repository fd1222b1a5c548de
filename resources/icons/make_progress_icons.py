#!/usr/bin/env python3
"""Draws the progress window's icons (ProgressWait, ProgressContinue, ProgressStop)
as PNG files at 32 and 64 pixels. Plain Python: simple shapes, 4 x 4 supersampling,
PNG written with zlib (scripts/pngwrite.py). Run from this folder after changing a shape:
    python3 make_progress_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import pngwrite  # noqa: E402  (shared PNG writer in scripts/)


def in_triangle(px, py, a, b, c):
    def side(p1, p2):
        return (px - p2[0]) * (p1[1] - p2[1]) - (p1[0] - p2[0]) * (py - p2[1])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def disc(u, v, r):
    return math.hypot(u - 0.5, v - 0.5) <= r


def ring_shade(u, v, fill, edge):
    d = math.hypot(u - 0.5, v - 0.5)
    if d > 0.46:
        return None
    if d > 0.40:
        return edge
    return fill


def wait_icon(u, v):
    # Hourglass: two frame bars and two sand triangles meeting in the middle.
    frame = (205, 205, 205, 255)
    glass = (150, 150, 150, 255)
    sand = (232, 190, 90, 255)
    if 0.22 <= u <= 0.78 and (0.10 <= v <= 0.17 or 0.83 <= v <= 0.90):
        return frame
    top = ((0.28, 0.18), (0.72, 0.18), (0.5, 0.5))
    bottom = ((0.28, 0.82), (0.72, 0.82), (0.5, 0.5))
    if in_triangle(u, v, *top):
        # sand fills the lower part of the upper bulb
        return sand if v >= 0.32 else glass
    if in_triangle(u, v, *bottom):
        return sand if v >= 0.66 else glass
    return None


def continue_icon(u, v):
    # Green disc with a white arrow head pointing to the right.
    if in_triangle(u, v, (0.38, 0.26), (0.38, 0.74), (0.76, 0.5)) and disc(u, v, 0.40):
        return (250, 250, 250, 255)
    return ring_shade(u, v, (70, 160, 80, 255), (40, 105, 50, 255))


def stop_icon(u, v):
    # Red disc with a white square.
    if 0.33 <= u <= 0.67 and 0.33 <= v <= 0.67:
        return (250, 250, 250, 255)
    return ring_shade(u, v, (190, 70, 60, 255), (125, 40, 35, 255))


ICONS = {
    "ProgressWait": wait_icon,
    "ProgressContinue": continue_icon,
    "ProgressStop": stop_icon,
}

if __name__ == "__main__":
    pngwrite.write_icons(ICONS)
