"""The pictures of the interior frames' product buttons (img/buttons/<button>.png,
32 x 32, PNG with alpha), one per product button by its object name: a
cabinet module seen from the front, light wood, with the button's product
drawn in the catalogue's red, so the product stands out from the module it
goes into. Drawn by make_images.py; standard library only."""
import math

SIZE = 32

BACK = (246, 240, 228, 255)
BOARD = (214, 194, 158, 255)
EDGE = (104, 90, 74, 255)
PART = (196, 64, 40, 255)
PART_DARK = (130, 36, 22, 255)
GLASS = (120, 186, 222, 210)
METAL = (146, 152, 164, 255)
WALL = (150, 150, 150, 255)
LIGHT = (250, 214, 80, 255)

# The module's inner edges: left and right side, top and bottom board.
L, R, T, B = 6, 26, 4, 28


def rect(c, x0, y0, x1, y1, rgba, edge=None):
    c.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], rgba)
    if edge:
        c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 1, edge)


def module(c, back=BACK):
    """The module the product goes into: back, two sides, top and bottom."""
    rect(c, L, T, R, B, back)
    rect(c, L - 3, T - 3, L, B + 3, BOARD, EDGE)
    rect(c, R, T - 3, R + 3, B + 3, BOARD, EDGE)
    rect(c, L, T - 3, R, T, BOARD, EDGE)
    rect(c, L, B, R, B + 3, BOARD, EDGE)


def shelf(c, y, rgba=PART, thick=2.5, x0=L, x1=R):
    rect(c, x0, y, x1, y + thick, rgba, PART_DARK if rgba == PART else EDGE)


def drawer(c, y0, y1, rgba=PART):
    """A drawer front with its handle."""
    rect(c, L + 1, y0, R - 1, y1, rgba, PART_DARK)
    mid = (y0 + y1) / 2.0
    c.line((13, mid), (19, mid), 1.6, (250, 250, 250, 255))


def rod(c, y, rgba=PART, hangers=True):
    c.line((L, y), (R, y), 2, rgba)
    if hangers:
        for x in (11, 16, 21):
            c.line((x, y), (x - 3, y + 5), 1, EDGE)
            c.line((x, y), (x + 3, y + 5), 1, EDGE)
            c.line((x - 3, y + 5), (x + 3, y + 5), 1, EDGE)


def arrow(c, p0, p1, rgba=PART, width=1.5):
    (x0, y0), (x1, y1) = p0, p1
    c.line(p0, p1, width, rgba)
    a = math.atan2(y1 - y0, x1 - x0)
    for turn in (2.6, -2.6):
        c.line(p1, (x1 + 4 * math.cos(a + turn), y1 + 4 * math.sin(a + turn)), width, rgba)


def hatch(c, x0, y0, x1, y1):
    """A wall or ceiling beside the module."""
    rect(c, x0, y0, x1, y1, (206, 206, 206, 255))
    step = 4
    for k in range(int(x0) - int(y1 - y0), int(x1) + 1, step):
        p = (max(x0, k), y1 - (max(x0, k) - k))
        q = (min(x1, k + (y1 - y0)), y1 - (min(x1, k + (y1 - y0)) - k))
        c.line(p, q, 1, WALL)


def tray(c, y, front=True, low_front=False, handle=False):
    """A pull-out shelf with its sides (and its front, high or low)."""
    shelf(c, y)
    c.line((L + 1, y), (L + 1, y - 4), 1.5, PART_DARK)
    c.line((R - 1, y), (R - 1, y - 4), 1.5, PART_DARK)
    if front:
        top = y - (2 if low_front else 5)
        rect(c, L + 1, top, R - 1, y, PART, PART_DARK)
    if handle:
        c.line((12, y + 4), (20, y + 4), 1.5, EDGE)
        c.line((12, y + 2.5), (12, y + 4), 1.5, EDGE)
        c.line((20, y + 2.5), (20, y + 4), 1.5, EDGE)
    arrow(c, (16, y + 7), (16, y + 12), EDGE, 1)


def bars(c, x0, x1, y0, y1, count, rgba=PART):
    for k in range(count):
        x = x0 + (x1 - x0) * k / max(1, count - 1)
        c.line((x, y0), (x, y1), 1.5, rgba)


# ---------------------------------------------------------------- one picture per product

def end_side(c):
    rect(c, 13, 4, 18, 31, PART, PART_DARK)
    hatch(c, 0, 29, 32, 32)


def interior_precise(c, backwall=False):
    module(c, (236, 222, 196, 255) if backwall else BACK)
    c.line((16, T), (16, B), 2, BOARD)
    shelf(c, 11, BOARD)
    shelf(c, 19, BOARD)
    arrow(c, (9, 1), (3, 1), PART)
    arrow(c, (23, 1), (29, 1), PART)
    if backwall:
        rect(c, L, T, R, B, (200, 70, 40, 60))


def cab_side(c):
    module(c)
    rect(c, 15, T, 17.5, B, PART, PART_DARK)


def cab_back_wall(c):
    module(c)
    rect(c, L, T, R, B, (200, 90, 60, 200))


def plinth(c):
    module(c)
    rect(c, L - 3, B + 0.5, R + 3, 31.5, PART, PART_DARK)


