#!/usr/bin/env python3
"""Draws the widget kit's small pictures as PNG files into this folder:
  - the 14 mouse cursors Cursor_*.png (32 x 32, white shapes with a black outline),
  - the check-box indicator images checkbox_*.png (15 x 15),
  - the combo-box arrow images combobox_downarrow*.png (11 x 11),
  - the collapsible group arrows CollapsableArrow*.png (32 x 32, shown at 16 x 16).
Plain Python: shapes given by signed distance functions, 4 x 4 supersampling, PNG written
with zlib (scripts/pngwrite.py). Run from this folder after changing a shape:
    python3 make_kit_images.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import pngwrite  # noqa: E402  (shared PNG writer in scripts/)


def write_png(name, width, height, pixels):
    pngwrite.write_png(os.path.join(HERE, name), width, height, pixels)


# ---- signed distances (negative inside) ------------------------------------------------

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def poly(points):
    def sd(px, py):
        inside = False
        d = 1e9
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            d = min(d, seg_dist(px, py, ax, ay, bx, by))
            if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                inside = not inside
        return -d if inside else d
    return sd


def line(ax, ay, bx, by, width):
    return lambda px, py: seg_dist(px, py, ax, ay, bx, by) - width / 2.0


def circle(cx, cy, r):
    return lambda px, py: math.hypot(px - cx, py - cy) - r


def ring(cx, cy, r, width):
    return lambda px, py: abs(math.hypot(px - cx, py - cy) - r) - width / 2.0


def rect(x0, y0, x1, y1):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rounded_rect(x0, y0, x1, y1, r):
    def sd(px, py):
        cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r
        qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return sd


# ---- cursors: white body, black outline --------------------------------------------------

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
OUTLINE = 1.25


def cursor_shade(parts):
    """parts: list of (signed distance, colour); earlier parts lie on top."""
    def shade(x, y):
        best = None
        for sd, colour in parts:
            d = sd(x, y)
            if d <= 0:
                return colour
            if d <= OUTLINE:
                best = BLACK
        return best
    return shade


def stamp_parts():
    # A small stamp sign in the lower right corner: a framed square with a dot.
    return [(circle(25.5, 25.5, 1.6), BLACK), (rect(21, 21, 30, 30), WHITE)]


def arrow_parts():
    return [(poly([(1, 0), (1, 21), (6, 16.5), (9.5, 24), (12.5, 22.5), (9, 15.5), (15.5, 15.5)]), WHITE)]


def pipette_parts():
    return [
        (line(0.8, 29.2, 15, 15, 2.6), WHITE),
        (line(16, 14, 22, 8, 6), WHITE),
        (circle(25, 5, 4.2), WHITE),
    ]


def open_hand_parts():
    parts = [(rounded_rect(3, 8, 16, 17, 3), WHITE)]
    for x, top in ((4.5, 2.5), (8, 1), (11.5, 1.5), (15, 3.5)):
        parts.append((line(x, top, x, 10, 2.8), WHITE))
    parts.append((line(2, 8, 4.5, 13, 2.6), WHITE))
    return parts


def closed_hand_parts():
    parts = [(rounded_rect(3, 5.5, 16, 16, 3.5), WHITE)]
    for x in (5.5, 9, 12.5):
        parts.append((line(x, 5, x, 7, 2.6), BLACK))
    return parts


def cross_parts():
    return [
        (circle(16, 15, 1.2), BLACK),
        (line(16, 3, 16, 12, 2), WHITE),
        (line(16, 18, 16, 27, 2), WHITE),
        (line(4, 15, 13, 15, 2), WHITE),
        (line(19, 15, 28, 15, 2), WHITE),
    ]


def paint_parts():
    return [
        (poly([(2, 2), (9, 5), (6.5, 8), (5, 6.5)]), BLACK),
        (poly([(2, 2), (11, 6), (7, 10)]), WHITE),
        (line(9, 8, 24, 23, 3.2), WHITE),
    ]


def smooth_parts():
    # A finger tip smearing to the lower right.
    return [
        (circle(6, 5.5, 3), WHITE),
        (line(6, 5.5, 18, 19, 6), WHITE),
    ]


def deghost_parts():
    body = poly([(3, 3), (13, 5), (17, 9), (18, 20), (15.5, 18), (13, 21), (10.5, 18), (8, 21), (6, 12)])
    return [
        (circle(10, 10, 1.1), BLACK),
        (circle(14, 11, 1.1), BLACK),
        (body, WHITE),
    ]


def clear_parts():
    # An eraser block, its working corner at the hot spot.
    return [
        (poly([(6, 5), (16, 5), (22, 15), (12, 15)]), WHITE),
        (poly([(12, 15), (22, 15), (22, 19), (12, 19)]), WHITE),
    ]


def drag_direction_parts():
    c = 12
    return [
        (line(c - 8, c, c + 8, c, 2.2), WHITE),
        (line(c, c - 8, c, c + 8, 2.2), WHITE),
        (poly([(c, 0.5), (c - 4, 5), (c + 4, 5)]), WHITE),
        (poly([(c, 23.5), (c - 4, 19), (c + 4, 19)]), WHITE),
        (poly([(0.5, c), (5, c - 4), (5, c + 4)]), WHITE),
        (poly([(23.5, c), (19, c - 4), (19, c + 4)]), WHITE),
    ]


def fill_parts():
    # A tilted bucket pouring to the lower left; the drop falls on the hot spot.
    return [
        (circle(10, 21, 1.8), WHITE),
        (poly([(12, 8), (22, 4), (28, 14), (18, 20)]), WHITE),
        (ring(20, 6, 5, 1.6), WHITE),
        (line(12.5, 16, 10.5, 19.5, 1.8), WHITE),
    ]


CURSORS = {
    "Cursor_Arrow.png": arrow_parts(),
    "Cursor_Pipette.png": pipette_parts(),
    "Cursor_ClosedHand.png": closed_hand_parts(),
    "Cursor_OpenHand.png": open_hand_parts(),
    "Cursor_Cross.png": cross_parts(),
    "Cursor_Paint.png": paint_parts(),
    "Cursor_PaintStamp.png": paint_parts() + stamp_parts(),
    "Cursor_Smooth.png": smooth_parts(),
    "Cursor_SmoothStamp.png": smooth_parts() + stamp_parts(),
    "Cursor_DeGhost.png": deghost_parts(),
    "Cursor_Clear.png": clear_parts(),
    "Cursor_ClearStamp.png": clear_parts() + stamp_parts(),
    "Cursor_DragDirection.png": drag_direction_parts(),
    "Cursor_Fill.png": fill_parts(),
}


# ---- check boxes (15 x 15) -------------------------------------------------------------

def checkbox_shade(border, fill, mark):
    box = rounded_rect(0.5, 0.5, 14.5, 14.5, 2)
    tick = [line(3.5, 7.5, 6.2, 10.5, 2.0), line(6.2, 10.5, 11.5, 4, 2.0)]

    def shade(x, y):
        d = box(x, y)
        if d > 0:
            return None
        if mark is not None and min(t(x, y) for t in tick) <= 0:
            return mark
        return border if d > -1.0 else fill
    return shade


CHECKBOX_STATES = {
    "": ((128, 128, 128, 255), (52, 52, 52, 255), (225, 225, 225, 255)),
    "_hover": ((175, 175, 175, 255), (64, 64, 64, 255), (255, 255, 255, 255)),
    "_pressed": ((100, 100, 100, 255), (36, 36, 36, 255), (200, 200, 200, 255)),
    "_disabled": ((90, 90, 90, 160), (50, 50, 50, 160), (130, 130, 130, 160)),
}


# ---- combo-box arrows (11 x 11) ----------------------------------------------------------

def triangle_down(colour, width, height, pad):
    tri = poly([(pad, height * 0.3), (width - pad, height * 0.3), (width / 2.0, height * 0.75)])
    return lambda x, y: colour if tri(x, y) <= 0 else None


COMBO_ARROWS = {
    "combobox_downarrow.png": (200, 200, 200, 255),
    "combobox_downarrow_on.png": (255, 255, 255, 255),
    "combobox_downarrow_disabled.png": (110, 110, 110, 200),
    "combobox_downarrow_on_disabled.png": (130, 130, 130, 200),
}


# ---- collapsible arrows (32 x 32) --------------------------------------------------------

def collapse_arrow(up, colour):
    if up:
        tri = poly([(6, 21), (26, 21), (16, 9)])
    else:
        tri = poly([(6, 11), (26, 11), (16, 23)])
    return lambda x, y: colour if tri(x, y) <= 0 else None


ARROW_PLAIN = (205, 205, 205, 255)
ARROW_CHANGED = (235, 160, 60, 255)


def main():
    for name, parts in CURSORS.items():
        write_png(name, 32, 32, pngwrite.render(32, 32, cursor_shade(parts)))
    for checked in (True, False):
        for suffix, (border, fill, mark) in CHECKBOX_STATES.items():
            name = ("checkbox_checked" if checked else "checkbox_unchecked") + suffix + ".png"
            write_png(name, 15, 15, pngwrite.render(15, 15, checkbox_shade(border, fill, mark if checked else None)))
    for name, colour in COMBO_ARROWS.items():
        write_png(name, 11, 11, pngwrite.render(11, 11, triangle_down(colour, 11, 11, 1.5)))
    for up in (True, False):
        for changed in (False, True):
            name = "CollapsableArrow" + ("Up" if up else "Down") + ("_Changed" if changed else "") + ".png"
            write_png(name, 32, 32, pngwrite.render(32, 32, collapse_arrow(up, ARROW_CHANGED if changed else ARROW_PLAIN)))


if __name__ == "__main__":
    main()
