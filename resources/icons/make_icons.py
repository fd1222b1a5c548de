#!/usr/bin/env python3
"""Draws the icons of the bundled fallback icon theme "nevko" as PNG files at 32 and 64
pixels: the progress window's icons, the buttons of the settings and load-options dialogs
the compare window and the exposure list dock, and the image-type pictograms (the arrow, shown 32 x 16, is drawn 32 x 16 and 64 x 32). Plain Python: simple shapes, 4 x 4 supersampling, PNG
written with zlib (scripts/pngwrite.py). Run from this folder after changing a shape:
    python3 make_icons.py
Each new icon must also be listed in runtime/runtime.qrc (32x32 and 64x64).

The main window's icon theme "silk" (silk_icons.py) is drawn at 38 x 38 and 76 x 76 into
silk/38x38 and silk/76x76, beside its index.theme; the same run writes the resource list
app/silkicons.qrc. Draw it alone with
    python3 make_icons.py --silk [name ...]
The film-strip tile of the central view's animation, ../images/Filmstreifen.png (listed in
gui/gui.qrc), alone with
    python3 make_icons.py --filmstrip
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import pngwrite  # noqa: E402  (shared PNG writer in scripts/)


# ---- Progress window ---------------------------------------------------------------------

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


# ---- Shapes as signed distances (negative inside, unit coordinates) ----------------------

def sd_circle(u, v, cx, cy, r):
    return math.hypot(u - cx, v - cy) - r


def sd_segment(u, v, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - (ax + t * dx), v - (ay + t * dy)) - width / 2


def sd_polyline(u, v, points, width):
    return min(sd_segment(u, v, a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:]))


def sd_polygon(u, v, points):
    # Distance to the nearest edge, negative inside (even-odd rule).
    inside = False
    dist = float("inf")
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        dist = min(dist, sd_segment(u, v, ax, ay, bx, by, 0.0))
        if (ay > v) != (by > v) and u < ax + (v - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -dist if inside else dist


def sd_box(u, v, x0, y0, x1, y1):
    dx = max(x0 - u, u - x1)
    dy = max(y0 - v, v - y1)
    return math.hypot(max(dx, 0.0), max(dy, 0.0)) + min(max(dx, dy), 0.0)


def sd_round_box(u, v, x0, y0, x1, y1, r):
    return sd_box(u, v, x0 + r, y0 + r, x1 - r, y1 - r) - r


def polar(cx, cy, r, degrees):
    # Point at the angle counted counter-clockwise from the right, as seen on screen.
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy - r * math.sin(a)


def sd_arc(u, v, cx, cy, r, width, start, end):
    # Stroke along the circle from start to end degrees (counter-clockwise), round ends.
    a = math.degrees(math.atan2(-(v - cy), u - cx))
    while a < start:
        a += 360.0
    if a <= end:
        return abs(math.hypot(u - cx, v - cy) - r) - width / 2
    ends = (polar(cx, cy, r, start), polar(cx, cy, r, end))
    return min(math.hypot(u - x, v - y) for x, y in ends) - width / 2


def sd_leaf(u, v, ax, ay, bx, by, bulge):
    # Lens between two points: the overlap of two circles through both points.
    mx, my = (ax + bx) / 2, (ay + by) / 2
    half = math.hypot(bx - ax, by - ay) / 2
    nx, ny = -(by - ay) / (2 * half), (bx - ax) / (2 * half)
    # Circle radius and centre offset from the bulge (half the lens width).
    r = (half * half + bulge * bulge) / (2 * bulge)
    off = r - bulge
    return max(sd_circle(u, v, mx + nx * off, my + ny * off, r),
               sd_circle(u, v, mx - nx * off, my - ny * off, r))


# ---- Painting ----------------------------------------------------------------------------

OUTLINE = (55, 55, 55, 255)
EDGE = 0.035  # outline width


def paint(u, v, layers, colour=None):
    """Paints layers bottom to top: each is (distance, fill) or (distance, fill, outline);
    an outline is drawn EDGE wide just outside the shape. Returns colour where nothing
    covers the point."""
    for layer in layers:
        d, fill = layer[0], layer[1]
        edge = layer[2] if len(layer) > 2 else None
        if d <= 0.0:
            colour = fill
        elif edge is not None and d <= EDGE:
            colour = edge
    return colour


def tile(u, v, background, layers):
    # Picture tile: a rounded square with a dark rim; the layers are clipped to it.
    d = sd_round_box(u, v, 0.06, 0.06, 0.94, 0.94, 0.12)
    if d > 0.0:
        return None
    if d > -EDGE:
        return OUTLINE
    return paint(u, v, layers, background)


# ---- Dialog buttons ----------------------------------------------------------------------

def confirm_icon(u, v):
    # Green disc with a white check mark.
    return paint(u, v, [
        (sd_circle(u, v, 0.5, 0.5, 0.42), (70, 160, 80, 255), (40, 105, 50, 255)),
        (sd_polyline(u, v, [(0.29, 0.52), (0.44, 0.67), (0.72, 0.35)], 0.11), (250, 250, 250, 255)),
    ])


def set_default_icon(u, v):
    # Circular arrow turning back (reset): an open ring with an arrow head at its end.
    blue = (85, 150, 215, 255)
    cx, cy, r, end = 0.5, 0.53, 0.29, 405.0
    bx, by = polar(cx, cy, r, end)
    a = math.radians(end)
    tx, ty = -math.sin(a), -math.cos(a)  # direction of travel (counter-clockwise)
    nx, ny = math.cos(a), -math.sin(a)   # outward
    head = [(bx + tx * 0.17, by + ty * 0.17),
            (bx + nx * 0.15 - tx * 0.02, by + ny * 0.15 - ty * 0.02),
            (bx - nx * 0.15 - tx * 0.02, by - ny * 0.15 - ty * 0.02)]
    return paint(u, v, [
        (min(sd_arc(u, v, cx, cy, r, 0.12, 105.0, end), sd_polygon(u, v, head)), blue, OUTLINE),
    ])


def gear_distance(u, v, cx, cy):
    d = sd_circle(u, v, cx, cy, 0.26)
    for k in range(8):
        a = math.radians(k * 45.0 + 22.5)
        x = (u - cx) * math.cos(a) + (v - cy) * math.sin(a)
        y = -(u - cx) * math.sin(a) + (v - cy) * math.cos(a)
        d = min(d, sd_box(x, y, 0.0, -0.065, 0.39, 0.065))
    return max(d, -sd_circle(u, v, cx, cy, 0.10))


def properties_icon(u, v):
    # Gear wheel with eight teeth and a hole.
    return paint(u, v, [(gear_distance(u, v, 0.5, 0.5), (200, 200, 205, 255), OUTLINE)])


def aperture_icon(u, v):
    # Lens aperture: a dark ring, six blades in two shades and a blue opening.
    r = math.hypot(u - 0.5, v - 0.5)
    if r > 0.44:
        return None
    if r > 0.36:
        return (70, 70, 75, 255)
    opening = [polar(0.5, 0.5, 0.15, 30.0 + 60.0 * k) for k in range(6)]
    if sd_polygon(u, v, opening) <= 0.0:
        return (130, 185, 235, 255)
    # Blade boundaries curve outwards like the edges of real blades.
    a = (math.atan2(v - 0.5, u - 0.5) + 3.2 * r) % (2 * math.pi)
    part = a / (math.pi / 3)
    frac = part - math.floor(part)
    if frac < 0.06 or frac > 0.94:
        return (45, 45, 50, 255)
    return (150, 150, 155, 255) if int(part) % 2 == 0 else (185, 185, 190, 255)


def help_icon(u, v):
    # Blue disc with a white question mark.
    white = (250, 250, 250, 255)
    hook = min(sd_arc(u, v, 0.5, 0.39, 0.13, 0.10, -50.0, 170.0),
               sd_polyline(u, v, [polar(0.5, 0.39, 0.13, -50.0), (0.5, 0.58), (0.5, 0.61)], 0.10))
    return paint(u, v, [
        (sd_circle(u, v, 0.5, 0.5, 0.42), (60, 120, 200, 255), (35, 80, 150, 255)),
        (hook, white),
        (sd_circle(u, v, 0.5, 0.74, 0.06), white),
    ])


def arrow_right_icon(u, v):
    # Plain arrow pointing to the right, twice as wide as high (u runs 0..2).
    shape = min(sd_box(u, v, 0.14, 0.36, 1.40, 0.64),
                sd_polygon(u, v, [(1.28, 0.10), (1.88, 0.5), (1.28, 0.90)]))
    return paint(u, v, [(shape, (150, 150, 158, 255), OUTLINE)])


# ---- Image types of the load-options dialog ----------------------------------------------

def landscape_icon(u, v):
    # Sky, sun, two mountains and a meadow.
    return tile(u, v, (160, 205, 240, 255), [
        (sd_circle(u, v, 0.70, 0.30, 0.10), (245, 200, 70, 255)),
        (sd_polygon(u, v, [(0.02, 0.84), (0.40, 0.34), (0.78, 0.84)]), (110, 125, 140, 255)),
        (sd_polygon(u, v, [(0.44, 0.84), (0.72, 0.50), (1.00, 0.84)]), (85, 100, 115, 255)),
        (sd_polygon(u, v, [(0.31, 0.46), (0.40, 0.34), (0.49, 0.46), (0.40, 0.43)]), (240, 240, 245, 255)),
        (sd_box(u, v, 0.0, 0.76, 1.0, 1.0), (95, 160, 80, 255)),
    ])


def architecture_icon(u, v):
    # Temple front: gable, beam, four columns and a step.
    stone = (230, 220, 195, 255)
    dark = (120, 105, 85, 255)
    layers = [
        (sd_polygon(u, v, [(0.16, 0.38), (0.5, 0.17), (0.84, 0.38)]), stone, dark),
        (sd_box(u, v, 0.18, 0.38, 0.82, 0.45), stone, dark),
        (sd_box(u, v, 0.14, 0.78, 0.86, 0.86), stone, dark),
    ]
    for x in (0.22, 0.37, 0.52, 0.67):
        layers.append((sd_box(u, v, x, 0.49, x + 0.09, 0.74), stone, dark))
    return tile(u, v, (185, 210, 235, 255), layers)


def night_icon(u, v):
    # Dark sky with a crescent moon and three stars.
    light = (245, 235, 170, 255)
    moon = max(sd_circle(u, v, 0.42, 0.50, 0.25), -sd_circle(u, v, 0.53, 0.41, 0.21))
    stars = min(sd_polyline(u, v, [(x - 0.06, y), (x + 0.06, y)], 0.04) for x, y in
                ((0.72, 0.26), (0.80, 0.58), (0.62, 0.78)))
    stars = min(stars, min(sd_polyline(u, v, [(x, y - 0.06), (x, y + 0.06)], 0.04) for x, y in
                           ((0.72, 0.26), (0.80, 0.58), (0.62, 0.78))))
    return tile(u, v, (30, 40, 85, 255), [(moon, light), (stars, light)])


def portrait_icon(u, v):
    # Head and shoulders.
    return tile(u, v, (195, 205, 220, 255), [
        (sd_circle(u, v, 0.5, 1.02, 0.38), (80, 105, 150, 255), OUTLINE),
        (sd_box(u, v, 0.44, 0.50, 0.56, 0.66), (230, 190, 155, 255)),
        (sd_circle(u, v, 0.5, 0.40, 0.16), (230, 190, 155, 255), OUTLINE),
    ])


def vault_icon(u, v):
    # Old stone arch: an arch of wedge stones over a dark opening in a wall.
    wall = (175, 160, 135, 255)
    cx, cy = 0.5, 0.50
    opening = min(sd_circle(u, v, cx, cy, 0.20), sd_box(u, v, 0.30, cy, 0.70, 1.0))
    stones = max(sd_circle(u, v, cx, cy, 0.31), -sd_circle(u, v, cx, cy, 0.20), v - cy)
    joints = 1.0
    if stones <= 0.0:
        for k in range(1, 6):
            x, y = polar(cx, cy, 0.31, 30.0 * k)
            joints = min(joints, sd_segment(u, v, cx, cy, x, y, 0.025))
    return tile(u, v, wall, [
        (stones, (215, 200, 170, 255), (95, 80, 65, 255)),
        (max(joints, stones), (95, 80, 65, 255)),
        (opening, (55, 45, 40, 255)),
    ])


def interior_icon(u, v):
    # Room seen from the door: ceiling, side walls, floor and a window in the back wall.
    line = (90, 75, 60, 255)
    back = (0.34, 0.30, 0.66, 0.60)
    return tile(u, v, (215, 205, 185, 255), [
        (sd_polygon(u, v, [(0.0, 0.0), (1.0, 0.0), (back[2], back[1]), (back[0], back[1])]), (240, 235, 225, 255)),
        (sd_polygon(u, v, [(0.0, 1.0), (1.0, 1.0), (back[2], back[3]), (back[0], back[3])]), (170, 120, 80, 255)),
        (sd_box(u, v, *back), (235, 225, 205, 255), line),
        (sd_box(u, v, 0.43, 0.37, 0.57, 0.50), (140, 195, 240, 255), line),
        (min(sd_segment(u, v, 0.0, 0.0, back[0], back[1], 0.025),
             sd_segment(u, v, 1.0, 0.0, back[2], back[1], 0.025),
             sd_segment(u, v, 0.0, 1.0, back[0], back[3], 0.025),
             sd_segment(u, v, 1.0, 1.0, back[2], back[3], 0.025)), line),
    ])


def botany_icon(u, v):
    # Flower on a stem with two leaves.
    green = (70, 145, 65, 255)
    petals = min(sd_circle(u, v, *polar(0.5, 0.34, 0.12, 90.0 + 72.0 * k), 0.09) for k in range(5))
    return tile(u, v, (220, 238, 210, 255), [
        (sd_segment(u, v, 0.5, 0.40, 0.5, 0.90, 0.06), green),
        (sd_leaf(u, v, 0.5, 0.74, 0.22, 0.56, 0.08), green, (40, 95, 40, 255)),
        (sd_leaf(u, v, 0.5, 0.66, 0.78, 0.50, 0.08), green, (40, 95, 40, 255)),
        (petals, (230, 85, 115, 255), (150, 45, 70, 255)),
        (sd_circle(u, v, 0.5, 0.34, 0.065), (250, 205, 60, 255)),
    ])


def water_icon(u, v):
    # Sky over water with light wave crests.
    def wave(base, amplitude):
        return v - (base + amplitude * math.sin(2 * math.pi * 2.0 * u))
    crests = min(abs(wave(0.60, 0.035)), abs(wave(0.77, 0.035))) - 0.03
    return tile(u, v, (190, 220, 245, 255), [
        (-wave(0.42, 0.04), (45, 115, 185, 255)),
        (crests, (165, 210, 245, 255)),
    ])


def macro_icon(u, v):
    # Ladybird on a leaf, seen from close by.
    black = (30, 30, 30, 255)
    body = sd_circle(u, v, 0.52, 0.56, 0.22)
    spots = min(sd_circle(u, v, x, y, 0.05) for x, y in
                ((0.42, 0.50), (0.62, 0.50), (0.44, 0.66), (0.60, 0.66)))
    return tile(u, v, (230, 238, 220, 255), [
        (sd_leaf(u, v, 0.08, 0.92, 0.92, 0.12, 0.30), (95, 165, 75, 255), (50, 105, 45, 255)),
        (sd_circle(u, v, 0.52, 0.32, 0.10), black),
        (body, (215, 50, 40, 255), black),
        (max(body, sd_segment(u, v, 0.52, 0.34, 0.52, 0.80, 0.03)), black),
        (max(body, spots), black),
    ])


# ---- Split compare dock ------------------------------------------------------------------

COMPARE_FIRST = (70, 100, 145, 255)    # the first (left or upper) picture
COMPARE_SECOND = (225, 195, 115, 255)  # the second picture
COMPARE_LINE = (250, 250, 250, 255)


def compare_split_icon(side, line, flipped):
    """A picture tile cut by the divider `line` (ax, ay, bx, by); side(u, v) < 0 on the
    first picture's side. Flipped, the two pictures change sides."""
    first, second = (COMPARE_SECOND, COMPARE_FIRST) if flipped else (COMPARE_FIRST, COMPARE_SECOND)

    def shade(u, v):
        background = first if side(u, v) < 0.0 else second
        return tile(u, v, background, [(sd_segment(u, v, *line, 0.07), COMPARE_LINE, OUTLINE)])
    return shade


COMPARE_SPLITS = {
    # name: (side of the first picture, divider line)
    "CompareVertikal": (lambda u, v: u - 0.5, (0.5, 0.06, 0.5, 0.94)),
    "CompareHorizontal": (lambda u, v: v - 0.5, (0.06, 0.5, 0.94, 0.5)),
    "CompareDiagonal1": (lambda u, v: u + v - 1.0, (0.94, 0.06, 0.06, 0.94)),
    "CompareDiagonal2": (lambda u, v: u - v, (0.06, 0.06, 0.94, 0.94)),
}


def compare_flip_icon(u, v):
    # Two arrows passing each other: the pictures change sides.
    right = min(sd_box(u, v, 0.12, 0.29, 0.60, 0.41),
                sd_polygon(u, v, [(0.56, 0.16), (0.88, 0.35), (0.56, 0.54)]))
    left = min(sd_box(u, v, 0.40, 0.59, 0.88, 0.71),
               sd_polygon(u, v, [(0.44, 0.46), (0.12, 0.65), (0.44, 0.84)]))
    return paint(u, v, [(right, COMPARE_FIRST, OUTLINE), (left, COMPARE_SECOND, OUTLINE)])


