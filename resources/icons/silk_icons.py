"""Drawings of the main window's icon theme "silk": the actions, the menus, the
weight-painting tools and the logo. Each icon is a shade function over unit coordinates
(u, v in 0..1, v downwards) built from the shapes of make_icons.py; make_icons.py renders
them at 38 x 38 (the tool-bar size) and 76 x 76 pixels.

Shapes are kept at least two 38-pixel units wide so they stay sharp at tool-bar size.
"""
import math

from make_icons import (OUTLINE, aperture_icon, gear_distance, help_icon, paint, polar,
                        properties_icon, sd_arc, sd_box, sd_circle, sd_polygon, sd_polyline,
                        sd_round_box, sd_segment)

# ---- Palette -------------------------------------------------------------------------------

WHITE = (250, 250, 250, 255)
LIGHT = (225, 225, 230, 255)  # strokes that must show on the dark interface
PAPER = (245, 245, 240, 255)
GREY = (170, 170, 175, 255)
DARK = (70, 70, 78, 255)
BLUE = (70, 130, 210, 255)
BLUE_D = (35, 80, 150, 255)
GREEN = (70, 165, 80, 255)
GREEN_D = (40, 105, 50, 255)
RED = (205, 70, 60, 255)
RED_D = (130, 40, 35, 255)
ORANGE = (235, 150, 50, 255)
ORANGE_D = (160, 90, 25, 255)
YELLOW = (245, 205, 70, 255)
YELLOW_D = (165, 125, 30, 255)
SKY = (150, 200, 240, 255)
HILL = (95, 155, 80, 255)
PURPLE = (150, 100, 190, 255)


def darker(colour, f=0.62):
    """The colour scaled by f (above 1: lighter), clamped to 255."""
    return tuple(min(255, int(c * f)) for c in colour[:3]) + (255,)


# ---- Building blocks (each returns a list of layers for paint()) ---------------------------

def picture(u, v, x0, y0, x1, y1):
    """A small photograph: white frame, sky, sun and a hill."""
    w, h = x1 - x0, y1 - y0
    inner = (x0 + 0.07 * w + 0.02, y0 + 0.07 * h + 0.02, x1 - 0.07 * w - 0.02, y1 - 0.07 * h - 0.02)
    return [
        (sd_box(u, v, x0, y0, x1, y1), WHITE, OUTLINE),
        (sd_box(u, v, *inner), SKY),
        (max(sd_circle(u, v, inner[0] + 0.72 * (inner[2] - inner[0]), inner[1] + 0.3 * (inner[3] - inner[1]),
                       0.12 * (inner[2] - inner[0])), sd_box(u, v, *inner)), YELLOW),
        (max(sd_circle(u, v, inner[0] + 0.3 * (inner[2] - inner[0]), inner[3] + 0.35 * (inner[3] - inner[1]),
                       0.75 * (inner[3] - inner[1])), sd_box(u, v, *inner)), HILL),
    ]


def stack(u, v, top_colour=None):
    """Three photographs behind each other: an image series."""
    layers = []
    for k, (dx, dy) in enumerate(((0.30, 0.06), (0.18, 0.18), (0.06, 0.30))):
        if k < 2:
            layers.append((sd_box(u, v, dx, dy, dx + 0.62, dy + 0.50), (225, 225, 228, 255), OUTLINE))
        else:
            layers += picture(u, v, dx, dy, dx + 0.62, dy + 0.50)
    return layers


