#!/usr/bin/env python3
"""Draws the widget kit's icons (LineeditSearch, LineeditClear) as PNG files at 32 and
64 pixels. Plain Python: simple shapes, 4 x 4 supersampling, PNG written with zlib.
Run from this folder after changing a shape:
    python3 make_kit_icons.py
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
            alpha = acc[3] / (SUB * SUB)
            rgb = [acc[i] / acc[3] for i in range(3)] if alpha > 0 else [0, 0, 0]
            out += [int(round(rgb[0])), int(round(rgb[1])), int(round(rgb[2])), int(round(alpha * 255))]
    return out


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
    for name, shade in ICONS.items():
        for size in (32, 64):
            suffix = "" if size == 32 else "@2x"
            write_png("%s%s.png" % (name, suffix), size, render(size, shade))