def compare_ramp_icon(selected, marks=()):
    """The threshold bar: a grey ramp with diagonal hatching where selected(t) holds for
    the ramp position t (0..1) and red threshold lines at the positions in marks."""
    def shade(u, v):
        d = sd_round_box(u, v, 0.06, 0.22, 0.94, 0.78, 0.08)
        if d > 0.0:
            return None
        if d > -EDGE:
            return OUTLINE
        t = min(max((u - 0.06) / 0.88, 0.0), 1.0)
        if any(abs(t - m) < 0.035 for m in marks):
            return (200, 30, 30, 255)
        g = int(30 + 215 * t)
        if selected(t) and ((u + v) * 8.0) % 1.0 < 0.45:
            g = 255 - g
        return (g, g, g, 255)
    return shade


COMPARE_LOW, COMPARE_HIGH = 0.3, 0.7

COMPARE_ICONS = {
    "CompareBufferFlip": compare_flip_icon,
    "CompareLuminanceSelectOnOff": compare_ramp_icon(lambda t: False, (COMPARE_LOW, COMPARE_HIGH)),
    # Near either threshold, between them, outside them.
    "CompareLuminanceSelect1": compare_ramp_icon(
        lambda t: abs(t - COMPARE_LOW) < 0.09 or abs(t - COMPARE_HIGH) < 0.09),
    "CompareLuminanceSelect2": compare_ramp_icon(lambda t: COMPARE_LOW <= t <= COMPARE_HIGH),
    "CompareLuminanceSelect3": compare_ramp_icon(lambda t: t <= COMPARE_LOW or t >= COMPARE_HIGH),
}
for _name, (_side, _line) in COMPARE_SPLITS.items():
    COMPARE_ICONS[_name] = compare_split_icon(_side, _line, False)
    COMPARE_ICONS[_name + "Flipped"] = compare_split_icon(_side, _line, True)


# ---- Compare window ----------------------------------------------------------------------

SR_ORIGINAL = (120, 140, 170, 255)   # the original picture: cool grey-blue
SR_PROCESSED = (240, 170, 70, 255)   # the processed picture: warm orange
SR_LINE = (250, 250, 250, 255)


def sr_split(u, v, first, second):
    # One picture split down the middle: first colour left, second right, white separator.
    frame = sd_box(u, v, 0.10, 0.22, 0.90, 0.78)
    return paint(u, v, [
        (frame, first, OUTLINE),
        (max(frame, 0.5 - u), second),
        (max(frame, abs(u - 0.5) - 0.025), SR_LINE),
    ])


def sr_side(u, v, first, second):
    # Two pictures side by side with a gap.
    return paint(u, v, [
        (sd_box(u, v, 0.06, 0.28, 0.46, 0.72), first, OUTLINE),
        (sd_box(u, v, 0.54, 0.28, 0.94, 0.72), second, OUTLINE),
    ])


def sr_display_0(u, v):
    return sr_split(u, v, SR_PROCESSED, SR_ORIGINAL)


def sr_display_1(u, v):
    return sr_split(u, v, SR_ORIGINAL, SR_PROCESSED)


def sr_display_2(u, v):
    return sr_side(u, v, SR_PROCESSED, SR_ORIGINAL)


def sr_display_3(u, v):
    return sr_side(u, v, SR_ORIGINAL, SR_PROCESSED)


def sr_radar(u, v):
    # Overview: a small picture with the visible part outlined in white.
    picture = sd_box(u, v, 0.12, 0.22, 0.88, 0.78)
    box = abs(sd_box(u, v, 0.40, 0.36, 0.68, 0.60)) - 0.03
    return paint(u, v, [
        (picture, (90, 110, 140, 255), OUTLINE),
        (max(picture, 0.62 - v), (110, 150, 90, 255)),
        (box, SR_LINE),
    ])


def sr_zoom(u, v):
    # Magnifying glass.
    glass = sd_circle(u, v, 0.42, 0.42, 0.24)
    rim = abs(sd_circle(u, v, 0.42, 0.42, 0.24)) - 0.045
    handle = sd_segment(u, v, 0.60, 0.60, 0.84, 0.84, 0.13)
    return paint(u, v, [
        (glass, (205, 225, 245, 255)),
        (handle, (95, 75, 55, 255), OUTLINE),
        (rim, (70, 70, 70, 255)),
    ])


def sr_pointer(u, v, x, y):
    # A small mouse arrow with its tip at (x, y).
    return sd_polygon(u, v, [(x, y), (x, y + 0.36), (x + 0.09, y + 0.27), (x + 0.16, y + 0.40),
                             (x + 0.21, y + 0.37), (x + 0.14, y + 0.24), (x + 0.26, y + 0.24)])


def sr_zoom_mode_1(u, v):
    # The magnifier centred on the mouse.
    return paint(u, v, [
        (sd_box(u, v, 0.14, 0.14, 0.86, 0.86), (205, 225, 245, 255), OUTLINE),
        (sr_pointer(u, v, 0.46, 0.40), (30, 30, 30, 255), SR_LINE),
    ])


def sr_zoom_mode_2(u, v):
    # The magnifier beside the mouse.
    return paint(u, v, [
        (sd_box(u, v, 0.42, 0.42, 0.92, 0.92), (205, 225, 245, 255), OUTLINE),
        (sr_pointer(u, v, 0.08, 0.06), (30, 30, 30, 255), SR_LINE),
    ])


# ---- Exposure list dock ------------------------------------------------------------------

EXPOSURE_PHOTO = (110, 150, 200, 255)   # a photo of the series
EXPOSURE_HILL = (95, 155, 80, 255)
EXPOSURE_RED = (205, 60, 50, 255)
EXPOSURE_ARROW = (225, 225, 230, 255)


def exposure_photo(u, v, x0, y0, x1, y1):
    # A small photo: sky with a hill, dark rim.
    frame = sd_box(u, v, x0, y0, x1, y1)
    hill = max(frame, sd_circle(u, v, (x0 + x1) / 2, y1 + (y1 - y0) * 0.55, (y1 - y0) * 0.95))
    return [(frame, EXPOSURE_PHOTO, OUTLINE), (hill, EXPOSURE_HILL)]


def significance_check_icon(u, v):
    # Three photos of a series; the unused one in front is struck out in red.
    cross = min(sd_segment(u, v, 0.50, 0.52, 0.86, 0.88, 0.10),
                sd_segment(u, v, 0.86, 0.52, 0.50, 0.88, 0.10))
    return paint(u, v, exposure_photo(u, v, 0.06, 0.08, 0.58, 0.44)
                 + exposure_photo(u, v, 0.22, 0.26, 0.74, 0.62)
                 + exposure_photo(u, v, 0.42, 0.48, 0.94, 0.94)
                 + [(cross, EXPOSURE_RED, OUTLINE)])


def invert_order_icon(u, v):
    # Two arrows, one down on the left and one up on the right: the order turns round.
    down = min(sd_box(u, v, 0.22, 0.08, 0.38, 0.62),
               sd_polygon(u, v, [(0.08, 0.56), (0.52, 0.56), (0.30, 0.92)]))
    up = min(sd_box(u, v, 0.62, 0.38, 0.78, 0.92),
             sd_polygon(u, v, [(0.48, 0.44), (0.92, 0.44), (0.70, 0.08)]))
    return paint(u, v, [(down, EXPOSURE_PHOTO, OUTLINE), (up, EXPOSURE_ARROW, OUTLINE)])


def preset_up_icon(u, v):
    # A light triangle pointing up.
    return paint(u, v, [(sd_polygon(u, v, [(0.12, 0.76), (0.88, 0.76), (0.50, 0.20)]),
                         EXPOSURE_ARROW, OUTLINE)])


def preset_down_icon(u, v):
    return paint(u, v, [(sd_polygon(u, v, [(0.12, 0.24), (0.88, 0.24), (0.50, 0.80)]),
                         EXPOSURE_ARROW, OUTLINE)])


def exposure_delete_icon(u, v):
    # A red cross.
    cross = min(sd_segment(u, v, 0.18, 0.18, 0.82, 0.82, 0.20),
                sd_segment(u, v, 0.82, 0.18, 0.18, 0.82, 0.20))
    return paint(u, v, [(cross, EXPOSURE_RED, OUTLINE)])


EXPOSURE_ICONS = {
    "SignifikanzCheck": significance_check_icon,
    "ExposureSeriesInvertOrder": invert_order_icon,
    "PresetUp": preset_up_icon,
    "PresetDown": preset_down_icon,
    "ExposureDelete": exposure_delete_icon,
}


# ---- Fusion dock --------------------------------------------------------------------------

FUSION_GREY = (200, 200, 205, 255)
FUSION_BLUE = (85, 150, 215, 255)
FUSION_GREEN = (70, 160, 80, 255)
FUSION_RED = (190, 70, 60, 255)


def fusion_frames(u, v, count, fill):
    # count stacked picture frames, offset down and to the right, the front one filled.
    layers = []
    for k in range(count):
        o = 0.10 * k - 0.05 * (count - 1)
        layers.append((sd_round_box(u, v, 0.22 + o, 0.22 + o, 0.68 + o, 0.62 + o, 0.04),
                       (150, 150, 155, 255) if k < count - 1 else fill, OUTLINE))
    return layers


def hdr_mode_icon(bars):
    # Discrete (two bars) or integral (a smooth ramp) fusion over a picture frame.
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.10, 0.16, 0.90, 0.84, 0.08), (95, 95, 100, 255), OUTLINE)]
        if bars:
            for k in range(4):
                x0 = 0.20 + 0.16 * k
                layers.append((sd_box(u, v, x0, 0.70 - 0.12 * (k + 1), x0 + 0.11, 0.74),
                               FUSION_BLUE))
        else:
            layers.append((max(sd_box(u, v, 0.18, 0.26, 0.82, 0.74),
                               (0.74 - v) - (u - 0.18) * 0.75), FUSION_BLUE))
        return paint(u, v, layers)
    return shade


def fusion_sum_icon(count):
    # count frames summed into one: frames on the left, a plus sign on the right.
    def shade(u, v):
        layers = fusion_frames(u - 0.12, v, count, FUSION_GREY)
        plus = min(sd_box(u, v, 0.74, 0.66, 0.92, 0.72), sd_box(u, v, 0.80, 0.60, 0.86, 0.78))
        layers.append((plus, FUSION_BLUE, OUTLINE))
        return paint(u, v, layers)
    return shade


def fusion_sharp_icon(u, v):
    # A razor blade: a slanted blade with a bright edge.
    blade = sd_polygon(u, v, [(0.18, 0.62), (0.62, 0.18), (0.82, 0.38), (0.38, 0.82)])
    edge = sd_polygon(u, v, [(0.18, 0.62), (0.62, 0.18), (0.66, 0.22), (0.22, 0.66)])
    slot = sd_round_box(u, v, 0.44, 0.46, 0.56, 0.54, 0.03)
    return paint(u, v, [(blade, FUSION_GREY, OUTLINE), (edge, (250, 250, 250, 255)),
                        (slot, (95, 95, 100, 255))])


def depth_map_save_icon(u, v):
    # A depth ramp (dark to light) with a blue arrow into a tray below.
    ramp = sd_box(u, v, 0.12, 0.10, 0.88, 0.48)
    if ramp <= 0.0:
        g = int(40 + 200 * (u - 0.12) / 0.76)
        return (g, g, g, 255)
    arrow = min(sd_box(u, v, 0.44, 0.50, 0.56, 0.70),
                sd_polygon(u, v, [(0.32, 0.66), (0.50, 0.86), (0.68, 0.66)]))
    tray = sd_polyline(u, v, [(0.16, 0.76), (0.16, 0.90), (0.84, 0.90), (0.84, 0.76)], 0.06)
    return paint(u, v, [(ramp, (0, 0, 0, 0), OUTLINE), (arrow, FUSION_BLUE, OUTLINE),
                        (tray, (150, 150, 155, 255))])


def profile_save_icon(u, v):
    # A floppy disk.
    body = sd_round_box(u, v, 0.14, 0.14, 0.86, 0.86, 0.06)
    shutter = sd_box(u, v, 0.30, 0.14, 0.66, 0.38)
    label = sd_box(u, v, 0.26, 0.54, 0.74, 0.86)
    return paint(u, v, [(body, FUSION_BLUE, OUTLINE), (shutter, (210, 210, 215, 255)),
                        (label, (245, 245, 245, 255))])


def profile_delete_icon(u, v):
    # A red cross.
    cross = min(sd_segment(u, v, 0.24, 0.24, 0.76, 0.76, 0.16),
                sd_segment(u, v, 0.76, 0.24, 0.24, 0.76, 0.16))
    return paint(u, v, [(cross, FUSION_RED, OUTLINE)])


def plugin_send_icon(u, v):
    # A picture frame with a green arrow leaving to the right.
    frame = sd_round_box(u, v, 0.08, 0.20, 0.58, 0.80, 0.05)
    arrow = min(sd_box(u, v, 0.40, 0.44, 0.72, 0.56),
                sd_polygon(u, v, [(0.66, 0.28), (0.94, 0.50), (0.66, 0.72)]))
    return paint(u, v, [(frame, FUSION_GREY, OUTLINE), (arrow, FUSION_GREEN, OUTLINE)])


def plugin_cancel_icon(u, v):
    # A red disc with a white cross.
    cross = min(sd_segment(u, v, 0.34, 0.34, 0.66, 0.66, 0.09),
                sd_segment(u, v, 0.66, 0.34, 0.34, 0.66, 0.09))
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.42), FUSION_RED, (125, 40, 35, 255)),
                        (cross, (250, 250, 250, 255))])


FUSION_ICONS = {
    "HDRMode1": hdr_mode_icon(True),
    "HDRMode2": hdr_mode_icon(False),
    "FusionSum": fusion_sum_icon(2),
    "FusionSum2": fusion_sum_icon(3),
    "FusionSum3": fusion_sum_icon(4),
    "FusionSharp": fusion_sharp_icon,
    "TiefenkarteSpeichern": depth_map_save_icon,
    "HDRProfileSave": profile_save_icon,
    "HDRProfileDelete": profile_delete_icon,
    "PluginSendTo": plugin_send_icon,
    "PluginCancel": plugin_cancel_icon,
    "KontextMenuToDefault": set_default_icon,
    "RAWToDefault": set_default_icon,
}

# ---- Undo timeline rows ------------------------------------------------------------------

def timeline_load_icon(u, v):
    # Load an undo point: a green arrow turning back to the left over a picture frame.
    green = (80, 165, 90, 255)
    frame = sd_box(u, v, 0.30, 0.38, 0.90, 0.86)
    hole = sd_box(u, v, 0.38, 0.46, 0.82, 0.78)
    arrow = min(sd_arc(u, v, 0.48, 0.46, 0.26, 0.11, 20.0, 180.0),
                sd_polygon(u, v, [(0.06, 0.46), (0.34, 0.46), (0.20, 0.66)]))
    return paint(u, v, [
        (max(frame, -hole), (190, 190, 195, 255), OUTLINE),
        (hole, (150, 195, 235, 255)),
        (arrow, green, OUTLINE),
    ])


def timeline_edit_icon(u, v):
    # Edit the note: a yellow pencil lying diagonally, with a dark tip.
    body = sd_polygon(u, v, [(0.70, 0.12), (0.88, 0.30), (0.38, 0.80), (0.20, 0.62)])
    tip = sd_polygon(u, v, [(0.20, 0.62), (0.38, 0.80), (0.10, 0.90)])
    lead = sd_polygon(u, v, [(0.15, 0.76), (0.24, 0.85), (0.10, 0.90)])
    return paint(u, v, [
        (body, (235, 190, 70, 255), OUTLINE),
        (tip, (230, 205, 160, 255), OUTLINE),
        (lead, (50, 50, 50, 255)),
    ])


def timeline_delete_icon(u, v):
    # Delete the point: a red disc with a white cross.
    white = (250, 250, 250, 255)
    cross = min(sd_segment(u, v, 0.33, 0.33, 0.67, 0.67, 0.11), sd_segment(u, v, 0.67, 0.33, 0.33, 0.67, 0.11))
    return paint(u, v, [
        (sd_circle(u, v, 0.5, 0.5, 0.42), (205, 65, 60, 255), (140, 40, 35, 255)),
        (cross, white),
    ])


TIMELINE_ICONS = {
    "TimelineLoad": timeline_load_icon,
    "TimelineEdit": timeline_edit_icon,
    "TimelineDelete": timeline_delete_icon,
}


# ---- Post-processing dock: operator pages ----------------------------------------------

PP_BLUE = (85, 150, 215, 255)
PP_GREY = (200, 200, 205, 255)
PP_RED = (205, 70, 60, 255)


def pp_browser_icon(u, v):
    # Four small picture tiles in a grid (browse with previews).
    tiles = [(0.10, 0.10), (0.53, 0.10), (0.10, 0.53), (0.53, 0.53)]
    shades = [PP_BLUE, PP_GREY, PP_GREY, PP_BLUE]
    return paint(u, v, [(sd_round_box(u, v, x, y, x + 0.37, y + 0.37, 0.06), c, OUTLINE)
                        for (x, y), c in zip(tiles, shades)])


def pp_texture_icon(u, v):
    # A tile of a checker texture.
    def shade_at(u, v):
        return (150, 120, 90, 255) if (int(u * 5) + int(v * 5)) % 2 else (215, 190, 150, 255)
    return tile(u, v, shade_at(u, v), [])


def pp_play_icon(u, v):
    # Triangle pointing to the right.
    return paint(u, v, [(sd_polygon(u, v, [(0.22, 0.12), (0.86, 0.5), (0.22, 0.88)]),
                         (90, 170, 95, 255), OUTLINE)])