def interior_roof(c, extended=False):
    module(c)
    x0, x1 = (0.5, 31.5) if extended else (L - 3, R + 3)
    rect(c, x0, 0.5, x1, 3.5, PART, PART_DARK)


def fitting_panel_side(c):
    hatch(c, 28, 0, 32, 32)
    rect(c, 2, 3, 22, 29, BACK, EDGE)
    rect(c, 22, 3, 27, 29, PART, PART_DARK)


def fitting_panel_top(c):
    hatch(c, 0, 0, 32, 4)
    rect(c, 4, 10, 28, 30, BACK, EDGE)
    rect(c, 4, 5, 28, 10, PART, PART_DARK)


def floor_panel(c):
    module(c)
    rect(c, 0.5, 29.5, 31.5, 32, PART, PART_DARK)


def quarter(c, shelves=True):
    """A quarter-round element (or shelf) at a run's open end, seen from above."""
    arc = [(5 + 23 * math.cos(t / 12 * math.pi / 2), 27 - 23 * math.sin(t / 12 * math.pi / 2)) for t in range(13)]
    c.polygon([(5, 27)] + arc, PART)
    c.outline(arc, 1, PART_DARK, closed=False)
    if shelves:
        rect(c, 2, 3, 5, 30, BOARD, EDGE)
        rect(c, 2, 27, 29, 30, BOARD, EDGE)


def internal_side(c, between=False):
    module(c)
    shelf(c, 12, BOARD)
    if between:
        shelf(c, 22, BOARD)
        rect(c, 15, 14.5, 17.5, 22, PART, PART_DARK)
    else:
        rect(c, 15, 14.5, 17.5, B, PART, PART_DARK)


def tube_shelf(c):
    module(c)
    shelf(c, 12)
    c.circle((16, 18), 2.5, METAL)


def steel_shelf(c):
    module(c)
    shelf(c, 14, METAL)
    for x in range(8, 26, 3):
        c.line((x, 14), (x, 16.5), 1, EDGE)


def pull_shelf(c):
    module(c)
    tray(c, 16, front=False)


def one_shelf(c, thick=2.5):
    module(c)
    shelf(c, 15, thick=thick)


def glass_shelf(c, top=False):
    module(c)
    rect(c, L, 15 if not top else 0.5, R if not top else R + 3, 17.5 if not top else 3, GLASS, (70, 130, 170, 255))
    if top:
        rect(c, L - 3, 0.5, R + 3, 3, GLASS, (70, 130, 170, 255))


def shoe_shelf(c):
    module(c)
    c.polygon([(L, 13), (R, 19), (R, 21.5), (L, 15.5)], PART)
    c.line((R - 1, 19.5), (R - 1, 16.5), 1.5, PART_DARK)


def pull_shelf_top(variant):
    def draw(c):
        module(c)
        tray(c, 17, front=variant in ('closed', 'front119', 'front78', 'dhandle'), low_front=variant == 'front78',
             handle=variant == 'dhandle')
        if variant == 'closed':
            rect(c, L + 1, 9, R - 1, 11, PART, PART_DARK)
    return draw


def drawer_box(c, blende=False, alu=False):
    module(c)
    rect(c, L + 1, 16, R - 1, 27, (230, 214, 184, 255), EDGE)
    drawer(c, 16, 27, METAL if alu else PART)
    if blende:
        rect(c, L - 3, 12, R + 3, 16, PART, PART_DARK)


def separation(c):
    module(c)
    rect(c, 15, 12, 17.5, B, PART, PART_DARK)
    shelf(c, 10, BOARD)


def drawers(count):
    def draw(c):
        module(c)
        height = 6
        for k in range(count):
            y1 = B - 1 - k * (height + 1)
            drawer(c, y1 - height, y1)
    return draw


def pants_drawer_rack(c):
    module(c)
    rect(c, L + 1, 17, R - 1, 27, (240, 232, 216, 255), PART_DARK)
    for y in (19, 22, 25):
        c.line((L + 2, y), (R - 2, y), 1.3, PART)


def drawer_blende(c):
    module(c)
    drawer(c, 21, 27, BOARD)
    rect(c, L + 1, 16, R - 1, 20.5, PART, PART_DARK)


def drawer_inlay(c):
    rect(c, 3, 6, 29, 26, (236, 226, 206, 255), EDGE)
    for x in (10, 16, 22):
        c.line((x, 6), (x, 26), 1.5, PART)
    c.line((3, 16), (29, 16), 1.5, PART)


def drawer_divider(fixed):
    def draw(c):
        rect(c, 3, 6, 29, 26, (236, 226, 206, 255), EDGE)
        c.line((16, 6), (16, 26), 2, PART)
        if not fixed:
            arrow(c, (16, 16), (10, 16), PART_DARK, 1)
            arrow(c, (16, 16), (22, 16), PART_DARK, 1)
    return draw


def drawer_submodule(bottom_shelf=False):
    def draw(c):
        module(c)
        rect(c, L + 1, 14, R - 1, 27, BACK, PART)
        rect(c, L + 1, 14, L + 3, 27, PART)
        rect(c, R - 3, 14, R - 1, 27, PART)
        drawer(c, 21, 27)
        if bottom_shelf:
            shelf(c, 12)
    return draw