def document(u, v, x0=0.20, y0=0.08, x1=0.80, y1=0.92, fill=PAPER):
    fold = 0.20 * (x1 - x0) + 0.04
    sheet = sd_polygon(u, v, [(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)])
    corner = sd_polygon(u, v, [(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])
    return [(sheet, fill, OUTLINE), (corner, (215, 215, 210, 255), OUTLINE)]


def folder(u, v, open_=False, colour=YELLOW):
    back = sd_polygon(u, v, [(0.06, 0.20), (0.36, 0.20), (0.44, 0.30), (0.94, 0.30), (0.94, 0.86), (0.06, 0.86)])
    if open_:
        front = sd_polygon(u, v, [(0.18, 0.46), (1.00, 0.46), (0.86, 0.86), (0.06, 0.86)])
    else:
        front = sd_box(u, v, 0.06, 0.38, 0.94, 0.86)
    return [(back, darker(colour, 0.85), OUTLINE), (front, colour, OUTLINE)]


def floppy(u, v, x0=0.12, y0=0.12, x1=0.88, y1=0.88, colour=BLUE):
    w = x1 - x0
    body = sd_polygon(u, v, [(x0, y0), (x1 - 0.14 * w, y0), (x1, y0 + 0.14 * w), (x1, y1), (x0, y1)])
    label = sd_box(u, v, x0 + 0.18 * w, y0 + 0.50 * w, x1 - 0.18 * w, y1 - 0.04)
    shutter = sd_box(u, v, x0 + 0.24 * w, y0, x1 - 0.30 * w, y0 + 0.32 * w)
    slot = sd_box(u, v, x0 + 0.50 * w, y0 + 0.05 * w, x0 + 0.62 * w, y0 + 0.26 * w)
    return [(body, colour, OUTLINE), (label, WHITE), (shutter, (200, 205, 215, 255), OUTLINE), (slot, DARK)]


def arrow(u, v, x0, y0, x1, y1, width, colour, edge=OUTLINE, head=None):
    """Straight arrow from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    head = head or width * 2.2
    bx, by = x1 - dx * head, y1 - dy * head
    nx, ny = -dy, dx
    shaft = sd_segment(u, v, x0, y0, bx, by, width)
    tip = sd_polygon(u, v, [(x1, y1), (bx + nx * head * 0.75, by + ny * head * 0.75),
                            (bx - nx * head * 0.75, by - ny * head * 0.75)])
    return [(min(shaft, tip), colour, edge)]


def curved_arrow(u, v, cx, cy, r, start, end, width, colour, ccw=True):
    """Arc from start to end degrees (counter-clockwise) with a head at the end (ccw) or
    at the start (clockwise)."""
    tip_angle = end if ccw else start
    bx, by = polar(cx, cy, r, tip_angle)
    a = math.radians(tip_angle)
    tx, ty = -math.sin(a), -math.cos(a)  # counter-clockwise travel direction on screen
    if not ccw:
        tx, ty = -tx, -ty
    nx, ny = math.cos(a), -math.sin(a)
    s = width * 1.4
    head = [(bx + tx * s * 1.2, by + ty * s * 1.2), (bx + nx * s, by + ny * s), (bx - nx * s, by - ny * s)]
    return [(min(sd_arc(u, v, cx, cy, r, width, start, end), sd_polygon(u, v, head)), colour, OUTLINE)]


def badge(u, v, kind, colour, cx=0.72, cy=0.72, r=0.22):
    """A round badge in a corner with a white plus, minus, cross, tick, 'i' or arrow."""
    layers = [(sd_circle(u, v, cx, cy, r), colour, darker(colour))]
    s = r * 0.55
    w = r * 0.36
    if kind == "plus":
        d = min(sd_segment(u, v, cx - s, cy, cx + s, cy, w), sd_segment(u, v, cx, cy - s, cx, cy + s, w))
    elif kind == "minus":
        d = sd_segment(u, v, cx - s, cy, cx + s, cy, w)
    elif kind == "cross":
        d = min(sd_segment(u, v, cx - s, cy - s, cx + s, cy + s, w), sd_segment(u, v, cx - s, cy + s, cx + s, cy - s, w))
    elif kind == "tick":
        d = sd_polyline(u, v, [(cx - s, cy), (cx - s * 0.2, cy + s * 0.7), (cx + s, cy - s * 0.6)], w)
    elif kind == "info":
        d = min(sd_segment(u, v, cx, cy - s * 0.1, cx, cy + s, w), sd_circle(u, v, cx, cy - s * 0.75, w * 0.6))
    elif kind == "down":
        d = min(sd_segment(u, v, cx, cy - s, cx, cy + s * 0.2, w),
                sd_polygon(u, v, [(cx - s, cy), (cx + s, cy), (cx, cy + s * 1.1)]))
    elif kind == "right":
        d = min(sd_segment(u, v, cx - s, cy, cx + s * 0.2, cy, w),
                sd_polygon(u, v, [(cx, cy - s), (cx, cy + s), (cx + s * 1.1, cy)]))
    else:
        d = 1.0
    layers.append((d, WHITE))
    return layers


def pencil(u, v, x0=0.50, y0=0.92, x1=0.94, y1=0.48, width=0.16):
    """A pencil from its tip (x0, y0) to its end (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    nx, ny = -dy * width / 2, dx * width / 2
    t = 0.24 * length
    tx, ty = x0 + dx * t, y0 + dy * t
    body = sd_polygon(u, v, [(tx + nx, ty + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (tx - nx, ty - ny)])
    tip = sd_polygon(u, v, [(x0, y0), (tx + nx, ty + ny), (tx - nx, ty - ny)])
    lead = sd_circle(u, v, x0 + dx * 0.05, y0 + dy * 0.05, 0.035)
    return [(body, YELLOW, OUTLINE), (tip, (235, 205, 160, 255), OUTLINE), (lead, DARK)]


def magnifier(u, v, cx=0.62, cy=0.62, r=0.17):
    return [
        (sd_segment(u, v, cx + r * 0.7, cy + r * 0.7, cx + r * 1.9, cy + r * 1.9, 0.10), DARK, LIGHT),
        (sd_circle(u, v, cx, cy, r), (210, 235, 250, 200), OUTLINE),
        (abs(sd_circle(u, v, cx, cy, r)) - 0.035, DARK),
    ]


def puzzle(u, v, colour=PURPLE):
    body = sd_round_box(u, v, 0.12, 0.26, 0.74, 0.88, 0.04)
    knob_top = sd_circle(u, v, 0.43, 0.22, 0.10)
    knob_right = sd_circle(u, v, 0.78, 0.57, 0.10)
    hole_left = sd_circle(u, v, 0.12, 0.57, 0.09)
    return [(max(min(body, knob_top, knob_right), -hole_left), colour, OUTLINE)]


def window_frame(u, v, x0=0.08, y0=0.12, x1=0.92, y1=0.86):
    return [
        (sd_box(u, v, x0, y0, x1, y1), (230, 232, 238, 255), OUTLINE),
        (sd_box(u, v, x0, y0, x1, y0 + 0.16), BLUE, OUTLINE),
    ]


def camera(u, v):
    body = sd_round_box(u, v, 0.08, 0.30, 0.92, 0.84, 0.06)
    hump = sd_polygon(u, v, [(0.32, 0.30), (0.38, 0.18), (0.62, 0.18), (0.68, 0.30)])
    return [
        (min(body, hump), DARK, OUTLINE),
        (sd_circle(u, v, 0.50, 0.57, 0.20), (120, 120, 128, 255), OUTLINE),
        (sd_circle(u, v, 0.50, 0.57, 0.11), (90, 150, 215, 255)),
        (sd_box(u, v, 0.74, 0.36, 0.84, 0.42), YELLOW),
    ]


def letter_a(u, v, cx, base, height, width):
    """A capital A as strokes."""
    top = (cx, base - height)
    left = (cx - width / 2, base)
    right = (cx + width / 2, base)
    stroke = max(0.07, height * 0.16)
    bar_y = base - height * 0.36
    t = 0.36
    return min(sd_polyline(u, v, [left, top, right], stroke),
               sd_segment(u, v, cx - width / 2 * (1 - t) + 0.0, bar_y, cx + width / 2 * (1 - t), bar_y,
                          stroke * 0.8))


# ---- Start and project ---------------------------------------------------------------------

def new_project(u, v):
    # Start page: a house.
    roof = sd_polygon(u, v, [(0.08, 0.50), (0.50, 0.12), (0.92, 0.50)])
    wall = sd_box(u, v, 0.20, 0.46, 0.80, 0.88)
    door = sd_box(u, v, 0.42, 0.62, 0.58, 0.88)
    return paint(u, v, [(wall, PAPER, OUTLINE), (roof, RED, RED_D), (door, BLUE_D)])


def open_project(u, v):
    # An open folder with a project sheet sticking out.
    back, front = folder(u, v, open_=True)
    return paint(u, v, [back] + document(u, v, 0.30, 0.10, 0.70, 0.60)[:1] + [front])


def example(n):
    def shade(u, v):
        layers = picture(u, v, 0.06, 0.12, 0.94, 0.80)
        pips = [(0.72, 0.72), (0.50, 0.72), (0.28, 0.72)][:n]
        layers.append((min(sd_circle(u, v, x, 0.86, 0.10) for x, _ in pips), ORANGE, ORANGE_D))
        return paint(u, v, layers)
    return shade


def save_project(u, v):
    return paint(u, v, floppy(u, v))


def save_project_as(u, v):
    return paint(u, v, floppy(u, v, 0.06, 0.06, 0.74, 0.74) + pencil(u, v))


def menu_project(u, v):
    return paint(u, v, folder(u, v) + [(sd_box(u, v, 0.30, 0.52, 0.70, 0.60), darker(YELLOW, 0.7))])


def load_series(u, v):
    return paint(u, v, stack(u, v) + badge(u, v, "down", GREEN, 0.76, 0.74, 0.21))


def browse_series(u, v):
    return paint(u, v, stack(u, v) + magnifier(u, v, 0.66, 0.64, 0.17))


def history(u, v):
    # Clock face.
    hands = min(sd_segment(u, v, 0.5, 0.5, 0.5, 0.24, 0.08), sd_segment(u, v, 0.5, 0.5, 0.70, 0.60, 0.08))
    ticks = min(sd_circle(u, v, *polar(0.5, 0.5, 0.31, 90.0 * k), 0.035) for k in range(4))
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.42), WHITE, BLUE_D),
                        (abs(sd_circle(u, v, 0.5, 0.5, 0.40)) - 0.04, BLUE), (ticks, DARK), (hands, DARK)])