def pp_shape_distance(u, v, cx, cy, rx, ry):
    # Approximate distance to an ellipse.
    return (math.hypot((u - cx) / rx, (v - cy) / ry) - 1.0) * min(rx, ry)


def pp_geometry_edit_icon(u, v):
    # A soft shape with a pencil over it.
    pencil = sd_polyline(u, v, [(0.88, 0.14), (0.42, 0.62)], 0.09)
    tip = sd_polygon(u, v, [(0.42, 0.62), (0.33, 0.72), (0.37, 0.57), (0.47, 0.67)])
    return paint(u, v, [
        (pp_shape_distance(u, v, 0.42, 0.55, 0.34, 0.26), PP_BLUE, OUTLINE),
        (pencil, (235, 190, 70, 255), OUTLINE),
        (tip, (60, 60, 60, 255)),
    ])


def pp_geometry_copy_icon(u, v):
    # Two overlapping shapes.
    return paint(u, v, [
        (pp_shape_distance(u, v, 0.38, 0.40, 0.26, 0.22), PP_GREY, OUTLINE),
        (pp_shape_distance(u, v, 0.62, 0.62, 0.26, 0.22), PP_BLUE, OUTLINE),
    ])


def pp_geometry_paste_icon(u, v):
    # A clipboard with a shape on it.
    return paint(u, v, [
        (sd_round_box(u, v, 0.18, 0.14, 0.82, 0.92, 0.06), (175, 140, 95, 255), OUTLINE),
        (sd_box(u, v, 0.36, 0.08, 0.64, 0.22), PP_GREY, OUTLINE),
        (pp_shape_distance(u, v, 0.5, 0.58, 0.22, 0.18), PP_BLUE, OUTLINE),
    ])


def pp_geometry_preset_icon(u, v):
    # A tile with a linear gradient from dark to light.
    g = int(40 + 200 * max(0.0, min(1.0, u)))
    return tile(u, v, (g, g, g, 255), [])


def pp_geometry_delete_icon(u, v):
    # A shape crossed out in red.
    cross = min(sd_segment(u, v, 0.22, 0.22, 0.78, 0.78, 0.10),
                sd_segment(u, v, 0.78, 0.22, 0.22, 0.78, 0.10))
    return paint(u, v, [
        (pp_shape_distance(u, v, 0.5, 0.5, 0.36, 0.28), PP_GREY, OUTLINE),
        (cross, PP_RED, OUTLINE),
    ])


# ---- Batch window: series and image commands of a found series' menu ----------------------

BATCH_GREEN = (90, 170, 95, 255)


def batch_photo_distance(u, v, x0, y0):
    # A small photo frame 0.5 wide and 0.4 high with its top left corner at x0, y0.
    return sd_round_box(u, v, x0, y0, x0 + 0.5, y0 + 0.4, 0.04)


def batch_badge(u, v, kind):
    # The command's mark in the lower right quarter: plus, minus, cross or arrow.
    if kind == "plus":
        return min(sd_segment(u, v, 0.74, 0.56, 0.74, 0.92, 0.10),
                   sd_segment(u, v, 0.56, 0.74, 0.92, 0.74, 0.10)), BATCH_GREEN
    if kind == "minus":
        return sd_segment(u, v, 0.56, 0.74, 0.92, 0.74, 0.11), PP_GREY
    if kind == "cross":
        return min(sd_segment(u, v, 0.58, 0.58, 0.90, 0.90, 0.10),
                   sd_segment(u, v, 0.90, 0.58, 0.58, 0.90, 0.10)), PP_RED
    if kind == "arrow":
        return sd_polygon(u, v, [(0.56, 0.56), (0.94, 0.75), (0.56, 0.94)]), BATCH_GREEN
    if kind == "scissors":
        return min(sd_circle(u, v, 0.64, 0.84, 0.07), sd_circle(u, v, 0.86, 0.84, 0.07),
                   sd_segment(u, v, 0.66, 0.78, 0.88, 0.52, 0.06),
                   sd_segment(u, v, 0.84, 0.78, 0.62, 0.52, 0.06)), PP_GREY
    return sd_round_box(u, v, 0.58, 0.52, 0.94, 0.94, 0.04), (175, 140, 95, 255)


def batch_series_icon(kind):
    # Three stacked photos (a series) with the command's mark.
    def icon(u, v):
        d, colour = batch_badge(u, v, kind)
        return paint(u, v, [
            (batch_photo_distance(u, v, 0.22, 0.06), PP_GREY, OUTLINE),
            (batch_photo_distance(u, v, 0.14, 0.16), PP_GREY, OUTLINE),
            (batch_photo_distance(u, v, 0.06, 0.26), PP_BLUE, OUTLINE),
            (d, colour, OUTLINE),
        ])
    return icon


def batch_image_icon(kind):
    # One photo with the command's mark.
    def icon(u, v):
        d, colour = batch_badge(u, v, kind)
        return paint(u, v, [
            (batch_photo_distance(u, v, 0.06, 0.16), PP_BLUE, OUTLINE),
            (d, colour, OUTLINE),
        ])
    return icon


# ---- Post-processing dock: catalogue, chain list and layer icons ---------------------------

PP_GREEN = (90, 170, 95, 255)
PP_FADED = (175, 175, 180, 255)
# Item tints of the operator types (enhance, geometry, exposure, colour, smooth, artwork,
# mask), drawn opaque.
PP_TYPE_COLOURS = {
    "Enhance": (225, 215, 50, 255), "Geometry": (110, 200, 60, 255),
    "Luminance": (60, 200, 175, 255), "Color": (70, 110, 230, 255),
    "Smooth": (170, 70, 225, 255), "Artistic": (225, 70, 160, 255), "Mask": (128, 128, 128, 255),
}
PP_LAYER_COLOURS = [(200, 200, 205, 255), (240, 200, 80, 255), (245, 170, 60, 255),
                    (240, 130, 60, 255), (225, 95, 70, 255)]


def pp_layer_icon(index, selective):
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.08, 0.30, 0.62, 0.84, 0.05), PP_GREY, OUTLINE),
                  (sd_round_box(u, v, 0.30, 0.10, 0.84, 0.64, 0.05), PP_LAYER_COLOURS[index], OUTLINE)]
        if selective:
            layers.append((sd_circle(u, v, 0.74, 0.76, 0.17), PP_BLUE, OUTLINE))
        return paint(u, v, layers)
    return shade


def pp_layer_impossible_icon(u, v):
    cross = min(sd_segment(u, v, 0.25, 0.25, 0.75, 0.75, 0.08),
                sd_segment(u, v, 0.75, 0.25, 0.25, 0.75, 0.08))
    return paint(u, v, [(sd_round_box(u, v, 0.12, 0.12, 0.88, 0.88, 0.05), PP_FADED, OUTLINE),
                        (cross, PP_RED, OUTLINE)])


def pp_type_icon(colour, active):
    def shade(u, v):
        if active:
            return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.34), colour, OUTLINE)])
        return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.34), PP_FADED, (120, 120, 125, 255)),
                            (sd_circle(u, v, 0.5, 0.5, 0.18), (235, 235, 235, 255))])
    return shade


def pp_all_types_icon(active):
    colours = list(PP_TYPE_COLOURS.values())[:3] if active else [PP_FADED] * 3
    def shade(u, v):
        return paint(u, v, [(sd_circle(u, v, x, y, 0.2), c, OUTLINE)
                            for (x, y), c in zip([(0.3, 0.32), (0.7, 0.32), (0.5, 0.7)], colours)])
    return shade


def pp_importance_icon(level, wide):
    # Rising bars; filled up to the level (all levels: every bar filled, with a frame).
    bars = 3
    def shade(u, v):
        layers = []
        if level == 0:
            layers.append((sd_round_box(u, v, 0.06, 0.06, 0.94, 0.94, 0.08), (230, 230, 235, 255), OUTLINE))
        for b in range(bars):
            x0 = 0.18 + b * 0.23
            top = 0.70 - b * 0.20
            on = level == 0 or b < level
            layers.append((sd_box(u, v, x0, top, x0 + 0.17, 0.84), PP_GREEN if on else PP_FADED, OUTLINE))
        return paint(u, v, layers)
    return shade


def pp_stack_icon(pattern):
    # Three list rows with a switch each; pattern tells which are on.
    def shade(u, v):
        layers = []
        for r, on in enumerate(pattern):
            y = 0.14 + r * 0.27
            layers.append((sd_round_box(u, v, 0.10, y, 0.30, y + 0.18, 0.03), PP_GREEN if on else PP_FADED, OUTLINE))
            layers.append((sd_box(u, v, 0.40, y + 0.05, 0.90, y + 0.13), PP_GREY, OUTLINE))
        return paint(u, v, layers)
    return shade


def pp_check_icon(checked):
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.16, 0.16, 0.84, 0.84, 0.06), (240, 240, 240, 255), OUTLINE)]
        if checked:
            layers.append((sd_polyline(u, v, [(0.28, 0.52), (0.45, 0.70), (0.74, 0.30)], 0.08), PP_GREEN))
        return paint(u, v, layers)
    return shade


def pp_add_icon(u, v):
    plus = min(sd_segment(u, v, 0.5, 0.2, 0.5, 0.8, 0.11), sd_segment(u, v, 0.2, 0.5, 0.8, 0.5, 0.11))
    return paint(u, v, [(plus, PP_GREEN, OUTLINE)])


def pp_move_icon(up):
    def shade(u, v):
        bar_y = 0.12 if up else 0.80
        tip, base = (0.30, 0.62) if up else (0.70, 0.38)
        return paint(u, v, [
            (sd_box(u, v, 0.15, bar_y, 0.85, bar_y + 0.08), OUTLINE),
            (sd_polygon(u, v, [(0.5, tip), (0.22, base), (0.78, base)]), PP_BLUE, OUTLINE),
            (sd_box(u, v, 0.42, min(base, 0.88 if up else 0.12), 0.58, max(base, 0.88 if up else 0.12)), PP_BLUE, OUTLINE),
        ])
    return shade


def pp_delete_icon(all_rows):
    def shade(u, v):
        layers = []
        if all_rows:
            layers += [(sd_box(u, v, 0.12, y, 0.88, y + 0.1), PP_GREY, OUTLINE) for y in (0.15, 0.45, 0.75)]
        cross = min(sd_segment(u, v, 0.25, 0.25, 0.75, 0.75, 0.10),
                    sd_segment(u, v, 0.75, 0.25, 0.25, 0.75, 0.10))
        layers.append((cross, PP_RED, OUTLINE))
        return paint(u, v, layers)
    return shade


def pp_radius_icon(u, v):
    return paint(u, v, [
        (abs(math.hypot(u - 0.5, v - 0.5) - 0.36) - 0.04, PP_BLUE, OUTLINE),
        (sd_segment(u, v, 0.5, 0.5, 0.84, 0.5, 0.05), OUTLINE),
        (sd_circle(u, v, 0.5, 0.5, 0.07), PP_RED),
    ])


def pp_copy_original_icon(u, v):
    return paint(u, v, [
        (sd_round_box(u, v, 0.08, 0.30, 0.62, 0.88, 0.05), PP_GREY, OUTLINE),
        (sd_round_box(u, v, 0.38, 0.08, 0.92, 0.62, 0.05), PP_BLUE, OUTLINE),
        (sd_polygon(u, v, [(0.18, 0.48), (0.42, 0.48), (0.30, 0.70)]), PP_GREEN, OUTLINE),
    ])


# ---- Optimiser panel ----------------------------------------------------------------------

def opt_reset_icon(u, v):
    # A circular arrow.
    return paint(u, v, [
        (sd_arc(u, v, 0.5, 0.5, 0.32, 0.07, 40, 330), PP_BLUE, OUTLINE),
        (sd_polygon(u, v, [(0.70, 0.12), (0.92, 0.34), (0.64, 0.40)]), PP_BLUE, OUTLINE),
    ])


def opt_denoise_icon(u, v):
    # Scattered grains on the left, smooth on the right.
    grains = min(sd_circle(u, v, x, y, 0.05) for x, y in
                 ((0.16, 0.22), (0.30, 0.46), (0.14, 0.70), (0.34, 0.82), (0.28, 0.16)))
    return paint(u, v, [(sd_round_box(u, v, 0.08, 0.08, 0.92, 0.92, 0.08), PP_GREY, OUTLINE),
                        (sd_box(u, v, 0.52, 0.12, 0.88, 0.88), PP_BLUE),
                        (grains, OUTLINE)])


def opt_tonal_icon(u, v):
    # A tone curve over a dark-to-light ramp.
    ramp = (int(40 + 180 * u), int(40 + 180 * u), int(40 + 180 * u), 255)
    curve = sd_polyline(u, v, [(0.1, 0.9), (0.35, 0.55), (0.6, 0.32), (0.9, 0.1)], 0.05)
    return tile(u, v, ramp, [(curve, PP_RED)])


def opt_clarity_icon(u, v):
    # A diamond with a sharp edge.
    return paint(u, v, [(sd_polygon(u, v, [(0.5, 0.08), (0.92, 0.5), (0.5, 0.92), (0.08, 0.5)]),
                         PP_BLUE, OUTLINE),
                        (sd_segment(u, v, 0.5, 0.08, 0.5, 0.92, 0.03), OUTLINE)])


def opt_colour_icon(u, v):
    # Three overlapping colour discs.
    return paint(u, v, [(sd_circle(u, v, 0.36, 0.38, 0.24), PP_RED, OUTLINE),
                        (sd_circle(u, v, 0.64, 0.38, 0.24), PP_GREEN, OUTLINE),
                        (sd_circle(u, v, 0.5, 0.64, 0.24), PP_BLUE, OUTLINE)])


def opt_sharpen_icon(u, v):
    # A triangle pointing up with a crisp tip.
    return paint(u, v, [(sd_polygon(u, v, [(0.5, 0.08), (0.90, 0.88), (0.10, 0.88)]), PP_GREY, OUTLINE),
                        (sd_polygon(u, v, [(0.5, 0.08), (0.64, 0.36), (0.36, 0.36)]), PP_RED)])


OPTIMIZER_ICONS = {
    "ResetOptimizer": opt_reset_icon,
    "OptimizerEntrauschen": opt_denoise_icon,
    "OptimizerTonwert": opt_tonal_icon,
    "OptimizerKlarheity": opt_clarity_icon,
    "OptimizerColor": opt_colour_icon,
    "OptimizerScharf": opt_sharpen_icon,
}


PP_DOCK_ICONS = {
    "Layer_xx_impossible": pp_layer_impossible_icon,
    "RadiusDisplay": pp_radius_icon,
    "Copy2Original": pp_copy_original_icon,
    "FilterListAllActive": pp_all_types_icon(True),
    "FilterListAllInActive": pp_all_types_icon(False),
    "StacklistAllActive": pp_stack_icon([1, 1, 1]),
    "StacklistUptothis": pp_stack_icon([1, 1, 0]),
    "StacklistOnlythis": pp_stack_icon([0, 1, 0]),
    "StacklistAllInActive": pp_stack_icon([0, 0, 0]),
    "KontextMenuTMadd": pp_add_icon,
    "KontextMenuInactive": pp_check_icon(True),
    "KontextMenuActive": pp_check_icon(False),
    "KontextMenuDuplicate": pp_geometry_copy_icon,
    "KontextMenuTop": pp_move_icon(True),
    "KontextMenuBottom": pp_move_icon(False),
    "KontextMenuDelete": pp_delete_icon(False),
    "KontextMenuDeleteAll": pp_delete_icon(True),
}
for _i, _name in enumerate(["Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                            "Layer_03_lighten", "Layer_04_lighten"]):
    PP_DOCK_ICONS[_name] = pp_layer_icon(_i, False)
    PP_DOCK_ICONS[_name + "+selective"] = pp_layer_icon(_i, True)
for _type, _colour in PP_TYPE_COLOURS.items():
    PP_DOCK_ICONS["FilterList%sActive" % _type] = pp_type_icon(_colour, True)
    PP_DOCK_ICONS["FilterList%sInActive" % _type] = pp_type_icon(_colour, False)
for _level, _suffix in enumerate(["ImportanceAll", "Importance1", "Importance2", "Importance3"]):
    PP_DOCK_ICONS["FilterList_" + _suffix] = pp_importance_icon(_level, True)
    if _level < 3:
        PP_DOCK_ICONS["FilterListTM_" + _suffix] = pp_importance_icon(_level, True)


# ---- Finishing panels: magnifier, point of interest, painters, information, exports -------

def radar_compare_icon(u, v):
    # Two halves of a picture, grey and blue, with a divider.
    return paint(u, v, [(sd_round_box(u, v, 0.08, 0.18, 0.50, 0.82, 0.06), PP_GREY, OUTLINE),
                        (sd_round_box(u, v, 0.50, 0.18, 0.92, 0.82, 0.06), PP_BLUE, OUTLINE),
                        (sd_segment(u, v, 0.5, 0.1, 0.5, 0.9, 0.04), OUTLINE)])


def poi_icon(u, v):
    # A target: ring and centre dot.
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.38), PP_GREY, OUTLINE),
                        (sd_circle(u, v, 0.5, 0.5, 0.22), PP_RED, OUTLINE),
                        (sd_circle(u, v, 0.5, 0.5, 0.07), OUTLINE)])


def poi_reset_icon(u, v):
    return paint(u, v, [(sd_arc(u, v, 0.5, 0.5, 0.32, 0.07, 40, 330), PP_RED, OUTLINE),
                        (sd_polygon(u, v, [(0.70, 0.12), (0.92, 0.34), (0.64, 0.40)]), PP_RED, OUTLINE),
                        (sd_circle(u, v, 0.5, 0.5, 0.08), OUTLINE)])


