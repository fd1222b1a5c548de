#!/usr/bin/env python3
"""Draws the pictures of the speed benchmark window into this folder:

    Benchmark1.png   2560 x 512, 8-bit RGB: a procedural landscape (sky gradient, suns with
                     glow, three mountain ridges, a lake, a colour chart and tiled ground)
                     with hard edges, soft gradients and strong colours, so that every
                     kernel of the run has something to work on as the window glides over it
    Tacho.png        63 x 63 speed gauge: a dark dial with a red-yellow-green scale from
                     -120 to +120 degrees (0 at the top) and tick marks; the window draws
                     the needle over it
    Star100.png ..   16 x 16 rating stars: full, three quarters, half, a quarter (gold from
    Star000.png      the left) and empty

Plain Python, deterministic: the same files on every run. The files are listed in gui/gui.qrc
under the prefix "/images". Run from this folder after changing a shape:
    python3 make_benchmark_images.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import pngwrite  # noqa: E402  (shared PNG writer in scripts/)

WIDTH, HEIGHT = 2560, 512


def mix(a, b, f):
    return tuple(a[i] + (b[i] - a[i]) * f for i in range(3))


def clamp8(v):
    return max(0, min(255, int(v + 0.5)))


def ridge(x, base, amps):
    return base - sum(a * math.sin(x * k + p) for a, k, p in amps)


def landscape_pixel(x, y):
    u = x / WIDTH
    horizon = 330
    # Sky: deep blue at the top to a warm horizon whose hue drifts along the picture.
    warm = mix((255, 150, 60), (255, 90, 140), 0.5 + 0.5 * math.sin(u * 6.0))
    colour = mix((16, 32, 96), warm, min(1.0, (y / horizon) ** 1.6))
    # Three suns with a soft glow and a hard disc.
    for cx, cy, r, tint in ((300, 150, 46, (255, 240, 180)), (1290, 110, 30, (255, 255, 255)),
                            (2230, 170, 60, (255, 200, 120))):
        d = math.hypot(x - cx, y - cy)
        if d < r:
            colour = tint
        else:
            colour = mix(colour, tint, 0.6 * math.exp(-(d - r) / 45.0))
    # A colour chart in the sky: 4 x 12 patches with black gaps.
    if 860 <= x < 1220 and 40 <= y < 160:
        col, row = (x - 860) // 30, (y - 40) // 30
        if (x - 860) % 30 >= 3 and (y - 40) % 30 >= 3:
            hue = col / 12.0
            sat = 1.0 - row * 0.22
            r, g, b = [0.5 + 0.5 * math.cos(2 * math.pi * (hue - o)) for o in (0.0, 1 / 3, 2 / 3)]
            colour = tuple(255 * (sat * c + (1 - sat) * 0.5) for c in (r, g, b))
    # Mountain ridges, far to near, each darker and shaded by the distance below its edge.
    layers = (
        (ridge(x, 250, ((40, 0.004, 0.0), (18, 0.017, 1.3), (6, 0.071, 0.4))), (120, 110, 170)),
        (ridge(x, 290, ((55, 0.0061, 2.0), (22, 0.029, 0.7), (8, 0.11, 2.2))), (70, 90, 80)),
        (ridge(x, 335, ((30, 0.009, 4.0), (12, 0.043, 1.9), (5, 0.19, 0.3))), (40, 60, 35)),
    )
    for edge, tone in layers:
        if y >= edge:
            shade = 1.0 - min(0.55, (y - edge) / 260.0)
            stripe = 0.08 if int((x + 2 * y) / 9) % 7 == 0 else 0.0  # rock strata
            colour = tuple(c * (shade - stripe) for c in tone)
    # A lake with a reflected, rippled sky.
    if 360 <= y < 410 and 500 <= x < 1900:
        ripple = math.sin(x * 0.09 + y * 0.8) * 0.15
        colour = mix((30, 70, 140), (200, 170, 150), 0.35 + ripple + (y - 360) / 200.0)
    # Ground: tiles whose colour walks along the picture, with dark joints.
    if y >= 410:
        tx, ty = x // 64, (y - 410) // 24
        joint = x % 64 < 3 or (y - 410) % 24 < 2
        hue = (tx * 0.07 + ty * 0.19) % 1.0
        r, g, b = [0.5 + 0.5 * math.cos(2 * math.pi * (hue - o)) for o in (0.0, 1 / 3, 2 / 3)]
        light = 0.45 + 0.35 * ((tx + ty) % 2)
        colour = (25, 20, 18) if joint else tuple(255 * light * c for c in (r, g, b))
    return colour


def write_landscape(path):
    pixels = bytearray(WIDTH * HEIGHT * 3)
    i = 0
    for y in range(HEIGHT):
        for x in range(WIDTH):
            r, g, b = landscape_pixel(x, y)
            pixels[i] = clamp8(r)
            pixels[i + 1] = clamp8(g)
            pixels[i + 2] = clamp8(b)
            i += 3
    pngwrite.write_png(path, WIDTH, HEIGHT, pixels, channels=3)


def scale_colour(angle):
    """Red at -120 degrees, yellow at 0, green at +120."""
    h = (angle + 120.0) / 120.0
    if h <= 1.0:
        return (255, int(255 * h), 0, 255)
    return (int(255 * (2.0 - h)), 255, 0, 255)


def gauge(u, v):
    dx, dy = u - 0.5, v - 0.5
    d = math.hypot(dx, dy)
    if d > 0.5:
        return None
    if d > 0.46:
        return (200, 200, 205, 255)  # rim
    # Angle with 0 at the top, positive clockwise.
    angle = math.degrees(math.atan2(dx, -dy))
    if 0.33 <= d <= 0.43 and -120.0 <= angle <= 120.0:
        if 0.39 <= d and int(round(angle)) % 30 == 0 or abs(angle % 30) < 2.0 or abs(angle % 30) > 28.0:
            return (240, 240, 240, 255)  # tick
        return scale_colour(angle)
    return (28, 28, 34, 255)


def star_polygon(cx=0.5, cy=0.54, outer=0.48, inner=0.2):
    """The ten corners of a five-pointed star, its first point straight up."""
    corners = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = i * math.pi / 5
        corners.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return corners


STAR = star_polygon()


def star_shape(u, v):
    """Inside test (even-odd ray casting) of the star."""
    inside = False
    n = len(STAR)
    for i in range(n):
        (x0, y0), (x1, y1) = STAR[i], STAR[(i + 1) % n]
        if (y0 > v) != (y1 > v) and u < x0 + (v - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def star(fill):
    gold, grey, edge = (250, 196, 30, 255), (170, 170, 170, 255), (110, 80, 10, 255)

    def shade(u, v):
        if not star_shape(u, v):
            return None
        inner = star_shape(0.5 + (u - 0.5) * 1.18, 0.54 + (v - 0.54) * 1.18)
        if not inner:
            return edge
        # The filled share runs from the star's left tip to its right one.
        return gold if (u - 0.04) / 0.92 < fill else grey
    return shade


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    write_landscape(os.path.join(folder, "Benchmark1.png"))
    pngwrite.write_png(os.path.join(folder, "Tacho.png"), 63, 63, pngwrite.render_unit(63, gauge))
    for name, fill in (("Star100", 1.0), ("Star075", 0.75), ("Star050", 0.5), ("Star025", 0.25),
                       ("Star000", 0.0)):
        pngwrite.write_png(os.path.join(folder, name + ".png"), 16, 16, pngwrite.render_unit(16, star(fill)))


if __name__ == "__main__":
    main()
