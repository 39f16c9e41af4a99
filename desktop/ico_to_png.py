#!/usr/bin/env python3
"""Writes the square images of a Windows .ico file as PNGs for the desktop's
icon theme: for each size asked for, the entry of that size with the most
colours, decoded (palette, pixels, transparency mask) and saved with alpha.

Usage: ico_to_png.py ICON OUTDIR SIZE...   writes OUTDIR/<N>x<N>/apps/verticello.png
"""

import os
import struct
import sys
import zlib


def entries(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1 or count == 0:
        raise ValueError("not an icon file")
    for i in range(count):
        w, h, _, _, _, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        if offset + size > len(data):
            raise ValueError("icon entry %d runs past the end of the file" % i)
        yield (w or 256, h or 256, bpp, data[offset:offset + size])


def decode_dib(image):
    """RGBA rows, top first, of one icon image stored as a device-independent bitmap."""
    (header, width, height2, _, bpp, compression, _, _, _, used, _) = struct.unpack_from(
        "<IiiHHIIiiII", image, 0)
    if compression != 0 or bpp not in (1, 4, 8, 24, 32):
        raise ValueError("unsupported bitmap (%d bpp, compression %d)" % (bpp, compression))
    height = height2 // 2
    pos = header
    palette = []
    if bpp <= 8:
        for _ in range(used or (1 << bpp)):
            b, g, r, _ = struct.unpack_from("<BBBB", image, pos)
            palette.append((r, g, b))
            pos += 4
    stride = ((width * bpp + 31) // 32) * 4
    mask_stride = ((width + 31) // 32) * 4
    pixels_at, mask_at = pos, pos + stride * height
    if mask_at + mask_stride * height > len(image):
        raise ValueError("icon bitmap is truncated")
    rows = []
    for y in range(height):
        source = height - 1 - y  # bottom-up
        row = image[pixels_at + source * stride:pixels_at + (source + 1) * stride]
        mask = image[mask_at + source * mask_stride:mask_at + (source + 1) * mask_stride]
        out = bytearray()
        for x in range(width):
            clear = (mask[x // 8] >> (7 - x % 8)) & 1
            if bpp <= 8:
                bit = x * bpp
                index = (row[bit // 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1)
                r, g, b = palette[index]
                a = 0 if clear else 255
            else:
                step = bpp // 8
                b, g, r = row[x * step:x * step + 3]
                a = row[x * step + 3] if bpp == 32 else (0 if clear else 255)
            out += bytes((r, g, b, a))
        rows.append(bytes(out))
    return width, height, rows


def png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def convert(data, size):
    candidates = [(bpp, image) for w, h, bpp, image in entries(data) if w == size and h == size]
    if not candidates:
        raise ValueError("the icon has no %dx%d image" % (size, size))
    _, image = max(candidates, key=lambda c: c[0])
    if image.startswith(b"\x89PNG"):
        return image
    width, height, rows = decode_dib(image)
    return png(width, height, rows)


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], "rb") as source:
        data = source.read()
    for size in (int(s) for s in argv[3:]):
        folder = os.path.join(argv[2], "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "verticello.png"), "wb") as out:
            out.write(convert(data, size))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, ValueError, struct.error) as error:
        print("ico_to_png: %s" % error, file=sys.stderr)
        sys.exit(1)