def poi_on_save_remove_icon(u, v):
    # A floppy with a crossed target.
    return paint(u, v, [(sd_round_box(u, v, 0.12, 0.12, 0.88, 0.88, 0.06), PP_BLUE, OUTLINE),
                        (sd_box(u, v, 0.30, 0.12, 0.70, 0.36), PP_GREY, OUTLINE),
                        (sd_circle(u, v, 0.5, 0.64, 0.16), PP_RED, OUTLINE),
                        (sd_segment(u, v, 0.34, 0.80, 0.66, 0.48, 0.04), OUTLINE)])


def sp_open_icon(u, v):
    # A brush over a picture.
    return paint(u, v, [(sd_round_box(u, v, 0.08, 0.30, 0.70, 0.92, 0.06), PP_GREY, OUTLINE),
                        (sd_segment(u, v, 0.40, 0.62, 0.88, 0.12, 0.07), (180, 130, 70, 255), OUTLINE),
                        (sd_circle(u, v, 0.36, 0.66, 0.09), PP_RED, OUTLINE)])


def sp_optimize_icon(u, v):
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.40), PP_GREEN, OUTLINE),
                        (sd_polyline(u, v, [(0.30, 0.52), (0.45, 0.68), (0.72, 0.34)], 0.06), (250, 250, 250, 255))])


def info_line_icon(colour, mark):
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.10, 0.10, 0.90, 0.90, 0.14), colour, OUTLINE)]
        if mark == "film":
            layers += [(min(sd_box(u, v, 0.22, y, 0.30, y + 0.08) for y in (0.2, 0.4, 0.6)), OUTLINE),
                       (sd_box(u, v, 0.40, 0.24, 0.78, 0.76), (250, 250, 250, 255), OUTLINE)]
        elif mark == "grain":
            layers += [(min(sd_circle(u, v, x, y, 0.05) for x, y in
                            ((0.3, 0.3), (0.6, 0.35), (0.45, 0.55), (0.7, 0.7), (0.3, 0.72))), OUTLINE)]
        elif mark == "fractal":
            layers += [(sd_polyline(u, v, [(0.2, 0.8), (0.4, 0.4), (0.6, 0.6), (0.8, 0.2)], 0.05), OUTLINE)]
        elif mark == "tone":
            layers += [(sd_circle(u, v, 0.5, 0.5, 0.22), (215, 170, 90, 255), OUTLINE)]
        elif mark == "optimizer":
            layers += [(sd_polygon(u, v, [(0.5, 0.2), (0.8, 0.78), (0.2, 0.78)]), PP_GREY, OUTLINE)]
        elif mark == "clear":
            layers += [(sd_segment(u, v, 0.3, 0.3, 0.7, 0.7, 0.06), OUTLINE),
                       (sd_segment(u, v, 0.7, 0.3, 0.3, 0.7, 0.06), OUTLINE)]
        elif mark == "default":
            layers += [(sd_arc(u, v, 0.5, 0.5, 0.24, 0.06, 40, 330), OUTLINE)]
        return paint(u, v, layers)
    return shade


def move_icon(colour, kind):
    # A round lens or lamp with arrows for the move: off, left-right, up-down, depth, shadow.
    def shade(u, v):
        layers = [(sd_circle(u, v, 0.5, 0.5, 0.28), colour, OUTLINE)]
        if kind == "off":
            layers += [(sd_segment(u, v, 0.2, 0.8, 0.8, 0.2, 0.05), PP_RED)]
        elif kind == "LR":
            layers += [(sd_segment(u, v, 0.04, 0.5, 0.20, 0.5, 0.05), OUTLINE),
                       (sd_segment(u, v, 0.80, 0.5, 0.96, 0.5, 0.05), OUTLINE)]
        elif kind == "UD":
            layers += [(sd_segment(u, v, 0.5, 0.04, 0.5, 0.20, 0.05), OUTLINE),
                       (sd_segment(u, v, 0.5, 0.80, 0.5, 0.96, 0.05), OUTLINE)]
        elif kind == "Z":
            layers += [(sd_segment(u, v, 0.08, 0.92, 0.26, 0.74, 0.05), OUTLINE),
                       (sd_segment(u, v, 0.74, 0.26, 0.92, 0.08, 0.05), OUTLINE)]
        elif kind == "shadow":
            layers = [(sd_circle(u, v, 0.64, 0.66, 0.28), (90, 90, 95, 255))] + layers
        return paint(u, v, layers)
    return shade


def rotation_icon(axis):
    def shade(u, v):
        layers = [(sd_box(u, v, 0.28, 0.28, 0.72, 0.72), PP_GREY, OUTLINE)]
        if axis == "off":
            layers += [(sd_segment(u, v, 0.2, 0.8, 0.8, 0.2, 0.05), PP_RED)]
        elif axis == "X":
            layers += [(sd_arc(u, v, 0.5, 0.5, 0.40, 0.05, 200, 340), PP_BLUE)]
        elif axis == "Y":
            layers += [(sd_arc(u, v, 0.5, 0.5, 0.40, 0.05, 110, 250), PP_BLUE)]
        elif axis == "Z":
            layers += [(sd_arc(u, v, 0.5, 0.5, 0.40, 0.05, 20, 300), PP_BLUE)]
        else:
            layers += [(sd_polygon(u, v, [(0.28, 0.28), (0.72, 0.28), (0.9, 0.1), (0.46, 0.1)]), PP_BLUE, OUTLINE)]
        return paint(u, v, layers)
    return shade


def anaglyph_icon(other):
    def shade(u, v):
        return paint(u, v, [(sd_circle(u, v, 0.34, 0.5, 0.24), (215, 60, 50, 255), OUTLINE),
                            (sd_circle(u, v, 0.66, 0.5, 0.24), other, OUTLINE),
                            (sd_segment(u, v, 0.58, 0.5, 0.42, 0.5, 0.04), OUTLINE)])
    return shade


def anim_web_icon(u, v):
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.40), PP_BLUE, OUTLINE),
                        (sd_segment(u, v, 0.10, 0.5, 0.90, 0.5, 0.03), OUTLINE),
                        (sd_arc(u, v, 0.5, 0.5, 0.20, 0.03, 0, 360), OUTLINE)])


def anim_video_icon(u, v):
    return paint(u, v, [(sd_round_box(u, v, 0.08, 0.24, 0.66, 0.76, 0.06), PP_GREY, OUTLINE),
                        (sd_polygon(u, v, [(0.66, 0.5), (0.92, 0.28), (0.92, 0.72)]), PP_GREY, OUTLINE),
                        (sd_circle(u, v, 0.37, 0.5, 0.1), PP_RED)])


def vrml_export_icon(u, v):
    # A wireframe relief.
    return paint(u, v, [(sd_polygon(u, v, [(0.1, 0.8), (0.35, 0.35), (0.55, 0.55), (0.75, 0.2), (0.9, 0.8)]),
                         PP_GREEN, OUTLINE),
                        (sd_segment(u, v, 0.35, 0.35, 0.55, 0.8, 0.03), OUTLINE),
                        (sd_segment(u, v, 0.75, 0.2, 0.55, 0.8, 0.03), OUTLINE)])


FINISHING_ICONS = {
    "RadarCompareWindow": radar_compare_icon,
    "POIReset": poi_reset_icon,
    "PointOfInterest": poi_icon,
    "POIOnSaveRemove": poi_on_save_remove_icon,
    "SP_open": sp_open_icon,
    "SP_optimize": sp_optimize_icon,
    "InfoArea_Fotofilm": info_line_icon(PP_GREY, "film"),
    "InfoArea_Optimizer": info_line_icon(PP_BLUE, "optimizer"),
    "InfoArea_Farbtonung": info_line_icon(PP_GREY, "tone"),
    "InfoArea_Default": info_line_icon(PP_GREY, "default"),
    "InfoArea_Clear": info_line_icon(PP_GREY, "clear"),
    "AnimWeb": anim_web_icon,
    "AnimVideo": anim_video_icon,
    "ResetWebAnim": opt_reset_icon,
    "VrmlExport": vrml_export_icon,
    "anaglyph_RC": anaglyph_icon((60, 200, 210, 255)),
    "anaglyph_RB": anaglyph_icon((60, 80, 215, 255)),
    "anaglyph_RG": anaglyph_icon((70, 185, 80, 255)),
}
for _kind in ("off", "LR", "UD", "Z"):
    FINISHING_ICONS["CameraMove_" + _kind] = move_icon(PP_GREY, _kind)
for _kind in ("off", "LR", "UD", "Z", "shadow"):
    FINISHING_ICONS["LightMove_" + _kind] = move_icon((245, 215, 90, 255), _kind)
for _name, _axis in (("Rot3DAus", "off"), ("Rot3DXachse", "X"), ("Rot3DYachse", "Y"), ("Rot3DZachse", "Z"),
                     ("Rot3DPerspektive", "P")):
    FINISHING_ICONS[_name] = rotation_icon(_axis)


# ---- Stencil window -----------------------------------------------------------------------

STENCIL_RING = (235, 235, 235, 255)
STENCIL_SOURCE = (120, 180, 235, 255)
STENCIL_RED = (215, 70, 60, 255)
STENCIL_GREEN = (80, 175, 90, 255)


def stencil_pair(u, v, extra=None):
    # A destination ring on the right and a dashed-looking source disc on the left, joined.
    layers = [(sd_segment(u, v, 0.30, 0.62, 0.62, 0.40, 0.06), STENCIL_RING),
              (abs(sd_circle(u, v, 0.66, 0.38, 0.22)) - 0.05, STENCIL_RING, OUTLINE),
              (sd_circle(u, v, 0.28, 0.66, 0.16), STENCIL_SOURCE, OUTLINE)]
    return paint(u, v, layers + (extra or []))


def stencil_variation_icon(u, v):
    # Dark ground with bright specks and a scratch: the variation view.
    ground = sd_round_box(u, v, 0.08, 0.08, 0.92, 0.92, 0.08)
    specks = min(sd_circle(u, v, 0.30, 0.32, 0.07), sd_circle(u, v, 0.70, 0.66, 0.06),
                 sd_segment(u, v, 0.22, 0.78, 0.60, 0.24, 0.03))
    return paint(u, v, [(ground, (40, 40, 44, 255), OUTLINE), (specks, STENCIL_RING)])


def stencil_new_icon(u, v):
    plus = min(sd_segment(u, v, 0.78, 0.62, 0.78, 0.94, 0.07), sd_segment(u, v, 0.62, 0.78, 0.94, 0.78, 0.07))
    return stencil_pair(u, v, [(plus, STENCIL_GREEN, OUTLINE)])


def stencil_cross(u, v):
    return min(sd_segment(u, v, 0.64, 0.64, 0.92, 0.92, 0.07), sd_segment(u, v, 0.92, 0.64, 0.64, 0.92, 0.07))


def stencil_recalc_icon(u, v):
    arc = sd_arc(u, v, 0.50, 0.50, 0.34, 0.08, 30, 320)
    head = sd_polygon(u, v, [(0.74, 0.18), (0.92, 0.36), (0.70, 0.40)])
    return paint(u, v, [(min(arc, head), STENCIL_SOURCE, OUTLINE), (sd_circle(u, v, 0.5, 0.5, 0.12), STENCIL_RING)])


def stencil_best_match_icon(u, v):
    # A source disc under a magnifier.
    lens = abs(sd_circle(u, v, 0.42, 0.42, 0.24)) - 0.05
    grip = sd_segment(u, v, 0.60, 0.60, 0.88, 0.88, 0.08)
    return paint(u, v, [(sd_circle(u, v, 0.42, 0.42, 0.14), STENCIL_SOURCE), (min(lens, grip), STENCIL_RING, OUTLINE)])


STENCIL_ICONS = {
    "StencilShowVariation": stencil_variation_icon,
    "StencilActive": stencil_pair,
    "StencilShowSources": lambda u, v: paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.30), STENCIL_SOURCE, OUTLINE),
                                                   (sd_circle(u, v, 0.5, 0.5, 0.10), STENCIL_RING)]),
    "StencilNew": stencil_new_icon,
    "StencilRecalcAll": stencil_recalc_icon,
    "StencilDeleteAll": lambda u, v: stencil_pair(u, v, [(stencil_cross(u, v), STENCIL_RED, OUTLINE),
                                                         (stencil_cross(u - 0.5, v), STENCIL_RED, OUTLINE)]),
    "StencilBestMatch": stencil_best_match_icon,
    "StencilDelete": lambda u, v: stencil_pair(u, v, [(stencil_cross(u, v), STENCIL_RED, OUTLINE)]),
}


# ---- Crop window -------------------------------------------------------------------------

CROP_FRAME = (225, 225, 230, 255)
CROP_LINE = (60, 60, 65, 255)
CROP_ACCENT = (85, 150, 215, 255)


def crop_frame_layers(u, v):
    # A light picture frame that the helper lines are drawn on.
    return [(sd_round_box(u, v, 0.08, 0.18, 0.92, 0.82, 0.04), CROP_FRAME, OUTLINE)]


def crop_lines_icon(ratio):
    def shade(u, v):
        xs = (0.08 + 0.84 * ratio, 0.92 - 0.84 * ratio)
        ys = (0.18 + 0.64 * ratio, 0.82 - 0.64 * ratio)
        lines = min(min(sd_segment(u, v, x, 0.18, x, 0.82, 0.035) for x in xs),
                    min(sd_segment(u, v, 0.08, y, 0.92, y, 0.035) for y in ys))
        return paint(u, v, crop_frame_layers(u, v) + [(lines, CROP_LINE)])
    return shade


def crop_none_icon(u, v):
    return paint(u, v, crop_frame_layers(u, v))


def crop_spiral_distance(u, v):
    # Quarter arcs of shrinking radius inside the frame, turning inward from the left.
    return min(sd_arc(u, v, 0.72, 0.82, 0.62, 0.04, 90, 180),
               sd_arc(u, v, 0.72, 0.42, 0.20, 0.04, 0, 90),
               sd_arc(u, v, 0.80, 0.42, 0.12, 0.04, 270, 360))


def crop_spiral_icon(u, v):
    return paint(u, v, crop_frame_layers(u, v) + [(crop_spiral_distance(u, v), CROP_LINE)])


def crop_flip_icon(horizontal):
    def shade(u, v):
        if horizontal:
            shaft = sd_segment(u, v, 0.22, 0.5, 0.78, 0.5, 0.06)
            heads = min(sd_polygon(u, v, [(0.08, 0.5), (0.26, 0.34), (0.26, 0.66)]),
                        sd_polygon(u, v, [(0.92, 0.5), (0.74, 0.34), (0.74, 0.66)]))
        else:
            shaft = sd_segment(u, v, 0.5, 0.22, 0.5, 0.78, 0.06)
            heads = min(sd_polygon(u, v, [(0.5, 0.08), (0.34, 0.26), (0.66, 0.26)]),
                        sd_polygon(u, v, [(0.5, 0.92), (0.34, 0.74), (0.66, 0.74)]))
        return paint(u, v, [(min(shaft, heads), CROP_ACCENT, OUTLINE)])
    return shade


def crop_center_icon(u, v):
    ring = abs(sd_circle(u, v, 0.5, 0.5, 0.22)) - 0.05
    return paint(u, v, crop_frame_layers(u, v) + [(ring, CROP_LINE)])


def crop_reset_icon(u, v):
    # A frame with a circular arrow around its corner.
    arrow = sd_arc(u, v, 0.5, 0.5, 0.32, 0.06, 30, 330)
    head = sd_polygon(u, v, [(0.80, 0.22), (0.92, 0.48), (0.66, 0.44)])
    return paint(u, v, [(min(arrow, head), CROP_ACCENT, OUTLINE)])


def crop_text_icon(height, y_centre=0.5, background=False):
    def shade(u, v):
        h = height / 2.0
        w = h * 0.8
        letter = min(sd_segment(u, v, 0.5 - w, y_centre - h, 0.5 + w, y_centre - h, 0.06),
                     sd_segment(u, v, 0.5, y_centre - h, 0.5, y_centre + h, 0.06))
        if background:
            box = sd_round_box(u, v, 0.10, 0.20, 0.90, 0.80, 0.06)
            return paint(u, v, [(box, (80, 80, 85, 255), OUTLINE), (letter, (250, 250, 250, 255), OUTLINE)])
        return paint(u, v, crop_frame_layers(u, v) + [(letter, CROP_LINE)])
    return shade


def crop_text_position_icon(bottom):
    def shade(u, v):
        y = 0.70 if bottom else 0.30
        text = sd_segment(u, v, 0.26, y, 0.74, y, 0.06)
        return paint(u, v, crop_frame_layers(u, v) + [(text, CROP_ACCENT)])
    return shade


CROP_ICONS = {
    "CropFormatReset": crop_reset_icon,
    "CropHelplines_None": crop_none_icon,
    "CropHelplines_GoldenerSchnitt": crop_lines_icon(0.381966),
    "CropHelplines_Drittel": crop_lines_icon(1.0 / 3.0),
    "CropHelplines_GoldenSpiral": crop_spiral_icon,
    "CropHelpLines_Center": crop_center_icon,
    "CropHelplines_flipX": crop_flip_icon(True),
    "CropHelplines_flipY": crop_flip_icon(False),
    "CropTextBackground": crop_text_icon(0.44, background=True),
    "CropTextSmall": crop_text_icon(0.30),
    "CropTextMedium": crop_text_icon(0.44),
    "CropTextLarge": crop_text_icon(0.58),
    "CropTextBottom": crop_text_position_icon(True),
    "CropTextTop": crop_text_position_icon(False),
}


