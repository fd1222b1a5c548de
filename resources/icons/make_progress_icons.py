#!/usr/bin/env python3
"""Draws the progress window's icons (ProgressWait, ProgressContinue, ProgressStop)
as PNG files at 32 and 64 pixels. Plain Python: simple shapes, 4 x 4 supersampling,
PNG written with zlib. Run from this folder after changing a shape:
    python3 make_progress_icons.py
"""
import math
import struct
import zlib

SUB = 4  # subsamples per axis


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(size, shade):
    """shade(u, v) -> (r, g, b, a) or None for a point in unit coordinates 0..1."""
    out = []
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUB):
                for sx in range(SUB):
                    u = (x + (sx + 0.5) / SUB) / size
                    v = (y + (sy + 0.5) / SUB) / size
                    c = shade(u, v)
                    if c is None:
                        continue
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = SUB * SUB
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [acc[i] / acc[3] for i in range(3)]
            else:
                rgb = [0, 0, 0]
            out += [int(round(rgb[0])), int(round(rgb[1])), int(round(rgb[2])), int(round(alpha * 255))]
    return out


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
    for name, shade in ICONS.items():
        for size in (32, 64):
            suffix = "" if size == 32 else "@2x"
            write_png("%s%s.png" % (name, suffix), size, render(size, shade))