def program_quit(u, v):
    ring = sd_arc(u, v, 0.5, 0.54, 0.28, 0.11, 120.0, 420.0)
    return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, 0.46), RED, RED_D),
                        (ring, WHITE), (sd_segment(u, v, 0.5, 0.14, 0.5, 0.50, 0.11), WHITE)])


# ---- Result and output ---------------------------------------------------------------------

def save_result(u, v):
    return paint(u, v, picture(u, v, 0.04, 0.08, 0.86, 0.70) + floppy(u, v, 0.50, 0.50, 0.94, 0.94))


def print_result(u, v):
    return paint(u, v, [
        (sd_box(u, v, 0.26, 0.08, 0.74, 0.40), WHITE, OUTLINE),
        (sd_round_box(u, v, 0.06, 0.34, 0.94, 0.74, 0.06), GREY, OUTLINE),
        (sd_box(u, v, 0.24, 0.60, 0.76, 0.94), WHITE, OUTLINE),
        (min(sd_box(u, v, 0.32, 0.70, 0.68, 0.74), sd_box(u, v, 0.32, 0.80, 0.60, 0.84)), GREY),
        (sd_circle(u, v, 0.80, 0.46, 0.04), GREEN),
    ])


def clipboard(u, v):
    return paint(u, v, [
        (sd_round_box(u, v, 0.14, 0.12, 0.86, 0.94, 0.06), (185, 135, 80, 255), OUTLINE),
        (sd_box(u, v, 0.24, 0.24, 0.76, 0.86), WHITE, OUTLINE),
        (sd_round_box(u, v, 0.34, 0.06, 0.66, 0.22, 0.04), GREY, OUTLINE),
    ] + picture(u, v, 0.30, 0.38, 0.70, 0.74))


def send_to_sibling(u, v):
    return paint(u, v, picture(u, v, 0.04, 0.10, 0.76, 0.66) + badge(u, v, "right", ORANGE, 0.72, 0.72, 0.22))


def send_to_editor(u, v):
    box = min(sd_polyline(u, v, [(0.46, 0.40), (0.40, 0.40), (0.40, 0.90), (0.90, 0.90), (0.90, 0.56)], 0.07), 1.0)
    return paint(u, v, picture(u, v, 0.04, 0.06, 0.60, 0.50) + [(box, DARK)]
                 + arrow(u, v, 0.56, 0.74, 0.92, 0.38, 0.09, ORANGE, ORANGE_D))


def export_series(u, v):
    return paint(u, v, stack(u, v) + badge(u, v, "right", BLUE, 0.76, 0.74, 0.21))


def create_series(u, v):
    # Three shots of one scene, dark, normal and bright.
    layers = []
    for k, (x, shade) in enumerate(((0.04, 0.45), (0.34, 0.8), (0.64, 1.15))):
        sky = tuple(min(255, int(c * shade)) for c in SKY[:3]) + (255,)
        hill = tuple(min(255, int(c * shade)) for c in HILL[:3]) + (255,)
        layers += [(sd_box(u, v, x, 0.22, x + 0.32, 0.78), sky, OUTLINE),
                   (max(sd_circle(u, v, x + 0.16, 0.98, 0.30), sd_box(u, v, x, 0.22, x + 0.32, 0.78)), hill)]
    return paint(u, v, layers)


# ---- Work steps, undo and tool windows -----------------------------------------------------

def undo_save(u, v):
    return paint(u, v, curved_arrow(u, v, 0.46, 0.50, 0.28, -80.0, 150.0, 0.11, BLUE, ccw=True)
                 + badge(u, v, "plus", GREEN, 0.74, 0.74, 0.20))


def undo_load(u, v):
    return paint(u, v, curved_arrow(u, v, 0.50, 0.54, 0.32, -80.0, 150.0, 0.12, BLUE, ccw=True))


def undo_level(count, more=False):
    """The undo arrow over a gauge of ten cells, count of them filled; more: a plus badge
    (more than ten points)."""
    def shade(u, v):
        layers = curved_arrow(u, v, 0.50, 0.40, 0.25, -80.0, 150.0, 0.10, BLUE, ccw=True)
        for k in range(10):
            x0 = 0.07 + k * 0.087
            layers.append((sd_box(u, v, x0, 0.78, x0 + 0.068, 0.94), GREEN if k < count else GREY, OUTLINE))
        if more:
            layers += badge(u, v, "plus", GREEN, 0.80, 0.22, 0.18)
        return paint(u, v, layers)
    return shade


def timeline(u, v):
    dots = min(sd_circle(u, v, x, 0.5, 0.09) for x in (0.20, 0.50, 0.80))
    return paint(u, v, [(sd_segment(u, v, 0.06, 0.5, 0.94, 0.5, 0.08), LIGHT, OUTLINE),
                        (dots, BLUE, BLUE_D), (sd_circle(u, v, 0.80, 0.5, 0.09), ORANGE, ORANGE_D)])


def sequence_player(u, v):
    holes = min(sd_box(u, v, x, y, x + 0.08, y + 0.07) for x in (0.16, 0.36, 0.56, 0.76) for y in (0.18, 0.75))
    return paint(u, v, [(sd_box(u, v, 0.08, 0.12, 0.92, 0.88), DARK, OUTLINE), (holes, WHITE),
                        (sd_polygon(u, v, [(0.38, 0.32), (0.38, 0.68), (0.68, 0.50)]), GREEN)])


def panorama(u, v):
    return paint(u, v, picture(u, v, 0.02, 0.28, 0.98, 0.72))