# ---- Geometry painter ----------------------------------------------------------------------

GEO_POSITIVE = (128, 215, 128, 255)
GEO_NEGATIVE = (225, 120, 120, 255)
GEO_SHAPE = (200, 200, 205, 255)
GEO_DARK = (60, 60, 65, 255)


def geo_ellipse(u, v, cx, cy, rx, ry):
    # Approximate signed distance of an ellipse (scaled circle distance).
    k = min(rx, ry)
    return math.hypot((u - cx) / rx, (v - cy) / ry) * k - k


def geo_sign(u, v, cx, cy, size, plus):
    bar = sd_segment(u, v, cx - size, cy, cx + size, cy, 0.09)
    if plus:
        bar = min(bar, sd_segment(u, v, cx, cy - size, cx, cy + size, 0.09))
    return bar


def geo_add_icon(positive):
    def shade(u, v):
        fill = GEO_POSITIVE if positive else GEO_NEGATIVE
        return paint(u, v, [(geo_ellipse(u, v, 0.5, 0.5, 0.40, 0.30), fill, OUTLINE),
                            (geo_sign(u, v, 0.5, 0.5, 0.17, positive), GEO_DARK)])
    return shade


def geo_invert_icon(u, v):
    # One shape, half positive and half negative, with a turning arrow above it.
    left = max(geo_ellipse(u, v, 0.5, 0.58, 0.36, 0.26), u - 0.5)
    right = max(geo_ellipse(u, v, 0.5, 0.58, 0.36, 0.26), 0.5 - u)
    arrow = min(sd_arc(u, v, 0.5, 0.42, 0.30, 0.06, 35, 145),
                sd_polygon(u, v, [(0.70, 0.30), (0.86, 0.22), (0.84, 0.40)]))
    return paint(u, v, [(left, GEO_POSITIVE, OUTLINE), (right, GEO_NEGATIVE, OUTLINE), (arrow, CROP_ACCENT, OUTLINE)])


def geo_invert_all_icon(u, v):
    # Two shapes of opposite signs with a turning arrow.
    a = geo_ellipse(u, v, 0.32, 0.62, 0.22, 0.18)
    b = geo_ellipse(u, v, 0.68, 0.62, 0.22, 0.18)
    arrow = min(sd_arc(u, v, 0.5, 0.46, 0.28, 0.06, 35, 145),
                sd_polygon(u, v, [(0.68, 0.34), (0.84, 0.26), (0.82, 0.44)]))
    return paint(u, v, [(a, GEO_POSITIVE, OUTLINE), (b, GEO_NEGATIVE, OUTLINE), (arrow, CROP_ACCENT, OUTLINE)])


def geo_duplicate_icon(u, v):
    back = geo_ellipse(u, v, 0.40, 0.40, 0.28, 0.22)
    front = geo_ellipse(u, v, 0.60, 0.62, 0.28, 0.22)
    return paint(u, v, [(back, GEO_SHAPE, OUTLINE), (front, GEO_POSITIVE, OUTLINE)])


def geo_single_delete_icon(u, v):
    shape = geo_ellipse(u, v, 0.5, 0.5, 0.38, 0.28)
    cross = min(sd_segment(u, v, 0.30, 0.30, 0.70, 0.70, 0.10), sd_segment(u, v, 0.70, 0.30, 0.30, 0.70, 0.10))
    return paint(u, v, [(shape, GEO_SHAPE, OUTLINE), (cross, (205, 60, 60, 255), OUTLINE)])


def geo_show_icon(mode):
    # A picture with no shape, one shaded shape among outlines, or all shapes shaded.
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.08, 0.18, 0.92, 0.82, 0.04), (95, 95, 100, 255), OUTLINE)]
        shapes = [(0.34, 0.50), (0.66, 0.50)]
        for i, (cx, cy) in enumerate(shapes):
            d = geo_ellipse(u, v, cx, cy, 0.15, 0.20)
            if mode == 2 or (mode == 1 and i == 0):
                layers.append((d, (235, 235, 235, 255)))
            else:
                layers.append((abs(d) - 0.02, (235, 235, 235, 255)))
        return paint(u, v, layers)
    return shade


def geo_select_icon(forward):
    # Shapes in a row with an arrow to the next or the previous one.
    def shade(u, v):
        x0, x1 = (0.18, 0.82) if forward else (0.82, 0.18)
        shaft = sd_segment(u, v, x0, 0.5, x1 - (0.12 if forward else -0.12), 0.5, 0.08)
        head = sd_polygon(u, v, [(x1, 0.5), (x1 - (0.2 if forward else -0.2), 0.32),
                                 (x1 - (0.2 if forward else -0.2), 0.68)])
        dots = min(sd_circle(u, v, 0.26, 0.22, 0.08), sd_circle(u, v, 0.5, 0.22, 0.08),
                   sd_circle(u, v, 0.74, 0.22, 0.08))
        return paint(u, v, [(dots, GEO_SHAPE, OUTLINE), (min(shaft, head), CROP_ACCENT, OUTLINE)])
    return shade


GEOMETRY_PAINTER_ICONS = {
    "GeometryAddPositive": geo_add_icon(True),
    "GeometryAddNegative": geo_add_icon(False),
    "GeometryInvert": geo_invert_icon,
    "GeometryDuplicate": geo_duplicate_icon,
    "GeometrySingleDelete": geo_single_delete_icon,
    "GeometryInvertAll": geo_invert_all_icon,
    "GeometryShowNone": geo_show_icon(0),
    "GeometryShowSingle": geo_show_icon(1),
    "GeometryShowAll": geo_show_icon(2),
    "GeometrySelectNext": geo_select_icon(True),
    "GeometrySelectPrevious": geo_select_icon(False),
}


ICONS = {
    "ProgressWait": wait_icon,
    "ProgressContinue": continue_icon,
    "ProgressStop": stop_icon,
    "Continue": confirm_icon,
    "SetDefault": set_default_icon,
    "BatchMaskDefault": set_default_icon,
    "BatchSeriesLoad": batch_series_icon("arrow"),
    "BatchSeriesDeactivate": batch_series_icon("minus"),
    "BatchSeriesDelete": batch_series_icon("cross"),
    "BatchSeriesNew": batch_series_icon("plus"),
    "BatchImageCut": batch_image_icon("scissors"),
    "BatchImagePaste": batch_image_icon("paste"),
    "BatchImageDelete": batch_image_icon("cross"),
    "properties": properties_icon,
    "rawdevelopment": aperture_icon,
    "help": help_icon,
    "ImageType_01_Landschaft": landscape_icon,
    "ImageType_02_Architektur": architecture_icon,
    "ImageType_03_Nachtaufnahme": night_icon,
    "ImageType_04_Portrait": portrait_icon,
    "ImageType_05_Gewoelbe": vault_icon,
    "ImageType_06_Innenraum": interior_icon,
    "ImageType_07_Botanik": botany_icon,
    "ImageType_08_Gewaesser": water_icon,
    "ImageType_09_Makroaufnahme": macro_icon,
    "SRCompare_DisplayType_0": sr_display_0,
    "SRCompare_DisplayType_1": sr_display_1,
    "SRCompare_DisplayType_2": sr_display_2,
    "SRCompare_DisplayType_3": sr_display_3,
    "SRCompare_Radar": sr_radar,
    "SRCompare_Zoom": sr_zoom,
    "SRCompare_ZoomMode1": sr_zoom_mode_1,
    "SRCompare_ZoomMode2": sr_zoom_mode_2,
    "HDRBrowser": pp_browser_icon,
    "TextureSelect": pp_texture_icon,
    "Play": pp_play_icon,
    "GeometryEdit": pp_geometry_edit_icon,
    "GeometryCopy": pp_geometry_copy_icon,
    "GeometryPaste": pp_geometry_paste_icon,
    "GeometryPreset": pp_geometry_preset_icon,
    "GeometryDelete": pp_geometry_delete_icon,
    **CROP_ICONS,
    **GEOMETRY_PAINTER_ICONS,
}

# ---- Position picker ----------------------------------------------------------------------

PICKER_CURVE = [(0.12, 0.80), (0.30, 0.70), (0.46, 0.50), (0.62, 0.34), (0.88, 0.22)]


def picker_pipette_icon(u, v):
    # An eyedropper held slanted: a dark bulb, a light glass tube and a drop at its tip.
    bulb = sd_round_box(u, v, 0.62, 0.10, 0.90, 0.38, 0.12)
    tube = sd_segment(u, v, 0.70, 0.30, 0.24, 0.76, 0.12)
    drop = sd_circle(u, v, 0.16, 0.86, 0.07)
    return paint(u, v, [(tube, (225, 235, 245, 255), OUTLINE), (bulb, (70, 70, 75, 255), OUTLINE),
                        (drop, PP_BLUE, OUTLINE)])


def picker_position_icon(u, v):
    # A cross hair: a ring with four ticks and a red centre point.
    ring = abs(sd_circle(u, v, 0.5, 0.5, 0.30)) - 0.045
    ticks = min(sd_box(u, v, 0.47, 0.04, 0.53, 0.30), sd_box(u, v, 0.47, 0.70, 0.53, 0.96),
                sd_box(u, v, 0.04, 0.47, 0.30, 0.53), sd_box(u, v, 0.70, 0.47, 0.96, 0.53))
    return paint(u, v, [(min(ring, ticks), (60, 60, 65, 255)),
                        (sd_circle(u, v, 0.5, 0.5, 0.08), PP_RED, OUTLINE)])


def picker_curve_layers(u, v, dx, dy, scale):
    # The picker's curve: a grey box with a blue curve through its control points.
    points = [(dx + x * scale, dy + y * scale) for x, y in PICKER_CURVE]
    box = sd_round_box(u, v, dx + 0.06 * scale, dy + 0.10 * scale, dx + 0.94 * scale,
                       dy + 0.90 * scale, 0.04)
    return [(box, PP_GREY, OUTLINE), (sd_polyline(u, v, points, 0.07 * scale), PP_BLUE)]


def picker_arrow(u, v, x, y0, y1):
    # A vertical arrow from y0 to y1 (its head at y1).
    head = 0.14 if y1 > y0 else -0.14
    shaft = sd_box(u, v, x - 0.05, min(y0, y1 - head), x + 0.05, max(y0, y1 - head))
    tip = sd_polygon(u, v, [(x - 0.14, y1 - head), (x + 0.14, y1 - head), (x, y1)])
    return (min(shaft, tip), PP_GREEN, OUTLINE)


def picker_clipboard_layers(u, v):
    board = sd_round_box(u, v, 0.50, 0.30, 0.94, 0.94, 0.05)
    clip = sd_round_box(u, v, 0.62, 0.24, 0.82, 0.36, 0.03)
    return [(board, (190, 150, 95, 255), OUTLINE), (sd_box(u, v, 0.57, 0.42, 0.87, 0.88),
            (245, 245, 240, 255)), (clip, (150, 150, 155, 255), OUTLINE)]


def picker_to_clipboard_icon(u, v):
    return paint(u, v, picker_curve_layers(u, v, 0.0, 0.0, 0.55) + picker_clipboard_layers(u, v) +
                 [picker_arrow(u, v, 0.72, 0.48, 0.84)])


def picker_from_clipboard_icon(u, v):
    return paint(u, v, picker_curve_layers(u, v, 0.0, 0.0, 0.55) + picker_clipboard_layers(u, v) +
                 [picker_arrow(u, v, 0.72, 0.84, 0.46)])


def picker_save_icon(u, v):
    # The curve with an arrow down into a tray.
    tray = sd_polyline(u, v, [(0.50, 0.74), (0.50, 0.92), (0.94, 0.92), (0.94, 0.74)], 0.06)
    return paint(u, v, picker_curve_layers(u, v, 0.0, 0.0, 0.62) +
                 [(tray, (120, 120, 125, 255)), picker_arrow(u, v, 0.72, 0.36, 0.84)])


def picker_load_icon(u, v):
    # The curve with an arrow up out of a tray.
    tray = sd_polyline(u, v, [(0.50, 0.74), (0.50, 0.92), (0.94, 0.92), (0.94, 0.74)], 0.06)
    return paint(u, v, picker_curve_layers(u, v, 0.0, 0.0, 0.62) +
                 [(tray, (120, 120, 125, 255)), picker_arrow(u, v, 0.72, 0.86, 0.34)])



# ---- History browser ----------------------------------------------------------------------

def history_days_icon(filled, every=False):
    """A calendar page whose 4 x 3 day cells fill up with the age range: more filled cells
    reach further back; `every` frames the page in green (no limit)."""
    def shade(u, v):
        page = sd_round_box(u, v, 0.10, 0.16, 0.90, 0.90, 0.06)
        head = sd_box(u, v, 0.10, 0.16, 0.90, 0.32)
        rings = min(sd_round_box(u, v, 0.26, 0.08, 0.34, 0.24, 0.03),
                    sd_round_box(u, v, 0.66, 0.08, 0.74, 0.24, 0.03))
        layers = [(page, (245, 245, 240, 255), PP_GREEN if every else OUTLINE),
                  (head, PP_RED), (rings, (120, 120, 125, 255))]
        for k in range(12):
            col, row = k % 4, k // 4
            x0, y0 = 0.17 + 0.17 * col, 0.40 + 0.16 * row
            cell = sd_box(u, v, x0, y0, x0 + 0.12, y0 + 0.11)
            layers.append((cell, PP_BLUE if k < filled else (215, 215, 220, 255)))
        return paint(u, v, layers)
    return shade


HISTORY_ICONS = {
    "HistoryDays_1": history_days_icon(1),
    "HistoryDays_7": history_days_icon(3),
    "HistoryDays_30": history_days_icon(6),
    "HistoryDays_90": history_days_icon(9),
    "HistoryDays_365": history_days_icon(12),
    "HistoryDays_all": history_days_icon(12, True),
}


# ---- Panorama viewer ----------------------------------------------------------------------

def panorama_invert_icon(vertical):
    """A mouse with a double arrow across it: up and down, or left and right."""
    def shade(u, v):
        x, y = (v, u) if not vertical else (u, v)
        body = sd_round_box(u, v, 0.34, 0.22, 0.66, 0.78, 0.15)
        wheel = sd_box(u, v, 0.48, 0.30, 0.52, 0.42)
        shaft = sd_box(x, y, 0.46, 0.10, 0.54, 0.90)
        heads = min(sd_polygon(x, y, [(0.34, 0.22), (0.66, 0.22), (0.50, 0.04)]),
                    sd_polygon(x, y, [(0.34, 0.78), (0.66, 0.78), (0.50, 0.96)]))
        return paint(u, v, [(body, (235, 235, 230, 255), OUTLINE), (wheel, (120, 120, 125, 255)),
                            (min(shaft, heads), PP_BLUE, OUTLINE)])
    return shade


PANORAMA_ICONS = {
    "MouseInvertVertikal": panorama_invert_icon(True),
    "MouseInvertHorizontal": panorama_invert_icon(False),
}

# ---- Sequence player ----------------------------------------------------------------------

SEQUENCE_FILM = (70, 70, 75, 255)


def sequence_arrow(u, v, y, leftwards):
    """A horizontal arrow at height y across the icon, pointing left or right."""
    x0, x1 = (0.84, 0.16) if leftwards else (0.16, 0.84)
    shaft = sd_segment(u, v, x0, y, x1 - (0.14 if not leftwards else -0.14), y, 0.10)
    back = 0.22 if not leftwards else -0.22
    head = sd_polygon(u, v, [(x1, y), (x1 - back, y - 0.15), (x1 - back, y + 0.15)])
    return min(shaft, head)


def sequence_flipflop_icon(u, v):
    # Ping-pong: an arrow to the right above an arrow back to the left.
    return paint(u, v, [(sequence_arrow(u, v, 0.32, False), PP_BLUE, OUTLINE),
                        (sequence_arrow(u, v, 0.68, True), PP_GREEN, OUTLINE)])


def sequence_direction_icon(leftwards):
    """Forward or backward: two triangles pointing the way the sequence plays."""
    def shade(u, v):
        x = 1.0 - u if leftwards else u
        first = sd_polygon(x, v, [(0.12, 0.22), (0.50, 0.50), (0.12, 0.78)])
        second = sd_polygon(x, v, [(0.48, 0.22), (0.86, 0.50), (0.48, 0.78)])
        return paint(u, v, [(min(first, second), PP_BLUE, OUTLINE)])
    return shade


def sequence_play_icon(u, v):
    # Play and pause on one button: a triangle beside two bars.
    triangle = sd_polygon(u, v, [(0.10, 0.20), (0.52, 0.50), (0.10, 0.80)])
    bars = min(sd_box(u, v, 0.62, 0.22, 0.72, 0.78), sd_box(u, v, 0.80, 0.22, 0.90, 0.78))
    return paint(u, v, [(triangle, PP_GREEN, OUTLINE), (bars, PP_GREY, OUTLINE)])


def sequence_blend_icon(u, v):
    # Two overlapping frames whose overlap fades from the first into the second.
    first = sd_box(u, v, 0.10, 0.18, 0.62, 0.70)
    second = sd_box(u, v, 0.38, 0.30, 0.90, 0.82)
    t = max(0.0, min(1.0, (u - 0.38) / 0.24))
    mix = tuple(int(a + (b - a) * t) for a, b in zip(PP_BLUE, PP_RED))
    return paint(u, v, [(first, PP_BLUE, OUTLINE), (second, PP_RED, OUTLINE),
                        (max(first, second), mix)])