def shoe_drawer(c):
    module(c)
    drawer(c, 18, 27)
    c.polygon([(10, 15), (18, 15), (22, 17), (10, 17)], EDGE)


def pants_rack(c):
    module(c)
    rect(c, L + 1, 8, R - 1, 9.5, PART)
    bars(c, 9, 23, 9.5, 22, 6)


def tie_rack(c, extensible=False):
    module(c)
    c.line((L + 1, 12), (R - 1, 12), 1.6, PART)
    for x in range(9, 25, 3):
        c.line((x, 12), (x, 20), 1, PART)
    if extensible:
        arrow(c, (16, 24), (16, 28.5), EDGE, 1)


def wall_hooks(c):
    rect(c, 3, 3, 29, 29, BACK, EDGE)
    for x in (9, 16, 23):
        c.line((x, 10), (x, 16), 1.8, PART)
        c.line((x, 16), (x + 3, 13), 1.8, PART)


def shelf_pants_rack(c):
    module(c)
    shelf(c, 9, BOARD)
    bars(c, 9, 23, 11.5, 22, 6)


def turnable_pin(c):
    module(c)
    c.line((L, 14), (18, 14), 2, PART)
    c.circle((18, 14), 2.5, PART_DARK)
    arrow(c, (21, 20), (14, 20), EDGE, 1)


def hanger(c, extensible=False):
    module(c)
    c.line((16, T), (16, 10), 1.5, PART)
    c.line((16, 10), (9, 16), 1.5, PART)
    c.line((16, 10), (23, 16), 1.5, PART)
    c.line((9, 16), (23, 16), 1.5, PART)
    if extensible:
        arrow(c, (16, 20), (16, 26), EDGE, 1)


def glass_inset(c):
    module(c)
    rect(c, L + 2, 8, R - 2, 24, GLASS, (70, 130, 170, 255))
    c.line((10, 21), (18, 11), 1.2, (255, 255, 255, 200))


def shoe_rack(kind):
    def draw(c):
        module(c)
        for y in (12, 20):
            if kind == 'shelf':
                c.polygon([(L, y), (R, y + 4), (R, y + 6), (L, y + 2)], PART)
            else:
                c.line((L, y), (R, y + 4), 1.5, PART)
                c.line((L, y + 3), (R, y + 7), 1.5, PART)
    return draw


def section_box(kind):
    def draw(c):
        module(c)
        rect(c, L + 2, 12, R - 2, 26, (236, 222, 196, 255), PART)
        if kind == 'horizontal2':
            c.line((L + 2, 19), (R - 2, 19), 1.5, PART)
        elif kind == 'vertical':
            c.line((16, 12), (16, 26), 1.5, PART)
    return draw


def lift(c):
    module(c)
    rod(c, 12, hangers=False)
    c.line((L + 1, 12), (L + 4, 22), 1.5, PART_DARK)
    c.line((R - 1, 12), (R - 4, 22), 1.5, PART_DARK)
    arrow(c, (16, 26), (16, 18), EDGE, 1)


def rod_picture(lighted=False):
    def draw(c):
        module(c)
        rod(c, 9)
        if lighted:
            c.line((L + 2, 7), (R - 2, 7), 1.5, LIGHT)
    return draw


def foldout_bed(c):
    rect(c, 4, 2, 28, 14, BOARD, EDGE)
    c.polygon([(4, 14), (28, 14), (31, 27), (1, 27)], PART)
    rect(c, 1, 27, 31, 29, PART_DARK)
    rect(c, 3, 15, 12, 18, (250, 250, 250, 255))


def accessory(symbol):
    def draw(c):
        module(c)
        symbol(c)
    return draw


def file_drawer(kind):
    def draw(c):
        module(c)
        drawer(c, 17, 27)
        if kind == 'a4':
            rect(c, 12, 10, 20, 16, (250, 250, 250, 255), EDGE)
        elif kind == 'shelf':
            shelf(c, 13, BOARD)
        else:
            for x in (10, 14, 18, 22):
                c.line((x, 17), (x, 13), 1.2, EDGE)
    return draw


def light_set(c):
    module(c)
    shelf(c, 12, BOARD)
    c.circle((16, 15.5), 2.5, LIGHT)
    c.polygon([(12, 28), (16, 16), (20, 28)], (250, 214, 80, 90))


def shelf_light(c):
    module(c)
    shelf(c, 12, BOARD)
    c.line((L + 2, 15.2), (R - 2, 15.2), 2, LIGHT)
    for x in (10, 16, 22):
        c.line((x, 16), (x, 22), 1, (250, 214, 80, 150))


def shelf_led_strip(c):
    module(c)
    shelf(c, 12, BOARD)
    for x in range(L + 2, R - 1, 3):
        c.circle((x, 15.5), 1.2, LIGHT)


def light_accessories(c):
    rect(c, 8, 8, 24, 24, (240, 240, 240, 255), EDGE)
    rect(c, 13, 11, 19, 21, PART, PART_DARK)
    c.line((16, 24), (16, 31), 1.5, EDGE)