def compare_window(u, v):
    left = sd_box(u, v, 0.08, 0.14, 0.50, 0.86)
    right = sd_box(u, v, 0.50, 0.14, 0.92, 0.86)
    return paint(u, v, [(sd_box(u, v, 0.08, 0.14, 0.92, 0.86), WHITE, OUTLINE), (left, (90, 120, 150, 255)),
                        (right, SKY), (sd_segment(u, v, 0.50, 0.08, 0.50, 0.92, 0.06), ORANGE)])


def raw_adjust(u, v):
    layers = [(sd_round_box(u, v, 0.06, 0.10, 0.94, 0.90, 0.08), (215, 220, 228, 255), OUTLINE)]
    for y, x in ((0.30, 0.34), (0.50, 0.66), (0.70, 0.46)):
        layers.append((sd_segment(u, v, 0.18, y, 0.82, y, 0.05), DARK))
        layers.append((sd_round_box(u, v, x - 0.06, y - 0.08, x + 0.06, y + 0.08, 0.02), BLUE, BLUE_D))
    return paint(u, v, layers)


def edit_series(u, v):
    return paint(u, v, stack(u, v) + pencil(u, v))


def edit_weight_maps(u, v):
    # A weight map (grey ramp) and a brush over it.
    g = int(30 + 200 * max(0.0, min(1.0, (u - 0.10) / 0.62)))
    return paint(u, v, [
        (sd_box(u, v, 0.06, 0.10, 0.76, 0.74), WHITE, OUTLINE),
        (sd_box(u, v, 0.10, 0.14, 0.72, 0.70), (g, g, g, 255)),
        (sd_segment(u, v, 0.56, 0.60, 0.90, 0.94, 0.10), (150, 95, 50, 255), OUTLINE),
        (sd_polygon(u, v, [(0.40, 0.46), (0.58, 0.52), (0.62, 0.64), (0.52, 0.60)]), RED, RED_D),
    ])


def post_processing(u, v):
    stars = min(sd_polygon(u, v, [polar(x, y, r * (1.0 if k % 2 == 0 else 0.4), 90.0 + 45.0 * k) for k in range(8)])
                for x, y, r in ((0.68, 0.28, 0.20), (0.30, 0.22, 0.12), (0.80, 0.62, 0.11)))
    return paint(u, v, [(sd_segment(u, v, 0.10, 0.90, 0.56, 0.44, 0.11), DARK, OUTLINE),
                        (sd_segment(u, v, 0.48, 0.52, 0.56, 0.44, 0.11), WHITE),
                        (stars, YELLOW, YELLOW_D)])


def small_gear(u, v, cx, cy, scale):
    """The gear of the settings icon, scaled by scale around (cx, cy)."""
    return gear_distance((u - cx) / scale + 0.5, (v - cy) / scale + 0.5, 0.5, 0.5) * scale


def batch(u, v):
    # A pile of pictures and a gear: many results made unattended.
    return paint(u, v, document(u, v, 0.30, 0.04, 0.86, 0.64) + document(u, v, 0.18, 0.14, 0.74, 0.74)
                 + [(small_gear(u, v, 0.36, 0.66, 0.62), (200, 200, 205, 255), OUTLINE)])


def reset_window_positions(u, v):
    return paint(u, v, window_frame(u, v, 0.04, 0.08, 0.84, 0.76)
                 + [(sd_circle(u, v, 0.70, 0.70, 0.25), WHITE, OUTLINE)]
                 + curved_arrow(u, v, 0.70, 0.70, 0.15, 100.0, 400.0, 0.07, GREEN, ccw=True))


def reset_symbol(u, v, colour):
    return curved_arrow(u, v, 0.5, 0.52, 0.30, 110.0, 400.0, 0.13, colour, ccw=True)


def global_reset(u, v):
    return paint(u, v, reset_symbol(u, v, RED))


def global_reset_interface(u, v):
    return paint(u, v, window_frame(u, v, 0.04, 0.06, 0.80, 0.70)
                 + [(sd_circle(u, v, 0.70, 0.70, 0.25), WHITE, OUTLINE)]
                 + curved_arrow(u, v, 0.70, 0.70, 0.15, 100.0, 400.0, 0.07, RED, ccw=True))


def global_reset_calc(u, v):
    return paint(u, v, [(small_gear(u, v, 0.40, 0.40, 0.80), (200, 200, 205, 255), OUTLINE)]
                 + [(sd_circle(u, v, 0.70, 0.70, 0.25), WHITE, OUTLINE)]
                 + curved_arrow(u, v, 0.70, 0.70, 0.15, 100.0, 400.0, 0.07, RED, ccw=True))


# ---- View toggles --------------------------------------------------------------------------

def show_exif(u, v):
    return paint(u, v, camera(u, v) + badge(u, v, "info", BLUE, 0.78, 0.76, 0.19))


def histogram(u, v):
    heights = (0.30, 0.52, 0.74, 0.60, 0.42, 0.24)
    bars = min(sd_box(u, v, 0.10 + 0.135 * k, 0.88 - h, 0.21 + 0.135 * k, 0.88) for k, h in enumerate(heights))
    return paint(u, v, [(sd_box(u, v, 0.04, 0.06, 0.96, 0.94), WHITE, OUTLINE), (bars, BLUE, BLUE_D)])


def hide_interface(u, v):
    layers = [(sd_box(u, v, 0.20, 0.24, 0.80, 0.76), SKY, OUTLINE)]
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = 0.5 + sx * 0.40, 0.5 + sy * 0.40
            layers.append((sd_polyline(u, v, [(cx - sx * 0.22, cy), (cx, cy), (cx, cy - sy * 0.22)], 0.09),
                           LIGHT, OUTLINE))
    return paint(u, v, layers)


def frame_color(u, v):
    return paint(u, v, [(sd_box(u, v, 0.04, 0.04, 0.96, 0.96), (190, 140, 80, 255), OUTLINE)]
                 + picture(u, v, 0.22, 0.22, 0.78, 0.78))


def swatch(colour):
    def shade(u, v):
        return paint(u, v, [(sd_round_box(u, v, 0.10, 0.10, 0.90, 0.90, 0.10), colour, OUTLINE),
                            (sd_box(u, v, 0.22, 0.22, 0.78, 0.36), darker(colour, 1.35)),
                            (sd_box(u, v, 0.22, 0.44, 0.78, 0.78), darker(colour, 0.7))])
    return shade


