"""PNG output of the resource drawing scripts (resources/*/make_*.py).

render() supersamples a shape function over a picture, write_png() stores 8-bit RGBA
pixels as a PNG file (zlib level 9, no filtering), so that the scripts write identical
files on every run.
"""
import struct
import zlib

SUB = 4  # subsamples per axis


def render(width, height, shade, sub=SUB):
    """Renders shade(x, y) -> (r, g, b, a) or None (x and y in pixel units, sub x sub
    samples per pixel at the sample centres) to a flat list of RGBA values 0..255: the
    colour is the alpha-weighted mean of the samples, the alpha their mean alpha."""
    out = []
    for y in range(height):
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(sub):
                for sx in range(sub):
                    c = shade(x + (sx + 0.5) / sub, y + (sy + 0.5) / sub)
                    if c is None:
                        continue
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            alpha = acc[3] / (sub * sub)
            rgb = [acc[i] / acc[3] for i in range(3)] if acc[3] > 0 else [0, 0, 0]
            out += [int(round(v)) for v in rgb] + [int(round(alpha * 255))]
    return out


def render_unit(size, shade, sub=SUB):
    """Renders a size x size picture of shade(u, v) given in unit coordinates 0..1."""
    return render(size, size, lambda x, y: shade(x / size, y / size), sub)


def write_png(path, width, height, pixels, channels=4):
    """Writes width x height RGBA pixels (flat list, rows top to bottom) to path; with
    channels=3 the pixels are RGB and the file is an 8-bit RGB PNG without alpha."""
    row = width * channels
    raw = b"".join(b"\x00" + bytes(pixels[y * row:(y + 1) * row]) for y in range(height))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_icons(icons):
    """Writes each icon of icons (name -> shade(u, v) in unit coordinates) into the current
    folder as name.png at 32 x 32 and name@2x.png at 64 x 64 pixels."""
    for name, shade in icons.items():
        for size in (32, 64):
            suffix = "" if size == 32 else "@2x"
            write_png("%s%s.png" % (name, suffix), size, size, render_unit(size, shade))