def accessories(c):
    """The accessories of a category: a box of small parts."""
    c.polygon([(4, 12), (28, 12), (26, 29), (6, 29)], PART)
    c.outline([(4, 12), (28, 12), (26, 29), (6, 29)], 1, PART_DARK)
    c.line((11, 12), (11, 5), 1.8, EDGE)
    c.circle((11, 5), 2.5, EDGE, ring=1.3)
    c.line((21, 12), (21, 7), 1.8, METAL)
    c.line((17, 7), (25, 7), 1.8, METAL)
    c.line((10, 20), (22, 20), 1.5, (250, 250, 250, 255))


def match_doors(c):
    """The interior's modules matched to the doors in front: the door lines
    carried down onto the module sides."""
    module(c)
    c.line((16, T), (16, B), 2, BOARD)
    for x in (5.5, 16, 26.5):
        c.line((x, 0.5), (x, 31.5), 1, PART)
    arrow(c, (16, 9), (9, 9), PART_DARK, 1)
    arrow(c, (16, 9), (23, 9), PART_DARK, 1)


def filling(kind):
    """A module filled by the filling button: shelves, high hanging, double hanging, shelves and hanging,
    drawers and shelves."""
    def draw(c):
        module(c)
        if kind == 'shelves':
            for y in (9, 15, 21):
                shelf(c, y)
        elif kind == 'high_hang':
            rod(c, 8)
        elif kind == 'double_hang':
            rod(c, 7)
            shelf(c, 16, BOARD)
            rod(c, 19)
        elif kind == 'shelves_hang':
            shelf(c, 7)
            shelf(c, 12)
            rod(c, 16)
        else:
            shelf(c, 9)
            drawer(c, 15, 20.5)
            drawer(c, 21.5, 27)
    return draw


def brekko_side(panels):
    def draw(c):
        rect(c, 12, 3, 20, 29, BACK, EDGE)
        if panels >= 1:
            rect(c, 7, 3, 11, 29, PART, PART_DARK)
        if panels >= 2:
            rect(c, 21, 3, 25, 29, PART, PART_DARK)
        if panels == 0:
            c.line((8, 16), (24, 16), 2, PART)
    return draw


def brekko_led(c):
    rect(c, 4, 4, 28, 28, BACK, EDGE)
    rect(c, 4, 4, 28, 8, PART, PART_DARK)
    c.line((6, 9.5), (26, 9.5), 1.5, LIGHT)


def halvo_deluxe(c):
    module(c)
    rect(c, L - 1, T - 1, 16, B + 1, (200, 70, 40, 170), PART_DARK)
    rect(c, 16, T - 1, R + 1, B + 1, (200, 70, 40, 170), PART_DARK)
    c.line((13.5, 14), (13.5, 18), 1.5, (250, 250, 250, 255))
    c.line((18.5, 14), (18.5, 18), 1.5, (250, 250, 250, 255))


def hanging_rail_blende(c):
    """The blende under a top-hung system's ceiling rail: the rail at the
    ceiling, the strip in front of it, two hung doors below."""
    c.line((1, 2), (31, 2), 1.5, WALL)
    rect(c, 3, 3, 29, 7, METAL, EDGE)
    rect(c, 4, 8, 16, 30, BACK, EDGE)
    rect(c, 16, 8, 28, 30, BACK, EDGE)
    rect(c, 2, 5, 30, 11, PART, PART_DARK)


def hook_symbol(c):
    for x in (11, 21):
        c.line((x, 8), (x, 14), 1.8, PART)
        c.circle((x, 16), 2.5, PART, ring=1.5)


def holder_symbol(c):
    c.line((L, 10), (R, 10), 1.8, PART)
    for x in range(9, 25, 4):
        c.line((x, 10), (x, 18), 1.3, PART)
    c.circle((16, 22), 3, PART, ring=1.5)


def spin_symbol(c):
    c.line((16, T), (16, 22), 1.8, PART)
    c.circle((16, 16), 6, PART, ring=1.5)


def chrome_rack_symbol(c):
    for y in (14, 22):
        c.line((L, y), (R, y + 3), 1.5, METAL)
        c.line((L, y + 2), (R, y + 5), 1.5, METAL)


# ---- The other pages' frames: islands, commodes, wall-hung elements, hinged doors

DOOR = (200, 70, 40, 170)
WHITE = (250, 250, 250, 255)


def island(modules):
    """A free-standing island seen from the front: one module, or two side by side, under its top."""
    def draw(c):
        x0, x1 = (9, 23) if modules == 1 else (3, 29)
        rect(c, x0 - 1, 9, x1 + 1, 12, PART, PART_DARK)
        rect(c, x0, 12, x1, 29, BACK, EDGE)
        if modules == 2:
            c.line((16, 12), (16, 29), 1.5, EDGE)
        c.line((2, 30), (30, 30), 1, WALL)
    return draw


def glass_plate_top(c):
    """A glass plate laid on an island's top."""
    rect(c, 3, 12, 29, 29, BACK, EDGE)
    rect(c, 2, 10, 30, 12, BOARD, EDGE)
    rect(c, 2, 7, 30, 10, GLASS, (70, 130, 170, 255))


