#!/usr/bin/env python3
"""Draws the program's icon, a small graph (four coloured vertices joined by
edges), and writes it as a multi-image .ico: 32x32 and 16x16 in 16 colours,
48x48 and 32x32 in 256 colours. The same motif also gives the desktop's
scalable SVG and the large true-colour PNGs, smoothed at their edges.

Usage: make_icon.py [output.ico]   (default: verticello.ico next to this script)
       make_icon.py svg OUTPUT.svg
       make_icon.py png OUTDIR SIZE...   writes OUTDIR/<N>x<N>/apps/verticello.png
"""

import os
import struct
import sys
import zlib

# The motif in unit coordinates: vertex centres with their fill, and the edges.
VERTICES = [
    ((0.24, 0.26), (255, 0, 0)),
    ((0.76, 0.22), (255, 255, 0)),
    ((0.74, 0.76), (0, 128, 0)),
    ((0.26, 0.74), (0, 0, 255)),
]
EDGES = [(0, 1), (1, 2), (2, 3), (3, 0), (0, 2)]
OUTLINE = (0, 0, 0)
EDGE_COLOUR = (0, 0, 128)

# The standard 16-colour palette.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def palette_256():
    colours = list(VGA)
    steps = (0, 51, 102, 153, 204, 255)
    colours += [(r, g, b) for r in steps for g in steps for b in steps]
    colours += [(v, v, v) for v in range(8, 256, 11)][: 256 - len(colours)]
    colours += [(0, 0, 0)] * (256 - len(colours))
    return colours


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def strokes(size):
    """Vertex radius, outline width and half the edge width at a size in pixels;
    the small sizes keep a floor so the motif stays legible."""
    return max(3.2, 0.15 * size), max(1.0, size / 24), max(0.75, size / 36)


def sample(size, x, y):
    """The colour at a point in pixel units, or None where the icon is clear."""
    radius, outline, half_edge = strokes(size)
    for (ux, uy), fill in VERTICES:
        d = ((x - ux * size) ** 2 + (y - uy * size) ** 2) ** 0.5
        if d <= radius - outline:
            return fill
        if d <= radius:
            return OUTLINE
    for a, b in EDGES:
        (ax, ay), _ = VERTICES[a]
        (bx, by), _ = VERTICES[b]
        if segment_distance(x, y, ax * size, ay * size, bx * size, by * size) <= half_edge:
            return EDGE_COLOUR
    return None


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((p - c) ** 2 for p, c in zip(palette[i], colour)))


def render(size, palette, blend):
    """Rows top to bottom of (palette index, opaque) pairs, 4 x 4 supersampled."""
    grid = 4
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(grid):
                for sx in range(grid):
                    c = sample(size, px + (sx + 0.5) / grid, py + (sy + 0.5) / grid)
                    if c is not None:
                        hits.append(c)
            if len(hits) * 2 < grid * grid:
                row.append((0, False))
                continue
            if blend:
                colour = tuple(sum(c[i] for c in hits) / len(hits) for i in range(3))
            else:
                colour = max(set(hits), key=hits.count)
            row.append((nearest(palette, colour), True))
        rows.append(row)
    return rows


def pack_rows(rows, bits, value):
    """Bottom-up rows of `bits`-bit values, each padded to a multiple of 4 bytes."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        acc, filled = 0, 0
        for pixel in row:
            acc = (acc << bits) | value(pixel)
            filled += bits
            if filled == 8:
                line.append(acc)
                acc, filled = 0, 0
        if filled:
            line.append(acc << (8 - filled))
        while len(line) % 4:
            line.append(0)
        out += line
    return bytes(out)


def image(size, bits):
    palette = VGA if bits == 4 else palette_256()
    rows = render(size, palette, blend=bits == 8)
    xor = pack_rows(rows, bits, lambda p: p[0])
    mask = pack_rows(rows, 1, lambda p: 0 if p[1] else 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor + mask


def ico(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, blobs = b"", b""
    for size, bits in images:
        blob = image(size, bits)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 16 if bits == 4 else 0, 0,
                               1, bits, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return directory + entries + blobs


def svg(size=256):
    """The motif as SVG shapes in a size x size box, with the strokes of that size."""
    radius, outline, half_edge = strokes(size)

    def at(u):
        return "%g" % round(u * size, 3)

    def hex_colour(c):
        return "#%02x%02x%02x" % c

    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size),
             '  <g stroke="%s" stroke-width="%g" stroke-linecap="round">'
             % (hex_colour(EDGE_COLOUR), 2 * half_edge)]
    for a, b in EDGES:
        (ax, ay), _ = VERTICES[a]
        (bx, by), _ = VERTICES[b]
        lines.append('    <line x1="%s" y1="%s" x2="%s" y2="%s"/>' % (at(ax), at(ay), at(bx), at(by)))
    lines += ['  </g>', '  <g stroke="%s" stroke-width="%g">' % (hex_colour(OUTLINE), outline)]
    for (ux, uy), fill in VERTICES:
        # The outline is centred on its circle, so it ends exactly at the vertex radius.
        lines.append('    <circle cx="%s" cy="%s" r="%g" fill="%s"/>'
                     % (at(ux), at(uy), radius - outline / 2, hex_colour(fill)))
    lines += ['  </g>', '</svg>', '']
    return "\n".join(lines)


def coverage(distance, half_width):
    """How much of a pixel a shape covers whose edge is half_width from its centre line."""
    return max(0.0, min(1.0, half_width - distance + 0.5))


def render_rgba(size):
    """Rows of straight RGBA bytes, the layers of the motif laid over each other with
    their coverage as alpha, like a rasterised SVG."""
    radius, outline, half_edge = strokes(size)
    layers = [(EDGE_COLOUR, lambda x, y, a=a, b=b: coverage(segment_distance(
        x, y, VERTICES[a][0][0] * size, VERTICES[a][0][1] * size,
        VERTICES[b][0][0] * size, VERTICES[b][0][1] * size), half_edge)) for a, b in EDGES]
    for (ux, uy), fill in VERTICES:
        def disc(x, y, cx=ux * size, cy=uy * size, r=0.0):
            return ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 - r
        layers.append((OUTLINE, lambda x, y, d=disc: coverage(d(x, y), radius)))
        layers.append((fill, lambda x, y, d=disc: coverage(d(x, y), radius - outline)))
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0  # premultiplied
            for colour, cover in layers:
                c = cover(px + 0.5, py + 0.5)
                if c:
                    r, g, b = (colour[0] * c + r * (1 - c), colour[1] * c + g * (1 - c),
                               colour[2] * c + b * (1 - c))
                    a = c + a * (1 - c)
            if a:
                row += bytes((round(r / a), round(g / a), round(b / a), round(a * 255)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    args = sys.argv[1:]
    if args[:1] == ["svg"] and len(args) == 2:
        with open(args[1], "w", encoding="utf-8") as f:
            f.write(svg())
        return
    if args[:1] == ["png"] and len(args) >= 3:
        for size in (int(s) for s in args[2:]):
            folder = os.path.join(args[1], "%dx%d" % (size, size), "apps")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "verticello.png"), "wb") as f:
                f.write(png(size, render_rgba(size)))
        return
    if len(args) > 1 or args[:1] in (["svg"], ["png"]):
        sys.exit(__doc__)
    target = args[0] if args else os.path.join(here, "verticello.ico")
    with open(target, "wb") as f:
        f.write(ico([(32, 4), (16, 4), (48, 8), (32, 8)]))


if __name__ == "__main__":
    main()