SEQUENCE_ICONS = {
    "SequenceFlipFlop": sequence_flipflop_icon,
    "SequenceForward": sequence_direction_icon(False),
    "SequenceBackward": sequence_direction_icon(True),
    "SequencePlay": sequence_play_icon,
    "SequenceEnableBlend": sequence_blend_icon,
}

PICKER_ICONS = {
    "Pipette": picker_pipette_icon,
    "PositionPicker": picker_position_icon,
    "Spline_toClipboard": picker_to_clipboard_icon,
    "Spline_fromClipboard": picker_from_clipboard_icon,
    "Spline_save": picker_save_icon,
    "Spline_load": picker_load_icon,
}

# ---- Presets dock -------------------------------------------------------------------------

PRESET_GOLD = (240, 195, 60, 255)
PRESET_PAPER = (235, 235, 228, 255)


def star_points(cx, cy, outer, inner, n=5):
    points = []
    for k in range(2 * n):
        r = outer if k % 2 == 0 else inner
        points.append(polar(cx, cy, r, -90 + k * 180.0 / n))
    return points


def preset_star_icon(filled):
    def shade(u, v):
        star = sd_polygon(u, v, star_points(0.5, 0.53, 0.44, 0.19))
        if filled:
            return paint(u, v, [(star, PRESET_GOLD, OUTLINE)])
        return paint(u, v, [(abs(star) - 0.045, (150, 150, 155, 255))])
    return shade


def preset_sheet(u, v, x0, y0, x1, y1, fill=PRESET_PAPER):
    return (sd_round_box(u, v, x0, y0, x1, y1, 0.05), fill, OUTLINE)


def preset_copy_icon(u, v):
    return paint(u, v, [preset_sheet(u, v, 0.10, 0.08, 0.62, 0.70, PP_GREY),
                        preset_sheet(u, v, 0.38, 0.30, 0.90, 0.92)])


def preset_reset_icon(u, v):
    arc = sd_arc(u, v, 0.50, 0.54, 0.32, 0.09, 60, 350)
    head = sd_polygon(u, v, [(0.10, 0.30), (0.42, 0.22), (0.22, 0.50)])
    return paint(u, v, [(min(arc, head), PP_BLUE, OUTLINE)])


def preset_save_icon(u, v):
    body = sd_round_box(u, v, 0.10, 0.10, 0.90, 0.90, 0.06)
    label = sd_box(u, v, 0.26, 0.54, 0.74, 0.86)
    shutter = sd_box(u, v, 0.30, 0.10, 0.64, 0.36)
    return paint(u, v, [(body, PP_BLUE, OUTLINE), (label, PRESET_PAPER), (shutter, PP_GREY)])


def preset_edit_icon(u, v):
    pen = sd_segment(u, v, 0.30, 0.70, 0.78, 0.22, 0.17)
    tip = sd_polygon(u, v, [(0.08, 0.92), (0.14, 0.62), (0.38, 0.86)])
    return paint(u, v, [(pen, PRESET_GOLD, OUTLINE), (tip, (80, 80, 85, 255), OUTLINE)])


def preset_delete_icon(u, v):
    can = sd_polygon(u, v, [(0.22, 0.30), (0.78, 0.30), (0.70, 0.92), (0.30, 0.92)])
    lid = sd_box(u, v, 0.14, 0.16, 0.86, 0.26)
    grip = sd_box(u, v, 0.40, 0.08, 0.60, 0.18)
    return paint(u, v, [(can, PP_RED, OUTLINE), (lid, PP_RED, OUTLINE), (grip, PP_RED, OUTLINE)])


def preset_tag_icon(u, v):
    shape = sd_polygon(u, v, [(0.08, 0.50), (0.36, 0.18), (0.92, 0.18), (0.92, 0.82), (0.36, 0.82)])
    return paint(u, v, [(shape, PRESET_GOLD, OUTLINE), (sd_circle(u, v, 0.36, 0.50, 0.08), OUTLINE)])


def preset_gallery_icon(u, v):
    frame = sd_round_box(u, v, 0.08, 0.16, 0.92, 0.84, 0.06)
    hill = sd_polygon(u, v, [(0.12, 0.80), (0.40, 0.42), (0.60, 0.66), (0.72, 0.52), (0.88, 0.80)])
    return paint(u, v, [(frame, (120, 170, 220, 255), OUTLINE), (hill, (85, 150, 80, 255)),
                        (sd_circle(u, v, 0.72, 0.32, 0.08), PRESET_GOLD)])


def preset_combine_icon(u, v):
    return paint(u, v, [(sd_circle(u, v, 0.36, 0.50, 0.28), PP_BLUE, OUTLINE),
                        (sd_circle(u, v, 0.64, 0.50, 0.28), PRESET_GOLD, OUTLINE),
                        (max(sd_circle(u, v, 0.36, 0.50, 0.28), sd_circle(u, v, 0.64, 0.50, 0.28)), PP_GREEN)])


def preset_shop_icon(u, v):
    basket = sd_polygon(u, v, [(0.12, 0.36), (0.88, 0.36), (0.76, 0.86), (0.24, 0.86)])
    handle = sd_arc(u, v, 0.50, 0.36, 0.24, 0.06, 0, 180)
    return paint(u, v, [(handle, (80, 80, 85, 255)), (basket, PRESET_GOLD, OUTLINE)])


def preset_item_icon(whole):
    def shade(u, v):
        if whole:
            return paint(u, v, [(sd_round_box(u, v, 0.14, 0.30, 0.86, 0.70, 0.10), PP_BLUE, OUTLINE)])
        return paint(u, v, [(sd_round_box(u, v, 0.30, 0.36, 0.70, 0.64, 0.08), PP_GREY, OUTLINE)])
    return shade


PRESET_ICONS = {
    "PresetFavourite": preset_star_icon(True),
    "PresetFavouriteUnselected": preset_star_icon(False),
    "PresetCopy": preset_copy_icon,
    "PresetToDefault": preset_reset_icon,
    "PresetSave": preset_save_icon,
    "PresetEdit": preset_edit_icon,
    "PresetDelete": preset_delete_icon,
    "PresetSearchTag": preset_tag_icon,
    "Gallery": preset_gallery_icon,
    "PresetCombiner": preset_combine_icon,
    "ShopPage": preset_shop_icon,
    "AddonItem": preset_item_icon(True),
    "AddonItemPart": preset_item_icon(False),
}


# ---- Preset combination window and the gradient and tone-mapping-style pickers -------------

def preset_combine_add_icon(u, v):
    # A plus between the two presets of the combination window.
    plus = min(sd_box(u, v, 0.38, 0.16, 0.62, 0.84), sd_box(u, v, 0.16, 0.38, 0.84, 0.62))
    return paint(u, v, [(plus, PP_GREEN, OUTLINE)])


def _gradient_presets():
    # The 56 gradient geometries as the post-processing dock defines them: type (1 round,
    # 2 square), width, height, inner and outer edge of the soft border, strength, centre.
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gui",
                          "hdrpostprocessingdockwidget_geometry.cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("s_GradientPresets[56][8] = {"):]
    table = table[:table.index("};")]
    rows = re.findall(r"\{([^{}]*)\}", table)
    return [[float(x.strip().rstrip("f")) for x in row.split(",")] for row in rows]


def gradient_icon(preset):
    kind, width, height, inner, outer, _, cx, cy = preset

    def shade(u, v):
        # Light inside the shape, dark outside, soft between the two edges.
        frame = sd_round_box(u, v, 0.04, 0.04, 0.96, 0.96, 0.08)
        if frame > 0.0:
            return None
        if frame > -EDGE:
            return OUTLINE
        dx = (u - cx) / max(width, 0.05)
        dy = (v - cy) / max(height, 0.05)
        d = max(abs(dx), abs(dy)) if kind == 2 else math.hypot(dx, dy)
        t = min(max((d - inner) / max(outer - inner, 1e-3), 0.0), 1.0)
        t = t * t * (3 - 2 * t)
        light, dark = (235, 225, 190), (45, 60, 95)
        return tuple(int(light[i] + (dark[i] - light[i]) * t) for i in range(3)) + (255,)
    return shade


def tm_style_icon(saturation, contrast, glow):
    # A small landscape (sky, sun, hills) with the style's colour, contrast and glow.
    def shade(u, v):
        sky = (110 + 60 * v, 150 + 50 * v, 215)
        colour = sky
        if math.hypot(u - 0.72, v - 0.30) < 0.10 + 0.06 * glow:
            colour = (255, 225, 140) if math.hypot(u - 0.72, v - 0.30) < 0.10 else (250, 215, 160)
        hill = 0.62 + 0.10 * math.sin(u * 6.0)
        if v > hill:
            colour = (70 + 60 * (1 - v), 120 + 40 * (1 - v), 60)
        grey = sum(colour) / 3.0
        out = []
        for c in colour:
            c = grey + (c - grey) * saturation
            c = 128 + (c - 128) * contrast
            out.append(int(min(max(c, 0), 255)))
        return tuple(out) + (255,)
    return shade


PICKER_WINDOW_ICONS = {
    "PresetCombine": preset_combine_icon,
    "PresetCombineAdd": preset_combine_add_icon,
}
for _number, _preset in enumerate(_gradient_presets(), 1):
    PICKER_WINDOW_ICONS["Gradient%02d" % _number] = gradient_icon(_preset)
for _number, _style in enumerate([(0.9, 0.9, 0.0), (1.0, 1.05, 0.3), (1.35, 1.15, 0.4), (0.7, 1.45, 0.8),
                                  (1.8, 1.3, 1.0)], 1):
    PICKER_WINDOW_ICONS["TMStyle%02d" % _number] = tm_style_icon(*_style)


# ---- Whole-image assistant panels: film type, grey filters, toning, grain, structure -------

def _rgb(hex_colour):
    return (int(hex_colour[0:2], 16), int(hex_colour[2:4], 16), int(hex_colour[4:6], 16), 255)


def film_reset_icon(u, v):
    # A film frame crossed out: no film type.
    frame = sd_round_box(u, v, 0.18, 0.10, 0.82, 0.90, 0.06)
    holes = min(sd_box(u, v, 0.22, y, 0.30, y + 0.08) for y in (0.16, 0.36, 0.56, 0.76))
    return paint(u, v, [(frame, (60, 60, 65, 255), OUTLINE), (holes, (235, 235, 225, 255)),
                        (sd_segment(u, v, 0.20, 0.85, 0.80, 0.15, 0.06), PP_RED)])


def film_place_icon(before):
    # A film frame with an arrow: into it from the left (before the filters), or out of it
    # to the right (after them).
    def shade(u, v):
        x0 = 0.36 if before else 0.16
        frame = sd_round_box(u, v, x0, 0.16, x0 + 0.48, 0.84, 0.05)
        a, b = (0.04, 0.24) if before else (0.66, 0.86)
        arrow = min(sd_segment(u, v, a, 0.5, b, 0.5, 0.05),
                    sd_polygon(u, v, [(b - 0.02, 0.36), (b - 0.02, 0.64), (b + 0.12, 0.5)]))
        return paint(u, v, [(frame, (60, 60, 65, 255), OUTLINE), (arrow, PP_BLUE, OUTLINE)])
    return shade


def colour_filter_icon(colour):
    # A round glass filter of the colour with a rim.
    def shade(u, v):
        return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.40), (70, 70, 75, 255), OUTLINE),
                            (sd_circle(u, v, 0.5, 0.5, 0.32), colour)])
    return shade


def filter_reset_icon(u, v):
    # A grey filter with a circular arrow.
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.40), PP_GREY, OUTLINE),
                        (sd_arc(u, v, 0.5, 0.5, 0.22, 0.06, 40, 320), OUTLINE),
                        (sd_polygon(u, v, [(0.62, 0.22), (0.78, 0.36), (0.58, 0.40)]), OUTLINE)])


# Where each toning type puts colour 1 (warm) and colour 2 (cool) along a dark-to-light bar:
# the y values of the two curves at x = 0 .. 1 (None: no second colour).
TONING_CURVES = {
    1: ((1, 1, 1, 1, 1, 1), None),
    2: ((1, 0.9, 0.7, 0.3, 0.1, 0), None),
    3: ((0, 0.1, 0.3, 0.7, 0.9, 1), None),
    4: ((0, 0.5, 0.9, 0.9, 0.5, 0), None),
    5: ((0, 0.35, 0.6, 0.75, 0.9, 1), (1, 0.9, 0.7, 0.3, 0.1, 0)),
    6: ((0, 0.05, 0.1, 0.3, 0.8, 1), (1, 0.6, 0.2, 0.05, 0.02, 0)),
    7: ((0, 0.09, 0.36, 0.65, 0.9, 1), (1, 0.9, 0.65, 0.36, 0.09, 0)),
    8: ((0, 0.14, 0.85, 0.85, 0.14, 0), (1, 0.8, 0.1, 0.1, 0.8, 1)),
}


def toning_icon(kind):
    first, second = TONING_CURVES[kind]

    def at(curve, x):
        k = min(4, int(x * 5))
        f = x * 5 - k
        return curve[k] * (1 - f) + curve[k + 1] * f

    def shade(u, v):
        if not (0.08 <= u <= 0.92 and 0.14 <= v <= 0.86):
            return None
        x = (u - 0.08) / 0.84
        grey = 40 + 190 * x
        warm = at(first, x)
        cool = at(second, x) if second else 0.0
        r = grey * (1 - 0.5 * warm - 0.5 * cool) + 230 * 0.5 * warm + 70 * 0.5 * cool
        g = grey * (1 - 0.5 * warm - 0.5 * cool) + 160 * 0.5 * warm + 130 * 0.5 * cool
        b = grey * (1 - 0.5 * warm - 0.5 * cool) + 70 * 0.5 * warm + 220 * 0.5 * cool
        if v < 0.20 or v > 0.80 or u < 0.12 or u > 0.88:
            return OUTLINE
        return (int(r), int(g), int(b), 255)
    return shade


def grain_form_icon(form):
    # Grain dots of one of six shapes and sizes on a light tile.
    def shade(u, v):
        radius = (0.035, 0.05, 0.065, 0.045, 0.08, 0.03)[form - 1]
        step = (0.16, 0.2, 0.24, 0.18, 0.28, 0.14)[form - 1]
        best = 1.0
        y = 0.14
        row = 0
        while y < 0.9:
            x = 0.14 + (step / 2 if row % 2 else 0)
            while x < 0.9:
                if form in (4, 6):
                    d = sd_box(u, v, x - radius, y - radius, x + radius, y + radius)
                else:
                    d = sd_circle(u, v, x, y, radius)
                best = min(best, d)
                x += step
            y += step
            row += 1
        return tile(u, v, (225, 225, 220, 255), [(best, (50, 50, 55, 255))])
    return shade


def grain_mask_icon(kind):
    # A dark-to-light bar with grain where the range lies.
    def shade(u, v):
        grey = int(40 + 190 * u)
        base = (grey, grey, grey, 255)
        on = {1: True, 2: u > 0.55, 3: u < 0.45, 4: u < 0.3 or u > 0.7}[kind]
        dots = min(sd_circle(u, v, x, y, 0.035) for x, y in
                   ((0.15, 0.3), (0.3, 0.62), (0.45, 0.35), (0.6, 0.7), (0.75, 0.3), (0.88, 0.6),
                    (0.2, 0.78), (0.52, 0.52), (0.82, 0.82)))
        return tile(u, v, base, [(dots if on else 1.0, PP_RED)])
    return shade


def grain_random_icon(u, v):
    # A die showing five.
    pips = min(sd_circle(u, v, x, y, 0.07) for x, y in
               ((0.32, 0.32), (0.68, 0.32), (0.5, 0.5), (0.32, 0.68), (0.68, 0.68)))
    return paint(u, v, [(sd_round_box(u, v, 0.12, 0.12, 0.88, 0.88, 0.14), (245, 245, 240, 255), OUTLINE),
                        (pips, OUTLINE)])


def info_grain_icon(fractal):
    # Grain on a picture tile: even dots, or clusters at several scales.
    def shade(u, v):
        if fractal:
            centres = [(0.3, 0.3, 0.09), (0.7, 0.32, 0.05), (0.5, 0.62, 0.12), (0.22, 0.72, 0.04),
                       (0.78, 0.74, 0.07), (0.62, 0.45, 0.03)]
        else:
            centres = [(x, y, 0.045) for x in (0.25, 0.5, 0.75) for y in (0.25, 0.5, 0.75)]
        dots = min(sd_circle(u, v, x, y, r) for x, y, r in centres)
        return tile(u, v, (200, 190, 160, 255), [(dots, (60, 55, 50, 255))])
    return shade


def structure_type_icon(colours, motif):
    # A scene tile striped in the type's class colours, with its motif drawn over it.
    def shade(u, v):
        band = min(int(v * len(colours)), len(colours) - 1)
        return tile(u, v, _rgb(colours[band]), [(motif(u, v), (40, 40, 45, 255))])
    return shade