def hinged_door(high_gloss=False, frame=False, mirror=False):
    """A hinged door on a module: its front in red with the grip; glossy, framed, or with a mirror behind."""
    def draw(c):
        module(c)
        rect(c, L - 1, T - 1, R + 1, B + 1, DOOR, PART_DARK)
        if frame:
            rect(c, L + 2, T + 2, R - 2, B - 2, GLASS, (70, 130, 170, 255))
        if high_gloss:
            c.line((L + 4, T + 4), (L + 10, T + 12), 1.5, (255, 235, 225, 255))
        if mirror:
            rect(c, L + 3, T + 3, R - 3, B - 3, (200, 220, 232, 255), (70, 130, 170, 255))
        c.line((R - 3, 13), (R - 3, 19), 1.6, WHITE)
    return draw


def panel_style(sections):
    """A hinged door with its panel style: plain, or one to four sunken sections."""
    def draw(c):
        rect(c, 8, 2, 24, 30, DOOR, PART_DARK)
        if sections:
            step = 26.0 / sections
            for k in range(sections):
                y0 = 3.5 + k * step
                rect(c, 10, y0, 22, y0 + step - 2.5, (220, 120, 96, 255), PART_DARK)
    return draw


def wall_element(content):
    """A wall-hung element under the wall's hatch: open, with a drawer, a flap, or its top panel."""
    def draw(c):
        hatch(c, 0, 0, 32, 5)
        rect(c, 5, 9, 27, 25, BACK, EDGE)
        rect(c, 3, 8, 5, 26, BOARD, EDGE)
        rect(c, 27, 8, 29, 26, BOARD, EDGE)
        rect(c, 5, 7, 27, 9, PART if content == 'top' else BOARD, PART_DARK if content == 'top' else EDGE)
        rect(c, 5, 25, 27, 27, BOARD, EDGE)
        if content == 'drawer':
            rect(c, 6, 18, 26, 24.5, PART, PART_DARK)
            c.line((13, 21), (19, 21), 1.6, WHITE)
        elif content == 'flap':
            rect(c, 6, 10, 26, 24.5, PART, PART_DARK)
            c.line((13, 12), (19, 12), 1.6, WHITE)
        elif content == 'shelf':
            rect(c, 5, 16, 27, 18.5, PART, PART_DARK)
        elif content == 'divider':
            rect(c, 15, 9, 17, 25, PART, PART_DARK)
    return draw


def switch_variant(c):
    """The element's contents swapped: two arrows round each other."""
    wall_element('open')(c)
    arrow(c, (10, 13), (22, 13))
    arrow(c, (22, 21), (10, 21))


def commode(c):
    """A closed commode of three drawers under its top plate."""
    rect(c, 3, 9, 29, 12, BOARD, EDGE)
    rect(c, 4, 12, 28, 29, BACK, EDGE)
    for y0 in (13, 18.5, 24):
        rect(c, 5, y0, 27, y0 + 4.5, PART, PART_DARK)
        c.line((13, y0 + 2.2), (19, y0 + 2.2), 1.4, WHITE)
    c.line((2, 30), (30, 30), 1, WALL)


def commode_glass_panel(c):
    """A glass top panel on an open commode."""
    rect(c, 4, 12, 28, 29, BACK, EDGE)
    rect(c, 3, 9, 29, 12, GLASS, (70, 130, 170, 255))
    c.line((2, 30), (30, 30), 1, WALL)


def headboard_panel(c):
    """A wall panel at the head of a bed."""
    hatch(c, 0, 0, 32, 4)
    rect(c, 4, 5, 28, 20, PART, PART_DARK)
    rect(c, 2, 21, 30, 28, BACK, EDGE)
    c.line((2, 29), (30, 29), 1.5, EDGE)



# ---- The grips: the front they go on, the grip in red drawn to its own
# measures (its length and height on the front, in mm, as the catalogue's
# grip models give them), scaled into the picture so that its shape shows

FRONT = (232, 214, 180, 255)

# Button: (kind, length on the front, height on the front), mm.
GRIPS = {
    'sbGripKnob': ('knob', 10, 10),
    'sbGripDHandleLong': ('d_handle', 332, 12),
    'sbGripInlaying': ('recessed', 140, 41),
    'sbGripDHandleShort': ('d_handle', 172, 12),
    'sbGripHollinDHandle': ('d_handle', 163, 20),
    'sbGripHollinTap': ('tap', 45, 18),
    'sbGripHollinKnob': ('knob', 30, 30),
    'sbGripZubor': ('push', 50, 50),
    'sbGrooves': ('grooves', 0, 0),
    'sbGripSquareNarrow': ('square', 52, 52),
    'sbGripSquareWide': ('square', 104, 52),
    'sbGripKrellin': ('bar', 160, 7),
    'sbGripDHandle1104': ('d_handle', 1104, 12),
    'sbGripSquareNarrowHorizontal': ('square', 52, 52),
    'sbGripLeather': ('leather', 25, 65),
    'sbGripPull': ('pull', 16, 16),
    'sbGripSoft': ('soft', 32, 32),
    'sbGripFendro': ('knob', 40, 40),
    'sbGripAsmira': ('bar', 170, 10),
    'sbGripDumarel': ('bar', 156, 5),
    'sbGripCustom': ('custom', 50, 50),
    'sbGripMunsel250': ('d_handle', 250, 8),
    'sbGripMunsel500': ('d_handle', 500, 8),
    'sbGripMunsel1150': ('d_handle', 1150, 8),
    'sbKrellinHandle240': ('d_handle', 240, 8),
    'sbKrellinHandle1040': ('d_handle', 1040, 8),
    'sbGripDWood': ('d_handle', 208, 16),
    'sbGripKnobWood': ('knob', 33, 33),
}


