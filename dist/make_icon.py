#!/usr/bin/env python3
"""Draws the program's icon: a page with a folded corner, lines of code and a
caret. Writes vrk.svg and the 48 x 48 vrk.png beside this script from the one
list of shapes below (the PNG is rendered here, with 8 x 8 samples a pixel).

    python3 dist/make_icon.py
"""
import os
import struct
import zlib

SIZE = 48

# (colour, polygon) in the 48 x 48 grid, drawn in this order.
SHAPES = [
    ("#3d4954", [(8, 2), (32, 2), (41, 11), (41, 46), (8, 46)]),           # outline
    ("#ffffff", [(9.5, 3.5), (30.5, 3.5), (30.5, 12.5), (39.5, 12.5),
                 (39.5, 44.5), (9.5, 44.5)]),                                # page
    ("#cfd8e3", [(32, 4.6), (32, 11), (38.4, 11)]),                          # fold
]


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


for colour, x, y, w in [
    ("#2f6fd0", 13, 16, 14),
    ("#50606e", 16, 21, 18),
    ("#2e9e5b", 16, 26, 12),
    ("#50606e", 13, 31, 21),
    ("#2f6fd0", 13, 36, 8),
]:
    SHAPES.append((colour, rect(x, y, w, 3)))
SHAPES.append(("#d83a2e", rect(23, 34, 2, 8)))                             # caret


def inside(poly, px, py):
    """Even-odd rule."""
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            xc = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
            if px < xc:
                hit = not hit
    return hit


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def render(samples=8):
    rows = []
    for y in range(SIZE):
        row = bytearray()
        for x in range(SIZE):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    top = None
                    for colour, poly in SHAPES:
                        if inside(poly, px, py):
                            top = colour
                    if top:
                        cr, cg, cb = rgb(top)
                        r += cr
                        g += cg
                        b += cb
                        a += 1
            if a:
                row += bytes((r // a, g // a, b // a, round(255 * a / samples ** 2)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">',
             '  <title>VRK</title>']
    for colour, poly in SHAPES:
        points = " ".join("%g,%g" % p for p in poly)
        lines.append('  <polygon fill="%s" points="%s"/>' % (colour, points))
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "vrk.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    with open(os.path.join(here, "vrk.png"), "wb") as f:
        f.write(png(render()))


if __name__ == "__main__":
    main()