def style_free(u, v):
    d = sd_circle(u, v, 0.5, 0.5, 0.42)
    if d > 0.0:
        return paint(u, v, [(d, WHITE, OUTLINE)])
    a = math.degrees(math.atan2(-(v - 0.5), u - 0.5)) % 360.0
    h = a / 60.0
    x = 1.0 - abs(h % 2.0 - 1.0)
    r, g, b = [(1, x, 0), (x, 1, 0), (0, 1, x), (0, x, 1), (x, 0, 1), (1, 0, x)][int(h) % 6]
    s = min(1.0, math.hypot(u - 0.5, v - 0.5) / 0.42)
    col = tuple(int(255 * (1.0 - s + s * c)) for c in (r, g, b)) + (255,)
    return paint(u, v, [(d, col, OUTLINE)])


def style_menu(u, v):
    # Painter's palette with four colour blobs.
    body = max(sd_circle(u, v, 0.5, 0.5, 0.42), -sd_circle(u, v, 0.64, 0.70, 0.09))
    blobs = [((0.30, 0.40), RED), ((0.48, 0.26), YELLOW), ((0.68, 0.36), GREEN), ((0.32, 0.62), BLUE)]
    return paint(u, v, [(body, (225, 195, 150, 255), OUTLINE)] + [(sd_circle(u, v, x, y, 0.08), c) for (x, y), c in blobs])


def font_size(n):
    height = (0.42, 0.60, 0.78)[n]

    def shade(u, v):
        return paint(u, v, [(letter_a(u, v, 0.5, 0.90, height, height * 0.9), LIGHT, OUTLINE)])
    return shade


def font_menu(u, v):
    return paint(u, v, [(min(letter_a(u, v, 0.36, 0.88, 0.74, 0.62), letter_a(u, v, 0.78, 0.88, 0.40, 0.34)),
                         LIGHT, OUTLINE)])


# ---- Information ---------------------------------------------------------------------------

def web(u, v):
    d = sd_circle(u, v, 0.5, 0.5, 0.42)
    lines = min(abs(v - 0.5) - 0.025, abs(sd_circle(u, v, 0.5, 0.5, 0.42)) - 0.02,
                abs(u - 0.5) - 0.025, abs(math.hypot((u - 0.5) / 0.45, (v - 0.5)) - 0.42) - 0.02,
                abs(v - 0.30) - 0.02, abs(v - 0.70) - 0.02)
    return paint(u, v, [(d, (110, 170, 225, 255), BLUE_D), (max(lines, d), BLUE_D)])


def statistic(u, v):
    d = sd_circle(u, v, 0.5, 0.5, 0.42)
    a = math.degrees(math.atan2(-(v - 0.5), u - 0.5)) % 360.0
    col = BLUE if a < 140 else GREEN if a < 250 else ORANGE
    cut = min(sd_segment(u, v, 0.5, 0.5, *polar(0.5, 0.5, 0.42, 0.0), 0.025),
              sd_segment(u, v, 0.5, 0.5, *polar(0.5, 0.5, 0.42, 140.0), 0.025),
              sd_segment(u, v, 0.5, 0.5, *polar(0.5, 0.5, 0.42, 250.0), 0.025))
    return paint(u, v, [(d, col, OUTLINE), (max(cut, d), WHITE)])


def benchmark(u, v):
    dial = max(sd_circle(u, v, 0.5, 0.62, 0.44), v - 0.70)
    needle = sd_segment(u, v, 0.5, 0.62, *polar(0.5, 0.62, 0.32, 40.0), 0.07)
    ticks = min(sd_segment(u, v, *polar(0.5, 0.62, 0.36, a), *polar(0.5, 0.62, 0.42, a), 0.04)
                for a in (0.0, 45.0, 90.0, 135.0, 180.0))
    return paint(u, v, [(dial, WHITE, OUTLINE), (ticks, DARK), (needle, RED), (sd_circle(u, v, 0.5, 0.62, 0.06), DARK)])


def update_check(u, v):
    return paint(u, v, badge(u, v, "down", GREEN, 0.5, 0.5, 0.42))


def about(u, v):
    return paint(u, v, badge(u, v, "info", BLUE, 0.5, 0.5, 0.42))


def shortcut_window(u, v):
    return paint(u, v, [
        (sd_round_box(u, v, 0.04, 0.22, 0.96, 0.82, 0.06), GREY, OUTLINE),
    ] + [(sd_round_box(u, v, x, y, x + 0.15, y + 0.15, 0.02), WHITE, OUTLINE)
         for x in (0.10, 0.31, 0.52, 0.73) for y in (0.30,)]
      + [(sd_round_box(u, v, 0.10, 0.54, 0.88, 0.72, 0.02), WHITE, OUTLINE)])


def raw_format_window(u, v):
    lines = min(sd_box(u, v, 0.46, y, 0.86, y + 0.06) for y in (0.22, 0.40, 0.58, 0.76))
    return paint(u, v, document(u, v, 0.10, 0.06, 0.90, 0.94) + [(lines, DARK)]
                 + [(sd_round_box(u, v, 0.18, 0.24, 0.40, 0.40, 0.03), DARK),
                    (sd_circle(u, v, 0.29, 0.32, 0.05), SKY)])


def addon_import(u, v):
    return paint(u, v, puzzle(u, v) + badge(u, v, "plus", GREEN, 0.74, 0.74, 0.21))


def addon_remove(u, v):
    return paint(u, v, puzzle(u, v) + badge(u, v, "minus", RED, 0.74, 0.74, 0.21))


def addon_info(u, v):
    return paint(u, v, puzzle(u, v) + badge(u, v, "info", BLUE, 0.74, 0.74, 0.21))


# ---- Weight painting -----------------------------------------------------------------------

def paint_colour(colour):
    def shade(u, v):
        drop = min(sd_circle(u, v, 0.5, 0.60, 0.30),
                   sd_polygon(u, v, [(0.5, 0.08), (0.76, 0.46), (0.24, 0.46)]))
        return paint(u, v, [(drop, colour, darker(colour)),
                            (sd_circle(u, v, 0.40, 0.60, 0.07), (255, 255, 255, 150))])
    return shade


def paint_brush(u, v):
    return paint(u, v, [(sd_segment(u, v, 0.50, 0.50, 0.88, 0.12, 0.13), (150, 95, 50, 255), OUTLINE),
                        (sd_polygon(u, v, [(0.08, 0.92), (0.32, 0.52), (0.50, 0.48), (0.48, 0.68)]), DARK, OUTLINE)])