def grip_pixels(mm):
    """The picture's length of a grip's measure: a front of about 500 mm
    fills the picture, a 50 mm square a third of it; the long handles reach
    past the front's edges."""
    return 5.5 * math.log2(max(mm, 12) / 12.0) if mm > 12 else 0.0


def grip(kind, length, height, lying=False):
    """A grip on a front: its outline at its own measures (grip_pixels),
    the shorter side at least 2.5 pixels, a knob at least 6 across."""
    def draw(c):
        rect(c, 2, 2, 30, 30, FRONT, EDGE)
        if kind == 'grooves':
            for x in (9, 15, 21):
                rect(c, x, 3, x + 2, 29, PART, PART_DARK)
            return
        w, h = (height, length) if lying else (length, height)
        longest = max(w, h)
        across = min(32.0, grip_pixels(longest))
        if kind in ('knob', 'pull', 'soft', 'push', 'custom', 'square'):
            across = max(6.0, across)
        scale = across / longest
        gw, gh = max(2.5, w * scale), max(2.5, h * scale)
        x0, y0 = 16 - gw / 2, (2 if kind == 'recessed' else 16 - gh / 2)
        x1, y1 = x0 + gw, y0 + gh
        if lying:
            arrow(c, (16, 26), (9, 26), EDGE, 1)
            arrow(c, (16, 26), (23, 26), EDGE, 1)
        if kind in ('knob', 'pull', 'soft'):
            c.circle((16, 16), gw / 2, PART)
            c.circle((16, 16), gw / 2, PART_DARK, ring=1)
            if kind == 'pull':
                c.circle((16, 16), gw / 4, FRONT)
        elif kind == 'push':
            c.circle((16, 16), gw / 2, METAL)
            arrow(c, (16, 27), (16, 23), PART, 1.2)
        elif kind == 'custom':
            c.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 1, PART)
            c.line((x0 + 2, y1 - 2), (x1 - 2, y0 + 2), 1, PART)
        elif kind == 'recessed':
            rect(c, x0, y0, x1, y1, PART_DARK)
            rect(c, x0 + 1, y0, x1 - 1, y1 - 1.5, PART)
        elif kind == 'square':
            rect(c, x0, y0, x1, y1, PART, PART_DARK)
            rect(c, x0 + 2, y0 + 2, x1 - 2, y1 - 2, (220, 120, 96, 255))
        elif kind == 'leather':
            rect(c, x0, y0, x1, y1, (150, 90, 50, 255), PART_DARK)
            c.line((16, y0 + 1.5), (16, y1 - 1.5), 1, (240, 220, 190, 255))
        elif kind == 'tap':
            rect(c, x0, y0, x1, y1, PART, PART_DARK)
            c.circle((x0 + 1.5, 16), 2, PART_DARK)
        else:
            rect(c, x0, y0, x1, y1, PART, PART_DARK)
            if kind == 'd_handle':
                for x in (x0 + 1, x1 - 2.5):
                    rect(c, x, y1, x + 1.5, y1 + 2, PART_DARK)
    return draw



# ---- The wall objects: on the wall's hatch, the standard wall panels in
# wood, the product in red

def wall_panel(sides=False):
    """A standard wall panel: two boards on the wall, side panels at its edges."""
    def draw(c):
        hatch(c, 0, 0, 32, 32)
        rect(c, 7, 3, 25, 15.5, PART, PART_DARK)
        rect(c, 7, 16.5, 25, 29, PART, PART_DARK)
        if sides:
            rect(c, 3, 3, 6.5, 29, PART_DARK)
            rect(c, 25.5, 3, 29, 29, PART_DARK)
    return draw


def on_wall_panel(c):
    hatch(c, 0, 0, 32, 32)
    rect(c, 4, 3, 28, 29, BOARD, EDGE)


def wall_addon_panel(c):
    on_wall_panel(c)
    rect(c, 7, 8, 25, 24, PART, PART_DARK)


def wall_shelf(left=False, right=False):
    """A shelf on a wall panel, with an upright side board at either end or both."""
    def draw(c):
        on_wall_panel(c)
        rect(c, 5, 18, 27, 21, PART, PART_DARK)
        if left:
            rect(c, 5, 10, 7.5, 18, PART, PART_DARK)
        if right:
            rect(c, 24.5, 10, 27, 18, PART, PART_DARK)
    return draw


def wall_drawer(c):
    on_wall_panel(c)
    rect(c, 6, 13, 26, 22, PART, PART_DARK)
    c.line((13, 17.5), (19, 17.5), 1.6, WHITE)


def wall_plateau(c):
    hatch(c, 0, 0, 32, 29)
    rect(c, 6, 3, 26, 15, BOARD, EDGE)
    rect(c, 2, 20, 30, 23.5, PART, PART_DARK)
    for x in (4, 26.5):
        rect(c, x, 23.5, x + 1.5, 29, PART_DARK)
    c.line((0, 29.5), (32, 29.5), 1, WALL)


