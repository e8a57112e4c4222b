#!/usr/bin/env python3
"""Draws the program's mouse cursors: 32 x 32 RGBA pictures, each with its hot
spot in the PNG text "HotSpot" ("x,y"). Run from this folder."""
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'images'))
from pngcanvas import Canvas

BLACK, WHITE = (0, 0, 0, 255), (255, 255, 255, 255)
RED, GREEN, ORANGE = (214, 40, 40, 255), (40, 160, 70, 255), (240, 150, 20, 255)
BROWN, STEEL, BLUE = (150, 96, 50, 255), (170, 176, 186, 255), (60, 110, 200, 255)


def shape(c, pts, fill=WHITE, edge=BLACK, width=1.2):
    c.polygon(pts, fill)
    c.outline(pts, width, edge)


def arrow(c):
    shape(c, [(1, 1), (1, 23), (6, 18.5), (10, 27.5), (13.5, 26), (9.5, 17), (16, 17)])


def badge(c, colour):
    c.circle((24, 24), 7.5, WHITE)
    c.circle((24, 24), 6.5, colour)


def four_way(c):
    m, a, h, t, b = 16, 2, 5.5, 14.5, 9
    pts = [(m, m - t), (m + h, m - b), (m + a, m - b), (m + a, m - a), (m + b, m - a), (m + b, m - h), (m + t, m),
           (m + b, m + h), (m + b, m + a), (m + a, m + a), (m + a, m + b), (m + h, m + b), (m, m + t),
           (m - h, m + b), (m - a, m + b), (m - a, m + a), (m - b, m + a), (m - b, m + h), (m - t, m),
           (m - b, m - h), (m - b, m - a), (m - a, m - a), (m - a, m - b), (m - h, m - b)]
    shape(c, pts)


def cross_hair(c, m, arm, gap):
    segments = [((m, m - arm), (m, m - gap)), ((m, m + gap), (m, m + arm)), ((m - arm, m), (m - gap, m)),
                ((m + gap, m), (m + arm, m))]
    for p, q in segments:
        c.line(p, q, 4, WHITE)
    for p, q in segments:
        c.line(p, q, 1.8, BLACK)


def brush(c):
    c.line((29, 3), (16, 16), 5.5, BLACK)
    c.line((29, 3), (16, 16), 3.5, BROWN)
    shape(c, [(13, 14), (18, 19), (15.5, 21.5), (10.5, 16.5)], STEEL)
    shape(c, [(10.5, 16.5), (15.5, 21.5), (8, 27), (2.5, 29.5), (5, 24)], (250, 240, 210, 255))


def cabinet(c):
    shape(c, [(17, 13), (30, 13), (30, 30), (17, 30)], (235, 225, 205, 255))
    c.line((23.5, 13), (23.5, 30), 1, BLACK)
    for y in (18.5, 24):
        c.line((17.5, y), (23, y), 1, BLACK)


def door(c):
    shape(c, [(19, 12), (29, 12), (29, 30), (19, 30)], (205, 170, 120, 255))
    c.circle((26.5, 21.5), 1.3, BLACK)


def eye(c):
    pts = []
    for i in range(0, 361, 15):
        a = math.radians(i)
        pts.append((16 + 14 * math.cos(a), 16 + 8 * math.sin(a) * abs(math.sin(a)) ** 0.3))
    shape(c, pts)
    c.circle((16, 16), 5.5, BLUE)
    c.circle((16, 16), 2.5, BLACK)
    c.circle((14.5, 14.5), 1.2, WHITE)


def magnifier(c):
    c.line((19, 19), (29, 29), 6, BLACK)
    c.line((19.5, 19.5), (28.5, 28.5), 3.5, BROWN)
    c.circle((12, 12), 10.5, BLACK)
    c.circle((12, 12), 8.5, (235, 245, 255, 255))
    c.line((12, 7.5), (12, 16.5), 2, BLACK)
    c.line((7.5, 12), (16.5, 12), 2, BLACK)


def ruler(c):
    # A folding rule lying across the lower right corner, with its marks.
    shape(c, [(8, 26), (26, 8), (31, 13), (13, 31)], (250, 214, 70, 255))
    for k in range(1, 7):
        x, y = 8 + k * 2.6, 26 - k * 2.6
        depth = 3.2 if k % 2 == 0 else 1.8
        c.line((x, y), (x + depth * 0.7, y + depth * 0.7), 1, BLACK)


def hand(c):
    palm = [(9, 17), (24, 17), (24, 26), (20, 31), (12, 31), (8, 26)]
    fingers = [((10, 7), (10, 19)), ((14, 4), (14, 18)), ((18, 5), (18, 18)), ((22, 8), (22, 19))]
    for p, q in fingers:
        c.line(p, q, 5.2, BLACK)
    c.line((8.5, 23), (3.5, 17), 5.2, BLACK)
    shape(c, palm)
    for p, q in fingers:
        c.line(p, q, 3, WHITE)
    c.line((8.5, 23), (3.5, 17), 3, WHITE)
    c.polygon([(10, 18), (23, 18), (23, 25.5), (19.5, 30), (12.5, 30), (9, 25.5)], WHITE)


def check_badge(c):
    badge(c, GREEN)
    c.outline([(20.5, 24), (23, 26.5), (27.5, 21)], 1.8, WHITE, closed=False)


def forbidden_badge(c):
    badge(c, RED)
    c.circle((24, 24), 4.2, WHITE, ring=1.5)
    c.line((21.3, 26.7), (26.7, 21.3), 1.5, WHITE)


def warning_badge(c):
    shape(c, [(24, 16.5), (31, 30.5), (17, 30.5)], ORANGE, WHITE, 1.2)
    c.line((24, 21), (24, 26), 1.6, BLACK)
    c.circle((24, 28.3), 0.9, BLACK)


def delete_badge(c):
    badge(c, RED)
    c.line((21, 21), (27, 27), 1.8, WHITE)
    c.line((27, 21), (21, 27), 1.8, WHITE)


CURSORS = {
    'cur_select': ((1, 1), [arrow]),
    'cur_move': ((16, 16), [four_way]),
    'cur_delete': ((1, 1), [arrow, delete_badge]),
    'cur_cross': ((16, 16), [lambda c: cross_hair(c, 16, 14, 3)]),
    'cur_brush': ((3, 29), [brush]),
    'cur_brush_allowed': ((3, 29), [brush, check_badge]),
    'cur_brush_not_allowed': ((3, 29), [brush, forbidden_badge]),
    'cur_brush_restricted': ((3, 29), [brush, warning_badge]),
    'cur_match_interior': ((1, 1), [arrow, cabinet]),
    'cur_match_door': ((1, 1), [arrow, door]),
    'cur_zoomin': ((12, 12), [magnifier]),
    'cur_view': ((16, 16), [eye]),
    'cur_measure': ((5, 5), [ruler, lambda c: cross_hair(c, 5, 5, 1.5)]),
    'cur_hand': ((16, 16), [hand]),
}

if __name__ == '__main__':
    for name, (hot, layers) in CURSORS.items():
        canvas = Canvas(32, 32)
        for draw in layers:
            draw(canvas)
        canvas.save(name + '.png', {'HotSpot': '%d,%d' % hot})
