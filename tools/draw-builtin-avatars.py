#!/usr/bin/env python3
"""Draws the five built-in avatar pictures into theme/ (128 x 128 PNG).

Plain shapes computed per pixel with 4 x 4 supersampling, written with zlib
only, so the pictures can be drawn again on any machine:
  light-person-icon.png, dark-person-icon.png  a head and shoulders
  outboundrule-avatar.png                     an arrow leaving a box
  ai-vesmor.png                               a four-pointed spark
  meta_logo.png                               two linked rings
Usage: tools/draw-builtin-avatars.py [OUTPUT_DIR]   (default: theme/)
"""

import math
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4


def person(x, y):
    head = (x - 64) ** 2 + (y - 50) ** 2 <= 22 ** 2
    shoulders = y >= 80 and ((x - 64) / 42.0) ** 2 + ((y - 118) / 38.0) ** 2 <= 1.0
    return head or shoulders


def arrow(x, y):
    box = (28 <= x <= 84 and 36 <= y <= 92) and not (36 <= x <= 76 and 44 <= y <= 84)
    box = box and not (x > 70 and 50 <= y <= 78)
    shaft = 56 <= x <= 92 and 58 <= y <= 70
    head = x >= 88 and abs(y - 64) <= (108 - x)
    return box or shaft or head


def spark(x, y):
    dx, dy = abs(x - 64), abs(y - 64)
    return (dx / 44.0) ** 0.5 + (dy / 44.0) ** 0.5 <= 1.0


def rings(x, y):
    for cx in (46, 82):
        r = math.hypot(x - cx, y - 64)
        if 16 <= r <= 26:
            return True
    return False


PICTURES = {
    "light-person-icon.png": (person, (0xE4, 0xE7, 0xEB), (0x8A, 0x93, 0x9E)),
    "dark-person-icon.png": (person, (0x3A, 0x3F, 0x46), (0xC5, 0xCB, 0xD3)),
    "outboundrule-avatar.png": (arrow, (0x2F, 0x6F, 0xB3), (0xFF, 0xFF, 0xFF)),
    "ai-vesmor.png": (spark, (0x6B, 0x3F, 0xA0), (0xFF, 0xFF, 0xFF)),
    "meta_logo.png": (rings, (0x1E, 0x8C, 0x8C), (0xFF, 0xFF, 0xFF)),
}


def render(shape, background, foreground):
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if shape(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                        hits += 1
            a = hits / float(SAMPLES * SAMPLES)
            row += bytes(round(b + (f - b) * a) for b, f in zip(background, foreground))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9))
            + chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "theme")
    os.makedirs(out, exist_ok=True)
    for name, (shape, background, foreground) in PICTURES.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(render(shape, background, foreground)))


if __name__ == "__main__":
    main()