STRUCTURE_TYPES = {
    "StrukturTyp_01_Wiese": (("7f7fdf", "dfdfdf", "7fdf7f"), lambda u, v: sd_arc(u, v, 0.5, 1.3, 0.7, 0.03, 230, 310)),
    "StrukturTyp_02_Altstadt": (("7f7fdf", "dfaf7f", "dfaf7f"),
                                lambda u, v: sd_polygon(u, v, [(0.2, 0.9), (0.2, 0.5), (0.35, 0.35), (0.5, 0.5),
                                                               (0.5, 0.9)])),
    "StrukturTyp_03_Strand": (("7f7fdf", "7f7fdf", "dfbf7f"), lambda u, v: sd_circle(u, v, 0.72, 0.28, 0.1)),
    "StrukturTyp_04_Blume": (("7f7fdf", "7fdf7f"), lambda u, v: min(sd_circle(u, v, 0.5, 0.4, 0.16),
                                                                   sd_box(u, v, 0.48, 0.5, 0.52, 0.9))),
    "StrukturTyp_05_Wald": (("7f7fdf", "7fdf7f", "df9f7f"),
                            lambda u, v: sd_polygon(u, v, [(0.5, 0.15), (0.75, 0.75), (0.25, 0.75)])),
    "StrukturTyp_06_Wuste": (("7f7fdf", "dfaf7f", "dfaf7f"),
                             lambda u, v: sd_polygon(u, v, [(0.15, 0.8), (0.45, 0.45), (0.85, 0.8)])),
    "StrukturTyp_07_Schneeberg": (("7f7fdf", "dfdfdf", "7fdf7f"),
                                  lambda u, v: sd_polygon(u, v, [(0.1, 0.85), (0.5, 0.2), (0.9, 0.85)])),
    "StrukturTyp_08_Sharpness": (("df7f7f", "7fdf7f", "7f7fdf"),
                                 lambda u, v: sd_polygon(u, v, [(0.5, 0.15), (0.82, 0.85), (0.18, 0.85)])),
    "StrukturTyp_09_Luminanz": (("dfdf7f", "bfbfbf", "7f7fdf"), lambda u, v: sd_circle(u, v, 0.5, 0.5, 0.18)),
    "StrukturTyp_10_Saturation": (("df7f7f", "afaf5f", "afafaf"),
                                  lambda u, v: min(sd_circle(u, v, 0.38, 0.45, 0.14),
                                                   sd_circle(u, v, 0.62, 0.45, 0.14))),
}


def structure_show_icon(u, v):
    # An eye.
    outer = max(sd_circle(u, v, 0.5, 0.95, 0.62), sd_circle(u, v, 0.5, 0.05, 0.62))
    return paint(u, v, [(outer, (245, 245, 240, 255), OUTLINE), (sd_circle(u, v, 0.5, 0.5, 0.14), PP_BLUE),
                        (sd_circle(u, v, 0.5, 0.5, 0.06), OUTLINE)])


def structure_set_value_icon(u, v):
    # Four bars levelled at one height.
    bars = min(sd_box(u, v, x, 0.3, x + 0.12, 0.88) for x in (0.14, 0.34, 0.54, 0.74))
    return paint(u, v, [(bars, PP_BLUE, OUTLINE), (sd_segment(u, v, 0.08, 0.22, 0.92, 0.22, 0.04), PP_RED)])


def stencil_view_icon(u, v):
    # A colour wheel split into red, green and blue thirds: the colour weighting.
    d = sd_circle(u, v, 0.5, 0.5, 0.38)
    angle = math.degrees(math.atan2(v - 0.5, u - 0.5)) % 360
    fill = PP_RED if angle < 120 else (PP_GREEN if angle < 240 else PP_BLUE)
    return paint(u, v, [(d, fill, OUTLINE)])


ASSISTANT_ICONS = {
    "FilmTypeToDefault": film_reset_icon,
    "FilmTypPre": film_place_icon(True),
    "FilmTypPost": film_place_icon(False),
    "Farbfilter_weiss": colour_filter_icon((245, 245, 245, 255)),
    "Farbfilter_rot": colour_filter_icon((215, 50, 40, 255)),
    "Farbfilter_orange": colour_filter_icon((240, 140, 40, 255)),
    "Farbfilter_gelb": colour_filter_icon((240, 220, 60, 255)),
    "Farbfilter_grun": colour_filter_icon((70, 180, 70, 255)),
    "Farbfilter_cyan": colour_filter_icon((60, 200, 210, 255)),
    "Farbfilter_blau": colour_filter_icon((60, 90, 220, 255)),
    "Farbfilter_violett": colour_filter_icon((150, 70, 200, 255)),
    "FarbfilterToDefault": filter_reset_icon,
    "GrainRandom": grain_random_icon,
    "InfoArea_Grain": info_grain_icon(False),
    "InfoArea_GrainFraktal": info_grain_icon(True),
    "StructureShowDetection": structure_show_icon,
    "StrukturSetValue": structure_set_value_icon,
    "StencilView": stencil_view_icon,
}
for _k in range(1, 9):
    ASSISTANT_ICONS["Farbtonung%d" % _k] = toning_icon(_k)
for _k in range(1, 7):
    ASSISTANT_ICONS["GrainForm%d" % _k] = grain_form_icon(_k)
for _k in range(1, 5):
    ASSISTANT_ICONS["GrainMask%d" % _k] = grain_mask_icon(_k)
for _name, (_colours, _motif) in STRUCTURE_TYPES.items():
    ASSISTANT_ICONS[_name] = structure_type_icon(_colours, _motif)

# ---- RAW adjustment window ---------------------------------------------------------------

RAW_LINE = (235, 235, 235, 255)
RAW_ACCENT = (230, 150, 40, 255)


def raw_reset_colour_icon(u, v):
    # A white-balance swatch (warm to cold) under the turning-back arrow.
    swatch = sd_round_box(u, v, 0.10, 0.58, 0.90, 0.90, 0.06)
    warm = (230, 150, 90, 255) if u < 0.5 else (130, 180, 230, 255)
    arrow = set_default_icon(u, 0.5 + (v - 0.5) * 1.25 + 0.18)
    if arrow is not None and v < 0.62:
        return arrow
    return paint(u, v, [(swatch, warm, OUTLINE)])


def raw_grid_icon(u, v):
    # A framed picture with a three-by-three guide grid.
    frame = sd_round_box(u, v, 0.10, 0.10, 0.90, 0.90, 0.05)
    lines = min(sd_segment(u, v, 0.37, 0.12, 0.37, 0.88, 0.025), sd_segment(u, v, 0.63, 0.12, 0.63, 0.88, 0.025),
                sd_segment(u, v, 0.12, 0.37, 0.88, 0.37, 0.025), sd_segment(u, v, 0.12, 0.63, 0.88, 0.63, 0.025))
    return paint(u, v, [(frame, (70, 80, 95, 255), OUTLINE), (lines, RAW_LINE)])


def raw_horizon_icon(u, v):
    # A tilted horizon line drawn over a level one, with a handle at each end.
    level = sd_segment(u, v, 0.08, 0.62, 0.92, 0.62, 0.03)
    tilt = sd_segment(u, v, 0.14, 0.74, 0.86, 0.36, 0.06)
    ends = min(sd_circle(u, v, 0.14, 0.74, 0.09), sd_circle(u, v, 0.86, 0.36, 0.09))
    return paint(u, v, [(level, (150, 150, 150, 255)), (tilt, RAW_ACCENT, OUTLINE), (ends, RAW_LINE, OUTLINE)])


def raw_show_angle_icon(u, v):
    # Two rays from one point with the arc of the valid span between them.
    rays = min(sd_segment(u, v, 0.16, 0.80, 0.90, 0.80, 0.05), sd_segment(u, v, 0.16, 0.80, 0.78, 0.26, 0.05))
    arc = sd_arc(u, v, 0.16, 0.80, 0.50, 0.06, 0.0, 42.0)
    return paint(u, v, [(rays, RAW_LINE, OUTLINE), (arc, RAW_ACCENT, OUTLINE)])


RAW_ICONS = {
    "Reset": raw_reset_colour_icon,
    "RAWadjust_grid": raw_grid_icon,
    "RAWhorizon": raw_horizon_icon,
    "RAWShowAngle": raw_show_angle_icon,
}


def raw_category_icon(glyph, colour):
    # A dark rounded tile with the group's glyph in its colour.
    def shade(u, v):
        tile = sd_round_box(u, v, 0.06, 0.06, 0.94, 0.94, 0.16)
        return paint(u, v, [(tile, (60, 64, 72, 255), OUTLINE), (glyph(u, v), colour, OUTLINE)])
    return shade


def _cat_all(u, v):
    return min(sd_round_box(u, v, x, y, x + 0.26, y + 0.26, 0.04)
               for x in (0.20, 0.54) for y in (0.20, 0.54))


def _cat_white_balance(u, v):
    return min(sd_segment(u, v, 0.5, 0.22, 0.5, 0.62, 0.12), sd_circle(u, v, 0.5, 0.70, 0.13))


def _cat_denoise(u, v):
    return min(sd_circle(u, v, x, y, 0.07) for x, y in ((0.3, 0.3), (0.62, 0.26), (0.44, 0.52),
                                                        (0.72, 0.58), (0.30, 0.72), (0.60, 0.78)))


def _cat_colour_balance(u, v):
    return min(abs(sd_circle(u, v, x, y, 0.17)) - 0.035 for x, y in ((0.38, 0.38), (0.62, 0.38), (0.5, 0.6)))


def _cat_luminance(u, v):
    rays = min(sd_segment(u, v, *polar(0.5, 0.5, 0.25, a), *polar(0.5, 0.5, 0.36, a), 0.05)
               for a in range(0, 360, 45))
    return min(sd_circle(u, v, 0.5, 0.5, 0.16), rays)


def _cat_detail(u, v):
    return min(abs(sd_circle(u, v, 0.44, 0.44, 0.18)) - 0.05, sd_segment(u, v, 0.57, 0.57, 0.76, 0.76, 0.09))


def _cat_colour(u, v):
    return min(sd_circle(u, v, 0.5, 0.60, 0.20), sd_polygon(u, v, [(0.5, 0.18), (0.68, 0.52), (0.32, 0.52)]))


def _cat_palette(u, v):
    return min(sd_circle(u, v, x, y, 0.09) for x, y in ((0.32, 0.36), (0.54, 0.28), (0.72, 0.44),
                                                        (0.66, 0.68), (0.40, 0.66)))


def _cat_distortion(u, v):
    return min(abs(sd_circle(u, v, 0.5, 1.25, 0.90)) - 0.035, abs(sd_circle(u, v, 0.5, -0.25, 0.90)) - 0.035,
               sd_segment(u, v, 0.5, 0.2, 0.5, 0.8, 0.035))


def _cat_fx(u, v):
    points = [polar(0.5, 0.52, 0.34 if k % 2 == 0 else 0.15, 90 + k * 36) for k in range(10)]
    return sd_polygon(u, v, points)


def _cat_general(u, v):
    return gear_distance(0.5 + (u - 0.5) * 1.25, 0.5 + (v - 0.5) * 1.25, 0.5, 0.5) / 1.25


RAW_ICONS.update({
    "Raw_Cat00_All": raw_category_icon(_cat_all, (230, 230, 230, 255)),
    "Raw_Cat01_WhiteBalance": raw_category_icon(_cat_white_balance, (235, 150, 80, 255)),
    "Raw_Cat02_DeNoise": raw_category_icon(_cat_denoise, (180, 200, 220, 255)),
    "Raw_Cat03_ColorBalance": raw_category_icon(_cat_colour_balance, (120, 200, 150, 255)),
    "Raw_Cat04_Luminance": raw_category_icon(_cat_luminance, (245, 215, 90, 255)),
    "Raw_Cat05_Detail": raw_category_icon(_cat_detail, (170, 190, 240, 255)),
    "Raw_Cat06_Color": raw_category_icon(_cat_colour, (230, 90, 110, 255)),
    "Raw_Cat07_Palette": raw_category_icon(_cat_palette, (200, 140, 230, 255)),
    "Raw_Cat08_Verzeichnung": raw_category_icon(_cat_distortion, (120, 200, 230, 255)),
    "Raw_Cat10_FX": raw_category_icon(_cat_fx, (250, 180, 60, 255)),
    "Raw_Cat09_General": raw_category_icon(_cat_general, (200, 200, 205, 255)),
})


def raw_preview_mode_icon(on):
    # A small picture inside a large frame (calculated from the small preview buffer);
    # crossed out when off.
    def shade(u, v):
        frame = abs(sd_round_box(u, v, 0.10, 0.16, 0.90, 0.84, 0.05)) - 0.035
        small = sd_round_box(u, v, 0.30, 0.34, 0.70, 0.66, 0.03)
        layers = [(frame, RAW_LINE, OUTLINE), (small, (120, 190, 235, 255) if on else (120, 120, 120, 255), OUTLINE)]
        if not on:
            layers.append((sd_segment(u, v, 0.16, 0.84, 0.84, 0.16, 0.07), (215, 70, 60, 255), OUTLINE))
        return paint(u, v, layers)
    return shade


def raw_display_quality_icon(u, v):
    # A smooth diagonal ramp beside a blocky staircase: smooth scaling.
    stairs = min(sd_box(u, v, 0.12, 0.62, 0.30, 0.86), sd_box(u, v, 0.30, 0.44, 0.48, 0.86))
    ramp = sd_polygon(u, v, [(0.52, 0.86), (0.88, 0.16), (0.88, 0.86)])
    return paint(u, v, [(stairs, (150, 150, 150, 255), OUTLINE), (ramp, (120, 190, 235, 255), OUTLINE)])


RAW_ICONS.update({
    "RAWPreviewMode": raw_preview_mode_icon(True),
    "RAWPreviewMode_off": raw_preview_mode_icon(False),
    "RAWDisplayQuality": raw_display_quality_icon,
})


def raw_profile_card(extra):
    # A profile card (a sheet with lines) with a sign over its lower right corner.
    def shade(u, v):
        card = sd_round_box(u, v, 0.14, 0.10, 0.70, 0.82, 0.05)
        lines = min(sd_segment(u, v, 0.24, y, 0.58, y, 0.025) for y in (0.28, 0.42, 0.56))
        return paint(u, v, [(card, (235, 235, 230, 255), OUTLINE), (lines, (120, 120, 125, 255))] + extra(u, v))
    return shade


def _sign_plus(u, v):
    plus = min(sd_segment(u, v, 0.74, 0.56, 0.74, 0.92, 0.09), sd_segment(u, v, 0.56, 0.74, 0.92, 0.74, 0.09))
    return [(plus, (80, 175, 90, 255), OUTLINE)]


def _sign_tick(u, v):
    return [(sd_polyline(u, v, [(0.56, 0.74), (0.68, 0.86), (0.92, 0.58)], 0.08), (80, 175, 90, 255), OUTLINE)]


def _sign_pen(u, v):
    return [(sd_segment(u, v, 0.58, 0.90, 0.90, 0.54, 0.08), (230, 150, 40, 255), OUTLINE)]


def _sign_cross(u, v):
    cross = min(sd_segment(u, v, 0.60, 0.60, 0.88, 0.88, 0.08), sd_segment(u, v, 0.88, 0.60, 0.60, 0.88, 0.08))
    return [(cross, (215, 70, 60, 255), OUTLINE)]


def _sign_back(u, v):
    arc = sd_arc(u, v, 0.74, 0.74, 0.15, 0.07, 90, 360)
    head = sd_polygon(u, v, [(0.64, 0.52), (0.80, 0.58), (0.66, 0.70)])
    return [(min(arc, head), (85, 150, 215, 255), OUTLINE)]


def _sign_auto(u, v):
    return [(sd_circle(u, v, 0.74, 0.74, 0.17), (85, 150, 215, 255), OUTLINE),
            (min(sd_segment(u, v, 0.66, 0.84, 0.74, 0.62, 0.04), sd_segment(u, v, 0.74, 0.62, 0.82, 0.84, 0.04)),
             (250, 250, 250, 255))]


def raw_unedited_icon(u, v):
    # A plain grey picture: the values at their defaults.
    frame = sd_round_box(u, v, 0.10, 0.18, 0.90, 0.82, 0.05)
    hill = sd_polygon(u, v, [(0.14, 0.78), (0.42, 0.44), (0.62, 0.64), (0.74, 0.52), (0.86, 0.78)])
    return paint(u, v, [(frame, (170, 170, 170, 255), OUTLINE), (hill, (110, 110, 110, 255))])


RAW_ICONS.update({
    "RawProfileNew": raw_profile_card(_sign_plus),
    "RAWunbearbeitet": raw_unedited_icon,
    "RAWreset": raw_profile_card(_sign_back),
    "RAWsave": profile_save_icon,
    "AutoProfile": raw_profile_card(_sign_auto),
    "RAWProfileActivate": raw_profile_card(_sign_tick),
    "RAWProfileRename": raw_profile_card(_sign_pen),
    "RAWProfileDelete": raw_profile_card(_sign_cross),
})


# ---- Selective painter panels -------------------------------------------------------------
# One glyph per tool or mask operation on a light rounded tile; each "_disabled" twin is the
# same glyph in faded grey.

SP_MASK = (230, 200, 60, 255)


def sp_greyed(shade):
    def greyed(u, v):
        c = shade(u, v)
        if c is None:
            return None
        g = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
        g = 170 + (g - 170) // 3
        return (g, g, g, c[3])
    return greyed


def sp_brush(extra=None, mark=None):
    # A brush stroke; mark "+" or "-" in the corner, extra layers on top.
    def shade(u, v):
        layers = [(sd_segment(u, v, 0.22, 0.78, 0.70, 0.30, 0.08), (180, 130, 70, 255), OUTLINE),
                  (sd_circle(u, v, 0.24, 0.76, 0.12), SP_MASK, OUTLINE)]
        if mark in ("+", "-"):
            layers.append((sd_segment(u, v, 0.64, 0.80, 0.92, 0.80, 0.05), OUTLINE))
        if mark == "+":
            layers.append((sd_segment(u, v, 0.78, 0.66, 0.78, 0.94, 0.05), OUTLINE))
        if extra:
            layers += extra(u, v)
        return paint(u, v, layers)
    return shade


def sp_clip_bar(u, v):
    return [(sd_box(u, v, 0.08, 0.10, 0.92, 0.16), PP_RED)]


