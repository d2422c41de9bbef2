#!/usr/bin/env python3
"""Draws Railguard's icon (an armoured locomotive seen head-on, on rails, inside a round
badge) and writes it as a PNG. Run it again after changing the drawing:
    desktop/make-icon.py content/ui/window-icon.png
"""
import math
import struct
import sys
import zlib

SIZE = 64
BADGE = (32, 44, 60)
RIM = (210, 140, 40)
BODY = (120, 128, 136)
ARMOUR = (80, 86, 94)
WINDOW = (250, 210, 90)
RAIL = (200, 200, 205)
GUN = (50, 54, 60)


def inside_rect(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


def colour_at(x, y):
    """Colour and coverage of the pixel whose centre is (x, y), in pixels from the top left."""
    cx, cy = x - SIZE / 2, y - SIZE / 2
    r = math.hypot(cx, cy)
    if r > 31.5:
        return None
    if r > 28.5:
        return RIM
    if inside_rect(x, y, 29, 6, 35, 20):  # the gun's barrel, pointing up
        return GUN
    if inside_rect(x, y, 24, 18, 40, 24):  # the turret
        return ARMOUR
    if inside_rect(x, y, 16, 24, 48, 46):  # the body
        if inside_rect(x, y, 20, 28, 29, 35) or inside_rect(x, y, 35, 28, 44, 35):
            return WINDOW
        if inside_rect(x, y, 16, 40, 48, 46):
            return ARMOUR
        return BODY
    if inside_rect(x, y, 8, 48, 56, 51):  # the sleeper
        return ARMOUR
    if inside_rect(x, y, 18, 46, 22, 60) or inside_rect(x, y, 42, 46, 46, 60):  # the rails
        return RAIL
    return BADGE


def pixels():
    rows = []
    for y in range(SIZE):
        row = bytearray([0])  # PNG filter: none
        for x in range(SIZE):
            # 4x4 supersampling smooths the badge's round edge.
            total = [0, 0, 0]
            hits = 0
            for sy in range(4):
                for sx in range(4):
                    c = colour_at(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                    if c:
                        hits += 1
                        total = [t + v for t, v in zip(total, c)]
            if hits:
                row += bytes(t // hits for t in total) + bytes([hits * 255 // 16])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-icon.py OUTPUT.png")
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels(), 9))
    png += chunk(b"IEND", b"")
    with open(sys.argv[1], "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