def wall_spot(c):
    on_wall_panel(c)
    rect(c, 13, 6, 19, 10, PART, PART_DARK)
    c.polygon([(12, 10), (20, 10), (25, 26), (7, 26)], (250, 214, 80, 120))
    c.circle((16, 10.5), 2, LIGHT)


def audio_set(c):
    on_wall_panel(c)
    rect(c, 6, 15, 26, 24, BOARD, EDGE)
    for x in (10, 22):
        c.circle((x, 19.5), 3, PART)
        c.circle((x, 19.5), 1.2, PART_DARK)


# ---- The Sennet bookshelf: open compartments on a base, its parts in red

def sennet_shelf(c, part=None):
    """The bookshelf of two compartments on three levels; `part` is drawn into it."""
    rect(c, 4, 3, 28, 28, BACK, EDGE)
    for x in (4, 15, 26):
        rect(c, x, 3, x + 2, 28, BOARD, EDGE)
    for y in (3, 11.5, 20):
        rect(c, 4, y, 28, y + 2, BOARD, EDGE)
    rect(c, 5, 28, 27, 30, EDGE)
    if part:
        part(c)


def sennet_back(c):
    rect(c, 6, 13.5, 15, 20, (200, 90, 60, 200))


def sennet_glass_panel(c):
    rect(c, 6, 18, 15, 20, GLASS, (70, 130, 170, 255))
    rect(c, 17, 13.5, 26, 20, GLASS, (70, 130, 170, 255))


def sennet_glass_door(c):
    rect(c, 16, 13, 27, 20.5, GLASS, PART_DARK)
    c.line((25, 15), (25, 18.5), 1.4, PART_DARK)


def sennet_glass_top(c):
    rect(c, 3, 0.5, 29, 3, GLASS, (70, 130, 170, 255))


