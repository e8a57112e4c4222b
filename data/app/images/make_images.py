#!/usr/bin/env python3
"""Draws the program's own pictures: the splash screen (500 x 400) and the
about-box picture (97 x 97). Run from this folder."""
from pngcanvas import Canvas

WHITE = (255, 255, 255, 255)


def letters(c, x, y, size, width, rgba):
    """The product name "ZEL - II" in straight strokes, top left at (x, y)."""
    s, w = size, size * 0.62
    strokes = [
        [(x, y), (x + w, y), (x, y + s), (x + w, y + s)],                                  # Z
        [(x + w * 2.1, y), (x + w * 1.4, y), (x + w * 1.4, y + s), (x + w * 2.1, y + s)],   # E
        [(x + w * 1.4, y + s / 2), (x + w * 1.95, y + s / 2)],
        [(x + w * 2.6, y), (x + w * 2.6, y + s), (x + w * 3.25, y + s)],                    # L
        [(x + w * 3.8, y + s / 2), (x + w * 4.3, y + s / 2)],                               # -
        [(x + w * 4.85, y), (x + w * 4.85, y + s)],                                          # I
        [(x + w * 5.35, y), (x + w * 5.35, y + s)],                                          # I
    ]
    for stroke in strokes:
        for p, q in zip(stroke, stroke[1:]):
            c.line(p, q, width, rgba)


def room(c):
    # Back wall, floor and side wall in perspective.
    c.polygon([(150, 100), (470, 100), (470, 300), (150, 300)], (228, 224, 214, 255))
    c.polygon([(40, 76), (150, 100), (150, 300), (40, 360)], (206, 200, 188, 255))
    c.polygon([(150, 300), (470, 300), (500, 360), (40, 360)], (186, 160, 124, 255))
    for k in range(1, 9):
        x = 150 + k * 40
        c.line((x, 300), (40 + (x - 40) * 1.0 + (x - 255) * 0.25, 360), 1, (160, 134, 100, 255))
    # A wardrobe with three sliding doors against the back wall.
    c.polygon([(210, 112), (430, 112), (430, 292), (210, 292)], (90, 80, 70, 255))
    doors = [((214, 116), (284, 288), (176, 140, 96, 255)), ((286, 116), (356, 288), (236, 240, 244, 255)),
             ((358, 116), (426, 288), (176, 140, 96, 255))]
    for (x0, y0), (x1, y1), colour in doors:
        c.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)
    for k in range(3):
        c.line((290 + k * 12, 140), (316 + k * 12, 260), 2, (255, 255, 255, 110))
    c.line((210, 112), (430, 112), 3, (60, 52, 46, 255))
    c.line((210, 292), (430, 292), 3, (60, 52, 46, 255))


def splash():
    c = Canvas(500, 400)
    c.gradient((34, 48, 70), (76, 98, 130))
    room(c)
    c.polygon([(0, 320), (500, 320), (500, 400), (0, 400)], (24, 34, 52, 230))
    letters(c, 24, 22, 34, 6, WHITE)
    c.save('splash.png', alpha=False)


def about():
    c = Canvas(97, 97)
    blue = (52, 84, 130, 255)
    c.polygon([(14, 1), (83, 1), (83, 96), (14, 96)], blue)
    c.polygon([(1, 14), (96, 14), (96, 83), (1, 83)], blue)
    for cx, cy in ((14, 14), (83, 14), (14, 83), (83, 83)):
        c.circle((cx, cy), 13, blue)
    c.polygon([(22, 18), (75, 18), (75, 80), (22, 80)], WHITE)
    c.polygon([(25, 21), (41, 21), (41, 77), (25, 77)], (176, 140, 96, 255))
    c.polygon([(42, 21), (56, 21), (56, 77), (42, 77)], (232, 238, 244, 255))
    c.polygon([(57, 21), (72, 21), (72, 77), (57, 77)], (176, 140, 96, 255))
    c.save('about.png')


if __name__ == '__main__':
    splash()
    about()