def paint_stamp(u, v):
    return paint(u, v, [(sd_round_box(u, v, 0.38, 0.08, 0.62, 0.48, 0.10), (150, 95, 50, 255), OUTLINE),
                        (sd_box(u, v, 0.18, 0.48, 0.82, 0.66), DARK, OUTLINE),
                        (sd_box(u, v, 0.12, 0.78, 0.88, 0.90), RED, RED_D)])


def paint_soften(u, v):
    ring = lambda r, c: (sd_circle(u, v, 0.5, 0.5, r), c)
    return paint(u, v, [ring(0.42, (200, 215, 235, 255)), ring(0.32, (160, 185, 220, 255)),
                        ring(0.22, (120, 155, 205, 255)), ring(0.12, BLUE)])


def paint_flat(u, v):
    wave = abs(v - (0.36 + 0.08 * math.sin(2 * math.pi * 2.0 * u))) - 0.05
    return paint(u, v, [(max(wave, abs(u - 0.5) - 0.42), GREY),
                        (sd_round_box(u, v, 0.06, 0.58, 0.94, 0.72, 0.04), BLUE, BLUE_D),
                        (sd_segment(u, v, 0.5, 0.58, 0.5, 0.88, 0.10), (150, 95, 50, 255), OUTLINE)])


def paint_erase(u, v):
    body = sd_polygon(u, v, [(0.10, 0.64), (0.48, 0.26), (0.90, 0.46), (0.52, 0.84)])
    tip = sd_polygon(u, v, [(0.10, 0.64), (0.30, 0.45), (0.72, 0.65), (0.52, 0.84)])
    return paint(u, v, [(body, (235, 130, 150, 255), OUTLINE), (tip, WHITE, OUTLINE),
                        (sd_segment(u, v, 0.30, 0.92, 0.92, 0.92, 0.04), GREY)])


def paint_size(kind):
    def shade(u, v):
        return paint(u, v, [(abs(sd_circle(u, v, 0.42, 0.42, 0.30)) - 0.05, LIGHT, OUTLINE)]
                     + badge(u, v, kind, GREEN if kind == "plus" else RED, 0.74, 0.74, 0.21))
    return shade


def paint_full_erase(u, v):
    return paint(u, v, [
        (sd_polygon(u, v, [(0.20, 0.26), (0.80, 0.26), (0.72, 0.92), (0.28, 0.92)]), GREY, OUTLINE),
        (sd_box(u, v, 0.12, 0.16, 0.88, 0.26), DARK, OUTLINE),
        (sd_box(u, v, 0.40, 0.08, 0.60, 0.16), DARK, OUTLINE),
        (min(sd_box(u, v, 0.36, 0.36, 0.41, 0.82), sd_box(u, v, 0.48, 0.36, 0.53, 0.82),
             sd_box(u, v, 0.60, 0.36, 0.65, 0.82)), (120, 120, 125, 255)),
    ])


def paint_dot(radius):
    # A brush size: one soft dot of the given radius.
    def shade(u, v):
        return paint(u, v, [(sd_circle(u, v, 0.5, 0.5, radius), LIGHT, OUTLINE)])
    return shade


def paint_deghost_full(u, v):
    # A figure faded out behind a sharp one: automatic ghost removal of all weights.
    ghost = min(sd_circle(u, v, 0.34, 0.30, 0.13), sd_round_box(u, v, 0.18, 0.44, 0.50, 0.86, 0.08))
    body = min(sd_circle(u, v, 0.64, 0.34, 0.14), sd_round_box(u, v, 0.46, 0.50, 0.82, 0.92, 0.08))
    return paint(u, v, [(ghost, (200, 200, 210, 110)), (body, BLUE, BLUE_D)])


def paint_panorama(u, v):
    # A wide landscape strip whose ends meet: painting wraps around the panorama seam.
    strip = sd_round_box(u, v, 0.06, 0.30, 0.94, 0.70, 0.05)
    hill = v - (0.58 - 0.10 * math.sin(2 * math.pi * u))
    return paint(u, v, [(strip, SKY, OUTLINE), (max(strip, -hill), HILL),
                        (sd_segment(u, v, 0.10, 0.84, 0.90, 0.84, 0.03), LIGHT),
                        (sd_polygon(u, v, [(0.90, 0.78), (0.98, 0.84), (0.90, 0.90)]), LIGHT),
                        (sd_polygon(u, v, [(0.10, 0.78), (0.02, 0.84), (0.10, 0.90)]), LIGHT)])


# ---- Central image view ------------------------------------------------------------------

def preview_mode(on):
    # A small and a large picture; the small one lit while the preview mode is on.
    def shade(u, v):
        layers = picture(u, v, 0.30, 0.22, 0.94, 0.78)
        layers += picture(u, v, 0.06, 0.50, 0.40, 0.88) if on else [
            (sd_box(u, v, 0.06, 0.50, 0.40, 0.88), GREY, OUTLINE)]
        return paint(u, v, layers)
    return shade


def display_quality(u, v):
    # A smooth diagonal ramp beside coarse pixels.
    layers = [(sd_box(u, v, 0.08, 0.14, 0.92, 0.86), WHITE, OUTLINE)]
    for k in range(4):
        x0 = 0.12 + 0.10 * k
        grey = tuple([60 + 50 * k] * 3) + (255,)
        layers.append((sd_box(u, v, x0, 0.18, x0 + 0.10, 0.82), grey))
    t = max(0.0, min(1.0, (u - 0.52) / 0.36))
    ramp = tuple([int(60 + 180 * t)] * 3) + (255,)
    layers.append((sd_box(u, v, 0.52, 0.18, 0.88, 0.82), ramp))
    return paint(u, v, layers)


def border_pixel(u, v):
    # A picture whose clipped corner shows the yellow-red warning band.
    layers = picture(u, v, 0.08, 0.14, 0.92, 0.86)
    band = sd_polygon(u, v, [(0.55, 0.18), (0.88, 0.18), (0.88, 0.50)])
    layers += [(band, YELLOW), (sd_polygon(u, v, [(0.72, 0.18), (0.88, 0.18), (0.88, 0.34)]), RED)]
    return paint(u, v, layers)


def depth_map(u, v):
    # Heat-map stripes from blue (far) to red (near).
    layers = [(sd_box(u, v, 0.08, 0.14, 0.92, 0.86), WHITE, OUTLINE)]
    for k, colour in enumerate((BLUE, SKY, GREEN, YELLOW, RED)):
        y0 = 0.18 + 0.136 * k
        layers.append((sd_box(u, v, 0.12, y0, 0.88, y0 + 0.136), colour))
    return paint(u, v, layers)