PICTURES = {
    'sbEndSide': end_side,
    'sbBlende': hanging_rail_blende,
    'sbInteriorPrecise': interior_precise,
    'sbInteriorBackwallPrecise': lambda c: interior_precise(c, backwall=True),
    'sbCabSide': cab_side,
    'sbCabBackWall': cab_back_wall,
    'sbPlinth': plinth,
    'sbInteriorRoof': interior_roof,
    'sbExtendedRoof': lambda c: interior_roof(c, extended=True),
    'sbInteriorFittingPanel': fitting_panel_side,
    'sbFittingPanelSide': fitting_panel_side,
    'sbFittingPanelTop': fitting_panel_top,
    'sbFloorPanel': floor_panel,
    'sbQuarterElement': quarter,
    'sbInternalSideUnderShelf': internal_side,
    'sbInternalSideBetweenShelves': lambda c: internal_side(c, between=True),
    'sbTubeShelf': tube_shelf,
    'sbSteelShelf': steel_shelf,
    'sbSteelShelf2': steel_shelf,
    'sbPullShelf': pull_shelf,
    'sbShelf': one_shelf,
    'sbConstructionShelf': lambda c: one_shelf(c, thick=4),
    'sbGlassShelf': glass_shelf,
    'sbGlassShelfTop': lambda c: glass_shelf(c, top=True),
    'sbQuarterShelf': lambda c: quarter(c, shelves=False),
    'sbShoeShelf': shoe_shelf,
    'sbPullShelfTopClosed': pull_shelf_top('closed'),
    'sbPullShelfTopOpenFront119': pull_shelf_top('front119'),
    'sbPullShelfTopOpenFront78': pull_shelf_top('front78'),
    'sbPullShelfTopOpenNoFront': pull_shelf_top('nofront'),
    'sbPullShelfTopOpenNoFrontDHandle': pull_shelf_top('dhandle'),
    'sbDrawerBox': drawer_box,
    'sbSep': separation,
    'sbDrawerBoxBlende': lambda c: drawer_box(c, blende=True),
    'sbDrawerBoxAlu': lambda c: drawer_box(c, alu=True),
    'sbVariableSizeSingleDrawer': drawers(1),
    'sbVariableSizeDoubleDrawer': drawers(2),
    'sbVariableSizeTripleDrawer': drawers(3),
    'sbPantsDrawerRack': pants_drawer_rack,
    'sbVariableSizeDrawerBlende': drawer_blende,
    'sbDrawerInlay': drawer_inlay,
    'sbDrawerVariableSectionDivider': drawer_divider(fixed=False),
    'sbDrawerFixedSectionDivider': drawer_divider(fixed=True),
    'sbDrawerSubModule': drawer_submodule(),
    'sbDrawerSubModuleWithBottomShelf': drawer_submodule(bottom_shelf=True),
    'sbShoeDrawer': shoe_drawer,
    'sbPantsRackExtensible': pants_rack,
    'sbTieRackServetto': tie_rack,
    'sbExtensibleTierack': lambda c: tie_rack(c, extensible=True),
    'sbWallHooks': wall_hooks,
    'sbShelfPantsRack': shelf_pants_rack,
    'sbTurnablePin': turnable_pin,
    'sbHanger': hanger,
    'sbExtensibleHanger': lambda c: hanger(c, extensible=True),
    'sbGlassInset': glass_inset,
    'sbShoeRackNew': shoe_rack('new'),
    'sbSectionBox': section_box('horizontal'),
    'sbSectionBoxHorizontal2': section_box('horizontal2'),
    'sbSectionBoxVertical': section_box('vertical'),
    'sbLift': lift,
    'sbRod': rod_picture(),
    'sbRodLighted': rod_picture(lighted=True),
    'sbShoerackNormal': shoe_rack('normal'),
    'sbShoerackRails': shoe_rack('rails'),
    'sbShoerackShelf': shoe_rack('shelf'),
    'sbFoldoutBed': foldout_bed,
    'sbSeperation2': separation,
    'sbSeparation': separation,
    'sbSwivelPantsRack': accessory(spin_symbol),
    'sbPantsRackServetto': pants_rack,
    'sbCeilingHooks': accessory(hook_symbol),
    'sbTierackWithCupServetto': accessory(holder_symbol),
    'sbTierackFolding': lambda c: tie_rack(c, extensible=True),
    'sbPlankHouderServetto': accessory(holder_symbol),
    'sbDasRiemHouderDraaibaar': accessory(spin_symbol),
    'sbCombihouderDraaibaar': accessory(spin_symbol),
    'sbDassenhouderDraaibaar': accessory(spin_symbol),
    'sbSchoenenRekChroom': accessory(chrome_rack_symbol),
    'sbLightSet': light_set,
    'sbShelfLight': shelf_light,
    'sbShelfLedstrip': shelf_led_strip,
    'sbLightAccessories': light_accessories,
    'sbAccessories': accessories,
    'sbMatchDoors': match_doors,
    'sbFileDrawer': file_drawer('files'),
    'sbFileDrawerA4': file_drawer('a4'),
    'sbFileDrawerShelf': file_drawer('shelf'),
    'sbFillingShelves': filling('shelves'),
    'sbFillingHighHang': filling('high_hang'),
    'sbFillingDoubleHang': filling('double_hang'),
    'sbFillingShelvesHang': filling('shelves_hang'),
    'sbFillingDrawersShelves': filling('drawers_shelves'),
    'sbBrekkoSideDoublePanel': brekko_side(2),
    'sbBrekkoSideSinglePanel': brekko_side(1),
    'sbBrekkoSideNoPanel': brekko_side(0),
    'sbLedStrip': brekko_led,
    'sbHalvoDeluxe': halvo_deluxe,
    'sbVelmoSingle': island(1),
    'sbVelmoDouble': island(2),
    'sbGlassPlateTop': glass_plate_top,
    'sbTurnDoorRegular': hinged_door(),
    'sbTurnDoorHighGloss': hinged_door(high_gloss=True),
    'sbHalvoPvc': hinged_door(),
    'sbHalvoHighGloss': hinged_door(high_gloss=True),
    'sbSingleDoor': hinged_door(frame=True),
    'sbTurndoorBackMirror': hinged_door(mirror=True),
    'sbTeskelStyleNone': panel_style(0),
    'sbStyle1Section': panel_style(1),
    'sbStyle2Sections': panel_style(2),
    'sbStyle3Sections': panel_style(3),
    'sbStyle4Sections': panel_style(4),
    'sbBrantelHangEmpty': wall_element('open'),
    'sbBrantelHangDrawer': wall_element('drawer'),
    'sbBrantelHangFlap': wall_element('flap'),
    'sbTopPanel': wall_element('top'),
    'sbBrantelShelf': wall_element('shelf'),
    'sbDivider': wall_element('divider'),
    'sbSwitchVariant': switch_variant,
    'sbCommode': commode,
    'sbGlassPanel': commode_glass_panel,
    'sbWallPanelStd': headboard_panel,
    'sbWallPanelStdSides': wall_panel(sides=True),
    'sbWallAddonPanel': wall_addon_panel,
    'sbWallShelf': wall_shelf(),
    'sbWallShelfWithSideLeft': wall_shelf(left=True),
    'sbWallShelfWithSideRight': wall_shelf(right=True),
    'sbWallShelfWithSideBoth': wall_shelf(left=True, right=True),
    'sbWallDrawer': wall_drawer,
    'sbWallPlateau': wall_plateau,
    'sbWallSpot': wall_spot,
    'sbDrawerSpeakerSet': audio_set,
    # The Sennet frame's buttons, whose names other frames' buttons share.
    'sennet/sbInteriorBackwallPrecise': sennet_shelf,
    'sennet/sbCabBackWall': lambda c: sennet_shelf(c, sennet_back),
    'sennet/sbGlassPanel': lambda c: sennet_shelf(c, sennet_glass_panel),
    'sennet/sbGlassDoor': lambda c: sennet_shelf(c, sennet_glass_door),
    'sennet/sbGlassPlateTop': lambda c: sennet_shelf(c, sennet_glass_top),
}
for _name, (_kind, _length, _height) in GRIPS.items():
    PICTURES[_name] = grip(_kind, _length, _height, lying=_name == 'sbGripSquareNarrowHorizontal')



def picture(name, canvas_class):
    c = canvas_class(SIZE, SIZE, (0, 0, 0, 0))
    PICTURES[name](c)
    return c
