#!/usr/bin/env python3
"""Draws the catalogue's own pictures as 24-bit BMP files: the logo of the
printed headers (logo.bmp, 240 x 80) and the collection's splash picture
(Quorvane.bmp, 400 x 300). Run from this folder; uses the canvas of the
program's picture scripts."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'app', 'images'))
from pngcanvas import Canvas  # noqa: E402

WHITE = (255, 255, 255, 255)
OAK = (176, 140, 96, 255)
GLASS = (232, 238, 244, 255)
FRAME = (60, 52, 46, 255)
NAVY = (34, 48, 70, 255)


def save_bmp(canvas, path):
    """Bottom-up rows of blue, green, red, each row padded to four bytes."""
    row = (canvas.w * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        line = bytearray()
        for x in range(canvas.w):
            r, g, b, a = canvas.px[y * canvas.w + x]
            # Transparent parts on white.
            k = a / 255.0
            line += bytes(int(round(c * k + 255 * (1 - k))) for c in (b, g, r))
        line += bytes(row - len(line))
        data += line
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + data)


def wardrobe(c, x0, y0, x1, y1):
    """Three sliding doors in a frame: oak, mirror, oak."""
    c.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], FRAME)
    w = (x1 - x0 - 8) / 3.0
    for k, colour in enumerate((OAK, GLASS, OAK)):
        left = x0 + 4 + k * w
        c.polygon([(left + 1, y0 + 4), (left + w - 1, y0 + 4), (left + w - 1, y1 - 4), (left + 1, y1 - 4)], colour)


def letters(c, x, y, size, width, rgba):
    """"QUORVANE" in straight strokes, top left at (x, y)."""
    s, w, gap = size, size * 0.6, size * 0.85
    shapes = [
        [[(0, 0), (w, 0), (w, s), (0, s), (0, 0)], [(w * 0.55, s * 0.7), (w * 1.1, s * 1.15)]],   # Q
        [[(0, 0), (0, s), (w, s), (w, 0)]],                                                      # U
        [[(0, 0), (w, 0), (w, s), (0, s), (0, 0)]],                                              # O
        [[(0, s), (0, 0), (w, 0), (w, s / 2), (0, s / 2)], [(w * 0.3, s / 2), (w, s)]],           # R
        [[(0, 0), (w / 2, s), (w, 0)]],                                                          # V
        [[(0, s), (w / 2, 0), (w, s)], [(w * 0.25, s * 0.6), (w * 0.75, s * 0.6)]],               # A
        [[(0, s), (0, 0), (w, s), (w, 0)]],                                                      # N
        [[(w, 0), (0, 0), (0, s), (w, s)], [(0, s / 2), (w * 0.8, s / 2)]],                       # E
    ]
    for k, strokes in enumerate(shapes):
        left = x + k * gap
        for stroke in strokes:
            pts = [(left + px, y + py) for px, py in stroke]
            for p, q in zip(pts, pts[1:]):
                c.line(p, q, width, rgba)


def logo():
    c = Canvas(240, 80, WHITE)
    wardrobe(c, 10, 12, 66, 68)
    letters(c, 80, 28, 24, 3, NAVY)
    save_bmp(c, 'logo.bmp')


def splash():
    c = Canvas(400, 300)
    c.gradient((34, 48, 70), (76, 98, 130))
    c.polygon([(0, 230), (400, 230), (400, 300), (0, 300)], (186, 160, 124, 255))
    wardrobe(c, 90, 60, 310, 232)
    letters(c, 110, 254, 26, 3, WHITE)
    save_bmp(c, 'Quorvane.bmp')


if __name__ == '__main__':
    logo()
    splash()