def zoom_one_to_one(u, v):
    # "1:1" on a magnifier.
    d = min(sd_segment(u, v, 0.28, 0.30, 0.28, 0.58, 0.045), sd_segment(u, v, 0.50, 0.30, 0.50, 0.58, 0.045),
            sd_circle(u, v, 0.39, 0.37, 0.03), sd_circle(u, v, 0.39, 0.51, 0.03))
    return paint(u, v, [(sd_segment(u, v, 0.62, 0.66, 0.88, 0.90, 0.08), DARK, OUTLINE),
                        (sd_circle(u, v, 0.39, 0.44, 0.31), LIGHT, OUTLINE), (d, DARK)])


def zoom_fit(u, v):
    # Four corner arrows around a picture.
    layers = picture(u, v, 0.28, 0.30, 0.72, 0.70)
    for (x0, y0, x1, y1) in ((0.24, 0.26, 0.08, 0.10), (0.76, 0.26, 0.92, 0.10),
                             (0.24, 0.74, 0.08, 0.90), (0.76, 0.74, 0.92, 0.90)):
        layers += arrow(u, v, x0, y0, x1, y1, 0.05, BLUE)
    return paint(u, v, layers)


def geometry(u, v):
    # Ruler and set square.
    return paint(u, v, [(sd_polygon(u, v, [(0.10, 0.90), (0.10, 0.20), (0.80, 0.90)]), YELLOW, YELLOW_D),
                        (sd_polygon(u, v, [(0.22, 0.78), (0.22, 0.48), (0.52, 0.78)]), WHITE),
                        (sd_round_box(u, v, 0.52, 0.08, 0.66, 0.66, 0.03), (150, 95, 50, 255), OUTLINE)])


def image_crop(u, v):
    # Two crop angles over a picture.
    layers = picture(u, v, 0.24, 0.24, 0.76, 0.76)
    layers += [(sd_polyline(u, v, [(0.24, 0.06), (0.24, 0.76), (0.94, 0.76)], 0.05), DARK),
               (sd_polyline(u, v, [(0.06, 0.24), (0.76, 0.24), (0.76, 0.94)], 0.05), DARK)]
    return paint(u, v, layers)


def mirror_icon(vertical):
    # Two triangles reflected on a dashed axis.
    def shade(u, v):
        a, b = (v, u) if vertical else (u, v)
        layers = [(sd_polygon(a, b, [(0.44, 0.18), (0.44, 0.82), (0.10, 0.82)]), BLUE, BLUE_D),
                  (sd_polygon(a, b, [(0.56, 0.18), (0.56, 0.82), (0.90, 0.82)]), LIGHT, OUTLINE)]
        if int(b * 10) % 2 == 0:
            layers.append((abs(a - 0.5) - 0.02, DARK))
        return paint(u, v, layers)
    return shade


def rotate_icon(left):
    # A picture with a quarter-turn arrow over it.
    def shade(u, v):
        layers = picture(u, v, 0.18, 0.34, 0.82, 0.86)
        layers += curved_arrow(u, v, 0.5, 0.52, 0.34, 30, 150, 0.06, GREEN, ccw=left)
        return paint(u, v, layers)
    return shade


def align_icon(kind):
    # Two offset frames: shifted, turned or scaled against each other.
    def shade(u, v):
        layers = [(abs(sd_box(u, v, 0.10, 0.10, 0.70, 0.70)) - 0.03, GREY)]
        if kind == "scroll":
            second = abs(sd_box(u, v, 0.30, 0.30, 0.90, 0.90)) - 0.03
        elif kind == "zoom":
            second = abs(sd_box(u, v, 0.24, 0.24, 0.56, 0.56)) - 0.03
        else:
            c, s = math.cos(0.35), math.sin(0.35)
            x, y = (u - 0.5) * c + (v - 0.5) * s + 0.5, -(u - 0.5) * s + (v - 0.5) * c + 0.5
            second = abs(sd_box(x, y, 0.22, 0.22, 0.78, 0.78)) - 0.03
        layers.append((second, ORANGE))
        return paint(u, v, layers)
    return shade


def merge_slider(full):
    # The weight overlay: grey (none) or the red-green-blue weights.
    def shade(u, v):
        layers = [(sd_circle(u, v, 0.5, 0.5, 0.40), GREY, OUTLINE)]
        if full:
            layers += [(max(sd_circle(u, v, 0.5, 0.5, 0.36), sd_polygon(u, v, [(0.5, 0.5), (0.5, 0.0), (1.0, 0.0), (1.0, 0.75)])), RED),
                       (max(sd_circle(u, v, 0.5, 0.5, 0.36), sd_polygon(u, v, [(0.5, 0.5), (1.0, 0.75), (1.0, 1.0), (0.0, 1.0), (0.0, 0.75)])), GREEN),
                       (max(sd_circle(u, v, 0.5, 0.5, 0.36), sd_polygon(u, v, [(0.5, 0.5), (0.0, 0.75), (0.0, 0.0), (0.5, 0.0)])), BLUE)]
        return paint(u, v, layers)
    return shade


def brush_type(shape):
    # The brush shapes of the weight painting, soft ones fading to the edge.
    def shade(u, v):
        dx, dy = abs(u - 0.5), abs(v - 0.5)
        if shape == "circle":
            d = math.hypot(dx, dy) - 0.40
        elif shape in ("soft", "hard"):
            d = max(dx, dy) - 0.38
        elif shape == "raute":
            d = (dx + dy) - 0.42
        elif shape == "block1":
            d = max(dx - 0.42, dy - 0.22)
        elif shape == "block2":
            d = max(dx - 0.22, dy - 0.42)
        elif shape == "stab1":
            d = max(dx - 0.42, dy - 0.07)
        elif shape == "stab2":
            d = max(dx - 0.07, dy - 0.42)
        elif shape == "dreieck1":
            d = max(v - 0.78, dx - (v - 0.22) * 0.7)
        else:
            d = max(0.22 - v, dx - (0.78 - v) * 0.7)
        if d > 0.0:
            return None
        if d > -0.035:
            return OUTLINE
        if shape == "hard" or shape.startswith("dreieck"):
            return LIGHT
        t = min(1.0, -d / 0.30)
        return (LIGHT[0], LIGHT[1], LIGHT[2], int(90 + 165 * t))
    return shade


