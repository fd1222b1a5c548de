#!/usr/bin/env python3
"""Draws the widget kit's icons (LineeditSearch, LineeditClear) as PNG files at 32 and
64 pixels. Plain Python: simple shapes, 4 x 4 supersampling, PNG written with zlib
(scripts/pngwrite.py).
Run from this folder after changing a shape:
    python3 make_kit_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import pngwrite  # noqa: E402  (shared PNG writer in scripts/)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def search_icon(u, v):
    # Magnifying glass: a ring at the upper left and a handle to the lower right.
    grey = (190, 190, 190, 255)
    d = math.hypot(u - 0.42, v - 0.42)
    if 0.19 <= d <= 0.27:
        return grey
    if segment_distance(u, v, 0.61, 0.61, 0.84, 0.84) <= 0.065:
        return grey
    return None


def clear_icon(u, v):
    # Grey disc with a dark cross.
    d = math.hypot(u - 0.5, v - 0.5)
    if d > 0.42:
        return None
    if (segment_distance(u, v, 0.34, 0.34, 0.66, 0.66) <= 0.05
            or segment_distance(u, v, 0.34, 0.66, 0.66, 0.34) <= 0.05):
        return (60, 60, 60, 255)
    return (175, 175, 175, 255)


ICONS = {
    "LineeditSearch": search_icon,
    "LineeditClear": clear_icon,
}

if __name__ == "__main__":
    pngwrite.write_icons(ICONS)
