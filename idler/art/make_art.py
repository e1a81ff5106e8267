#!/usr/bin/env python3
"""Draws the program's own pictures: the 366 by 165 24-bit background and the 32 by 32 16-colour
icon (a lark over a dusk sky). Standard library only, so that anyone can redraw them; the output is
committed beside this script and windres takes it as it is.

    python3 idler/art/make_art.py   # writes background.bmp and larkidle.ico next to this file
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def lark_mask(x, y, cx, cy, scale):
    """True where a stylised bird in flight covers (x, y): two swept wings and a small body."""
    u, v = (x - cx) / scale, (y - cy) / scale
    if u * u + (v * 1.6) ** 2 < 0.045:          # body
        return True
    for side in (-1, 1):                        # wings: arcs rising from the body
        w = u * side
        if 0.05 < w < 1.0:
            crest = -0.55 * math.sin(w * math.pi * 0.9) + 0.15 * w
            if abs(v - crest) < 0.09 * (1.1 - w):
                return True
    return False


def background():
    w, h = 366, 165
    rows = []
    for y in range(h):
        row = bytearray()
        t = y / (h - 1)
        for x in range(w):
            # Dusk: deep blue at the top to a warm violet near the bottom, with slow bands.
            band = 0.5 + 0.5 * math.sin(x / 37.0 + y / 23.0)
            r = int(24 + 90 * t + 18 * band)
            g = int(30 + 40 * t + 10 * band)
            b = int(92 + 60 * (1 - t) + 20 * band)
            # A low sun glow at the lower right.
            d = math.hypot(x - 300, y - 150) / 120.0
            glow = max(0.0, 1.0 - d)
            r = min(255, int(r + 150 * glow * glow))
            g = min(255, int(g + 90 * glow * glow))
            b = min(255, int(b + 20 * glow * glow))
            for cx, cy, s in ((250, 52, 40), (300, 80, 22), (205, 95, 14)):
                if lark_mask(x, y, cx, cy, s):
                    r, g, b = 20, 18, 34
            row += bytes((b, g, r))
        row += b"\0" * ((4 - len(row) % 4) % 4)
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))  # bottom-up
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    with open(os.path.join(HERE, "background.bmp"), "wb") as f:
        f.write(header + info + pixels)


# The 16 colours of the standard VGA palette, as (r, g, b).
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
NAVY, TEAL, YELLOW, WHITE, BLACK = 4, 6, 11, 15, 0


def icon():
    size = 32
    colours = [[0] * size for _ in range(size)]
    transparent = [[True] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - 15.5, y - 15.5)
            if d <= 15.5:
                transparent[y][x] = False
                colours[y][x] = NAVY if y < 20 else TEAL
                if d > 14.3:
                    colours[y][x] = BLACK
            if not transparent[y][x] and lark_mask(x, y, 15.5, 17.0, 13.0):
                colours[y][x] = YELLOW
    xor = bytearray()
    for y in reversed(range(size)):
        for x in range(0, size, 2):
            xor.append((colours[y][x] << 4) | colours[y][x + 1])
    mask = bytearray()
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (1 if transparent[y][x] else 0)
        mask += struct.pack(">I", bits)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    with open(os.path.join(HERE, "larkidle.ico"), "wb") as f:
        f.write(directory + image)


if __name__ == "__main__":
    background()
    icon()