def sp_mask_tile(layers_fn):
    def shade(u, v):
        return paint(u, v, [(sd_round_box(u, v, 0.10, 0.10, 0.90, 0.90, 0.10), PP_GREY, OUTLINE)] + layers_fn(u, v))
    return shade


def sp_blob(r):
    return lambda u, v: [(sd_circle(u, v, 0.5, 0.5, r), SP_MASK, OUTLINE)]


def sp_arrows(out, r):
    def layers(u, v):
        res = [(sd_circle(u, v, 0.5, 0.5, r), SP_MASK, OUTLINE)]
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            a, b = (0.38, 0.18) if out else (0.18, 0.38)
            res.append((sd_segment(u, v, 0.5 + dx * a, 0.5 + dy * a, 0.5 + dx * b, 0.5 + dy * b, 0.04), OUTLINE))
        return res
    return layers


def sp_smooth_layers(strength):
    def layers(u, v):
        return [(sd_circle(u, v, 0.5, 0.5, 0.18 + 0.06 * k), (230, 200 + 10 * k, 60 + 40 * k, 255)) for k in
                range(strength, -1, -1)]
    return layers


def sp_type_icon(kind):
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.06, 0.16, 0.94, 0.84, 0.08), PP_GREY, OUTLINE)]
        if kind == "effects":
            layers += [(sd_circle(u, v, 0.5, 0.5, 0.22), SP_MASK, OUTLINE)]
        elif kind == "composite":
            layers += [(sd_box(u, v, 0.20, 0.28, 0.58, 0.62), PP_BLUE, OUTLINE),
                       (sd_box(u, v, 0.42, 0.40, 0.80, 0.74), SP_MASK, OUTLINE)]
        elif kind == "texture":
            layers += [(min(sd_box(u, v, x, y, x + 0.12, y + 0.12) for x in (0.2, 0.44, 0.68) for y in (0.28, 0.52)),
                        (150, 110, 70, 255))]
        else:
            layers += [(sd_polygon(u, v, [(0.2, 0.7), (0.5, 0.3), (0.8, 0.7)]), PP_GREEN, OUTLINE)]
        return paint(u, v, layers)
    return shade


def sp_arrow_icon(direction):
    # A sheet with an arrow out of it (save) or into it (load).
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.18, 0.30, 0.82, 0.90, 0.06), PP_GREY, OUTLINE),
                  (sd_circle(u, v, 0.5, 0.62, 0.16), SP_MASK)]
        y0, y1 = (0.55, 0.08) if direction == "up" else (0.08, 0.45)
        layers += [(sd_segment(u, v, 0.5, y0, 0.5, y1, 0.05), PP_BLUE, OUTLINE),
                   (sd_polygon(u, v, [(0.36, y1 + (0.12 if direction == "up" else -0.12)), (0.64, y1 + (0.12 if direction == "up" else -0.12)), (0.5, y1)]), PP_BLUE, OUTLINE)]
        return paint(u, v, layers)
    return shade


def sp_undo_icon(u, v):
    return paint(u, v, [(sd_arc(u, v, 0.5, 0.55, 0.28, 0.07, 200, 520), PP_BLUE, OUTLINE),
                        (sd_polygon(u, v, [(0.10, 0.45), (0.34, 0.45), (0.22, 0.70)]), PP_BLUE, OUTLINE)])


def sp_copy_icon(paste):
    def shade(u, v):
        layers = [(sd_round_box(u, v, 0.12, 0.12, 0.62, 0.62, 0.06), PP_GREY, OUTLINE),
                  (sd_round_box(u, v, 0.38, 0.38, 0.88, 0.88, 0.06), SP_MASK if paste else PP_GREY, OUTLINE)]
        return paint(u, v, layers)
    return shade


def sp_one_to_one(u, v):
    return paint(u, v, [(sd_round_box(u, v, 0.06, 0.18, 0.94, 0.82, 0.08), PP_GREY, OUTLINE),
                        (sd_segment(u, v, 0.28, 0.34, 0.28, 0.66, 0.05), OUTLINE),
                        (min(sd_circle(u, v, 0.5, 0.42, 0.04), sd_circle(u, v, 0.5, 0.58, 0.04)), OUTLINE),
                        (sd_segment(u, v, 0.72, 0.34, 0.72, 0.66, 0.05), OUTLINE)])


def sp_colour_circle(u, v):
    import math as _m
    d = sd_circle(u, v, 0.5, 0.5, 0.40)
    if d > 0.0:
        return OUTLINE if d <= EDGE else None
    a = (_m.degrees(_m.atan2(v - 0.5, u - 0.5)) + 360.0) % 360.0
    k = int(a // 60)
    return [(230, 60, 60, 255), (230, 200, 60, 255), (80, 190, 80, 255), (60, 200, 210, 255),
            (70, 90, 220, 255), (190, 70, 190, 255)][k]


def sp_pick(luminance):
    def shade(u, v):
        fill = (170, 170, 170, 255) if luminance else (80, 170, 220, 255)
        return paint(u, v, [(sd_circle(u, v, 0.62, 0.62, 0.26), fill, OUTLINE),
                            (sd_segment(u, v, 0.16, 0.84, 0.50, 0.50, 0.06), (120, 120, 125, 255), OUTLINE),
                            (sd_circle(u, v, 0.58, 0.42, 0.10), OUTLINE)])
    return shade


def sp_active(on):
    def shade(u, v):
        return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.34), (80, 190, 80, 255) if on else (150, 150, 155, 255),
                             OUTLINE),
                            (sd_segment(u, v, 0.5, 0.22, 0.5, 0.48, 0.06), (250, 250, 250, 255))])
    return shade


SP_TWINNED = {
    "SP_Undo": sp_undo_icon,
    "SP_MaskInvert": sp_mask_tile(lambda u, v: [(sd_box(u, v, 0.10, 0.10, 0.50, 0.90), SP_MASK)]),
    "SP_MaskClear": sp_mask_tile(lambda u, v: [(sd_segment(u, v, 0.25, 0.25, 0.75, 0.75, 0.06), PP_RED),
                                               (sd_segment(u, v, 0.75, 0.25, 0.25, 0.75, 0.06), PP_RED)]),
    "SP_ErodeSmall": sp_mask_tile(sp_arrows(False, 0.22)),
    "SP_ErodeLarge": sp_mask_tile(sp_arrows(False, 0.14)),
    "SP_DilateSmall": sp_mask_tile(sp_arrows(True, 0.14)),
    "SP_DilateLarge": sp_mask_tile(sp_arrows(True, 0.22)),
    "SP_SmoothLight": sp_mask_tile(sp_smooth_layers(1)),
    "SP_SmoothStrong": sp_mask_tile(sp_smooth_layers(3)),
    "SP_MaskCopy": sp_copy_icon(False),
    "SP_MaskPaste": sp_copy_icon(True),
    "SP_save_mask": sp_arrow_icon("up"),
    "SP_load_mask": sp_arrow_icon("down"),
}

SP_PANEL_ICONS = {
    "SP_ModeEffects": sp_type_icon("effects"),
    "SP_ModeComposite": sp_type_icon("composite"),
    "SP_ModeTexture": sp_type_icon("texture"),
    "SP_Mode3D": sp_type_icon("3d"),
    "SP_RemoveMask": sp_mask_tile(lambda u, v: [(sd_segment(u, v, 0.3, 0.5, 0.7, 0.5, 0.07), PP_RED)]),
    "SP_ToDefault": sp_undo_icon,
    "SP_MaskActive": sp_active(True),
    "SP_MaskInActive": sp_active(False),
    "SP_paint_add": sp_brush(mark="+"),
    "SP_paint_add_clip": sp_brush(sp_clip_bar, "+"),
    "SP_paint_sub": sp_brush(mark="-"),
    "SP_paint_sub_clip": sp_brush(sp_clip_bar, "-"),
    "SP_paint_smooth": sp_brush(lambda u, v: [(sd_circle(u, v, 0.76, 0.24, 0.14), (240, 225, 150, 255), OUTLINE)]),
    "SP_create_mask": sp_pick(False),
    "SP_fill_mask": sp_mask_tile(lambda u, v: [(sd_polygon(u, v, [(0.2, 0.8), (0.2, 0.45), (0.5, 0.2), (0.8, 0.45), (0.8, 0.8)]), SP_MASK, OUTLINE)]),
    "SP_mode_fill": sp_mask_tile(lambda u, v: [(sd_circle(u, v, 0.5, 0.5, 0.26), SP_MASK),
                                               (sd_circle(u, v, 0.5, 0.5, 0.08), OUTLINE)]),
    "SP_mode_raycast": sp_mask_tile(lambda u, v: [(min(sd_segment(u, v, 0.5, 0.5, 0.5 + dx, 0.5 + dy, 0.03)
                                                       for dx, dy in ((0.3, 0), (-0.3, 0), (0, 0.3), (0, -0.3),
                                                                      (0.21, 0.21), (-0.21, 0.21), (0.21, -0.21),
                                                                      (-0.21, -0.21))), (200, 160, 40, 255))]),
    "SP_create_fromcolor": sp_pick(False),
    "SP_create_fromluminance": sp_pick(True),
    "SP_1zu1": sp_one_to_one,
    "SP_3D_ColorCircle": sp_colour_circle,
}
# Composite page buttons, the texture thumbnails' overlay buttons and the texture database row.
def sp_tiles(u, v):
    return paint(u, v, [(min(sd_box(u, v, x, y, x + 0.30, y + 0.30) for x in (0.16, 0.54) for y in (0.16, 0.54)),
                         PP_BLUE, OUTLINE)])


def sepa_ratio_lock(u, v):
    return paint(u, v, [(sd_round_box(u, v, 0.08, 0.22, 0.70, 0.78, 0.06), PP_GREY, OUTLINE),
                        (sd_arc(u, v, 0.74, 0.50, 0.10, 0.04, 180, 360), OUTLINE),
                        (sd_box(u, v, 0.60, 0.50, 0.88, 0.78), (200, 160, 40, 255), OUTLINE)])


def sp_mirror(vertical):
    def shade(u, v):
        a, b = (v, u) if vertical else (u, v)
        return paint(u, v, [(sd_polygon(a, b, [(0.44, 0.22), (0.44, 0.78), (0.10, 0.78)]), PP_BLUE, OUTLINE),
                            (sd_polygon(a, b, [(0.56, 0.22), (0.56, 0.78), (0.90, 0.78)]), PP_GREY, OUTLINE),
                            (sd_segment(a, b, 0.5, 0.10, 0.5, 0.90, 0.02), OUTLINE)])
    return shade


def sp_sign(plus):
    def shade(u, v):
        layers = [(sd_circle(u, v, 0.5, 0.5, 0.40), PP_GREY, OUTLINE),
                  (sd_segment(u, v, 0.28, 0.5, 0.72, 0.5, 0.07), OUTLINE)]
        if plus:
            layers.append((sd_segment(u, v, 0.5, 0.28, 0.5, 0.72, 0.07), OUTLINE))
        return paint(u, v, layers)
    return shade


def sp_cross(u, v):
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.40), PP_GREY, OUTLINE),
                        (sd_segment(u, v, 0.32, 0.32, 0.68, 0.68, 0.07), PP_RED),
                        (sd_segment(u, v, 0.68, 0.32, 0.32, 0.68, 0.07), PP_RED)])


def sp_database(u, v):
    return paint(u, v, [(min(sd_box(u, v, x, y, x + 0.22, y + 0.22) for x in (0.14, 0.39, 0.64) for y in (0.26, 0.52)),
                         (150, 110, 70, 255), OUTLINE)])


SP_PANEL_ICONS.update({
    "SP_Tiling": sp_tiles,
    "SePa_RatioLock": sepa_ratio_lock,
    "SP_ComposingMirror": sp_mirror(False),
    "SP_ComposingFlip": sp_mirror(True),
    "SP_texture_additional": sp_sign(True),
    "SP_texture_hide": sp_sign(False),
    "SP_texture_Load": sp_arrow_icon("down"),
    "SP_texture_Save": sp_arrow_icon("up"),
    "SP_texture_Delete": sp_cross,
    "SP_tdb": sp_database,
})
SP_TWINNED.update({
    "SP_tdb_load": sp_arrow_icon("down"),
    "SP_tdb_save": sp_arrow_icon("up"),
    "SP_tdb_default": sp_undo_icon,
})

for _name, _shade in SP_TWINNED.items():
    SP_PANEL_ICONS[_name] = _shade
    SP_PANEL_ICONS[_name + "_disabled"] = sp_greyed(_shade)

ICONS.update(COMPARE_ICONS)
ICONS.update(RAW_ICONS)
ICONS.update(EXPOSURE_ICONS)
ICONS.update(FUSION_ICONS)
ICONS.update(TIMELINE_ICONS)
ICONS.update(PP_DOCK_ICONS)
ICONS.update(OPTIMIZER_ICONS)
ICONS.update(PICKER_ICONS)
ICONS.update(HISTORY_ICONS)
ICONS.update(PANORAMA_ICONS)
ICONS.update(SEQUENCE_ICONS)
ICONS.update(STENCIL_ICONS)
ICONS.update(PRESET_ICONS)
ICONS.update(PICKER_WINDOW_ICONS)
ICONS.update(ASSISTANT_ICONS)
ICONS.update(FINISHING_ICONS)
ICONS.update(SP_PANEL_ICONS)


# ---- Send-to pictures of the main window's tool bar, also in the bundled theme ------------

def _silk_shape(name):
    # The silk theme's shape at the bundled sizes (imported late: silk_icons imports this module).
    def shade(u, v):
        import silk_icons  # noqa: E402
        return silk_icons.SILK_ICONS[name](u, v)
    return shade


EXCHANGE_ICONS = {name: _silk_shape(name) for name in ("sendResultImageToArvello", "sendResultImageTo_menu")}
ICONS.update(EXCHANGE_ICONS)

# Pictures twice as wide as high (32 x 16 and 64 x 32), shade(u, v) with u in 0..2.
WIDE_ICONS = {
    "PfeilRechts": arrow_right_icon,
}


def write_wide_icons(icons):
    for name, shade in icons.items():
        for height in (16, 32):
            suffix = "" if height == 16 else "@2x"
            pixels = pngwrite.render(2 * height, height, lambda x, y: shade(x / height, y / height))
            pngwrite.write_png("%s%s.png" % (name, suffix), 2 * height, height, pixels)


# ---- Film strip of the central view's animation -------------------------------------------

FILMSTRIP_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images", "Filmstreifen.png")


def film_strip(x, y):
    # One tile (32 x 20 pixels) of a dark film border with a rounded sprocket hole; tiled
    # along the top and bottom edges of the picture.
    if sd_round_box(x, y, 9.0, 6.0, 23.0, 14.0, 2.0) <= 0.0:
        return (235, 235, 225, 255)
    return (28, 28, 30, 255)


def write_film_strip():
    pixels = pngwrite.render(32, 20, film_strip)
    pngwrite.write_png(FILMSTRIP_PATH, 32, 20, pixels)


# ---- Icon theme "silk" of the main window -------------------------------------------------

SILK_SIZES = (38, 76)
SILK_QRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "silkicons.qrc")


def _render_silk(job):
    import silk_icons  # noqa: E402  (imports this module's shapes)
    name, size = job
    if name in silk_icons.SILK_WIDE_ICONS:
        shade, aspect = silk_icons.SILK_WIDE_ICONS[name]
        width = int(round(size * aspect))
        pixels = pngwrite.render(width, size, lambda x, y: shade(x / size, y / size))
    else:
        width = size
        pixels = pngwrite.render_unit(size, silk_icons.SILK_ICONS[name])
    path = os.path.join("silk", "%dx%d" % (size, size), name + ".png")
    pngwrite.write_png(path, width, size, pixels)
    return path


def write_silk_qrc(names):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">',
             '  <!-- Icon theme "silk" of the main window (inherits the bundled theme "nevko").',
             '       Written by resources/icons/make_icons.py; do not edit by hand. -->',
             '  <qresource prefix="/icons">',
             '    <file alias="silk/index.theme">../resources/icons/silk/index.theme</file>']
    for size in SILK_SIZES:
        for name in sorted(names):
            lines.append('    <file alias="silk/%dx%d/%s.png">../resources/icons/silk/%dx%d/%s.png</file>'
                         % (size, size, name, size, size, name))
    lines += ['  </qresource>', '</RCC>', '']
    with open(SILK_QRC, "w") as f:
        f.write("\n".join(lines))


def write_silk_icons(names=None):
    import multiprocessing
    import silk_icons  # noqa: E402
    every = sorted(list(silk_icons.SILK_ICONS) + list(silk_icons.SILK_WIDE_ICONS))
    chosen = [n for n in (names or every) if n in every]
    for size in SILK_SIZES:
        os.makedirs(os.path.join("silk", "%dx%d" % (size, size)), exist_ok=True)
    jobs = [(name, size) for name in chosen for size in SILK_SIZES]
    with multiprocessing.Pool() as pool:
        pool.map(_render_silk, jobs)
    write_silk_qrc(every)


if __name__ == "__main__":
    names = sys.argv[1:]
    if names and names[0] == "--silk":
        write_silk_icons(names[1:])
    elif names == ["--filmstrip"]:
        write_film_strip()
    elif names:
        pngwrite.write_icons({name: ICONS[name] for name in names if name in ICONS})
        write_wide_icons({name: WIDE_ICONS[name] for name in names if name in WIDE_ICONS})
    else:
        pngwrite.write_icons(ICONS)
        write_wide_icons(WIDE_ICONS)
        write_film_strip()
        write_silk_icons()