VIEW_ICONS = {
    "PreviewMode": preview_mode(True),
    "PreviewMode_off": preview_mode(False),
    "DisplayQuality": display_quality,
    "BorderPixel": border_pixel,
    "DepthMap": depth_map,
    "Zoom1to1": zoom_one_to_one,
    "ZoomFit2Screen": zoom_fit,
    "Geometrie": geometry,
    "ImageCrop": image_crop,
    "Mirror": mirror_icon(False),
    "Flip": mirror_icon(True),
    "RotateLeft": rotate_icon(True),
    "RotateRight": rotate_icon(False),
    "AlignScroll": align_icon("scroll"),
    "AlignRotate": align_icon("rotate"),
    "AlignZoom": align_icon("zoom"),
    "MergeSliderZero": merge_slider(False),
    "MergeSliderRGB": merge_slider(True),
    "BrushTypeCircle": brush_type("circle"),
    "BrushTypeSquareSoft": brush_type("soft"),
    "BrushTypeSquareHard": brush_type("hard"),
    "BrushTypeRaute": brush_type("raute"),
    "BrushTypeBlock1": brush_type("block1"),
    "BrushTypeBlock2": brush_type("block2"),
    "BrushTypeStab1": brush_type("stab1"),
    "BrushTypeStab2": brush_type("stab2"),
    "BrushTypeDreieck1": brush_type("dreieck1"),
    "BrushTypeDreieck2": brush_type("dreieck2"),
}


# ---- Logo ----------------------------------------------------------------------------------

def tolvane_logo(u, v):
    """The product family's logo, 68 x 38 (u runs 0..68/38): three stacked focus planes and
    a lens ring beside them."""
    layers = []
    for k, col in enumerate(((60, 110, 180, 255), (80, 150, 205, 255), (120, 190, 230, 255))):
        dy = 0.16 + 0.20 * k
        layers.append((sd_polygon(u, v, [(0.12, dy + 0.18), (0.52, dy), (0.98, dy + 0.12), (0.58, dy + 0.30)]),
                       col, OUTLINE))
    layers.append((abs(sd_circle(u, v, 1.38, 0.5, 0.30)) - 0.07, (235, 150, 50, 255), ORANGE_D))
    layers.append((sd_circle(u, v, 1.38, 0.5, 0.11), (245, 205, 70, 255), YELLOW_D))
    return paint(u, v, layers)


def tolvane_news_logo(u, v):
    """The logo with a red news badge over the upper right of the lens ring."""
    return paint(u, v, [(sd_circle(u, v, 1.58, 0.24, 0.16), RED, RED_D)], tolvane_logo(u, v))


# ---- Table ---------------------------------------------------------------------------------

STYLE_BASE_COLOURS = [(88, 85, 101), (100, 97, 75), (101, 101, 101), (191, 191, 191), (79, 79, 100),
                      (100, 69, 69), (100, 84, 70)]

SILK_ICONS = {
    # start and project
    "newProject": new_project,
    "openProject": open_project,
    "Example1": example(1),
    "Example2": example(2),
    "Example3": example(3),
    "saveProject": save_project,
    "saveProjectAs": save_project_as,
    "menuProject": menu_project,
    "loadExposureLatitude": load_series,
    "batchbrowser": browse_series,
    "History": history,
    "ProgramQuit": program_quit,
    # result and output
    "saveResultImage": save_result,
    "ErgebnisbildDrucken": print_result,
    "Clipboard": clipboard,
    "sendResultImageToArvello": send_to_sibling,
    "sendResultImageTo_menu": send_to_editor,
    "exportExposureSeries": export_series,
    "BelichtungsreiheErzeugen": create_series,
    # work steps, undo, tool windows
    "UndoSpeichern": undo_save,
    "UndoLaden": undo_load,
    **{"UndoLaden%02d" % n: undo_level(n) for n in range(1, 11)},
    "UndoLaden10p": undo_level(10, more=True),
    "Timeline": timeline,
    "SequencePlayer": sequence_player,
    "panorama": panorama,
    "CompareWindow": compare_window,
    "RAWadjust": raw_adjust,
    "editExposureLatitude": edit_series,
    "editWeightMaps": edit_weight_maps,
    "postProcessing": post_processing,
    "rawdevelopment": aperture_icon,
    "batch": batch,
    "properties": properties_icon,
    "ResetWindowPositions": reset_window_positions,
    "GlobalReset": global_reset,
    "GlobalReset_Interface": global_reset_interface,
    "GlobalReset_Calc": global_reset_calc,
    # view
    "help": help_icon,
    "showExifInfo": show_exif,
    "histogramm": histogram,
    "HideInterface": hide_interface,
    "FrameColor": frame_color,
    "StyleMenu": style_menu,
    "StyleSheetFree": style_free,
    "FontMenu": font_menu,
    "FontSize1": font_size(0),
    "FontSize2": font_size(1),
    "FontSize3": font_size(2),
    # information
    "Web": web,
    "Statistic": statistic,
    "Benchmark": benchmark,
    "UpdateCheck": update_check,
    "About": about,
    "ShortCutWindow": shortcut_window,
    "RawFormatWindow": raw_format_window,
    # add-ons
    "AddonImport": addon_import,
    "AddonRemove": addon_remove,
    "AddonInfo": addon_info,
    # weight painting
    "PaintRed": paint_colour(RED),
    "PaintGreen": paint_colour(GREEN),
    "PaintBlue": paint_colour(BLUE),
    "PaintBrush": paint_brush,
    "PaintStamp": paint_stamp,
    "PaintSoften": paint_soften,
    "PaintFlat": paint_flat,
    "PaintErase": paint_erase,
    "PaintMinus": paint_size("minus"),
    "PaintPlus": paint_size("plus"),
    "PaintEraseFull": paint_full_erase,
    "PaintSmall": paint_dot(0.10),
    "PaintSmallMedium": paint_dot(0.17),
    "PaintMedium": paint_dot(0.24),
    "PaintMediumLarge": paint_dot(0.32),
    "PaintLarge": paint_dot(0.40),
    "PaintDeGhostFull": paint_deghost_full,
    "PaintPanorama": paint_panorama,
}
SILK_ICONS.update(VIEW_ICONS)
for _index, _base in enumerate(STYLE_BASE_COLOURS):
    SILK_ICONS["StyleSheet%d" % (_index + 1)] = swatch(tuple(_base) + (255,))

# Pictures wider than high: name -> (shade(u, v) with v in 0..1, width / height).
SILK_WIDE_ICONS = {
    "Tolvane": (tolvane_logo, 68.0 / 38.0),
    "TolvaneNews": (tolvane_news_logo, 68.0 / 38.0),
}
