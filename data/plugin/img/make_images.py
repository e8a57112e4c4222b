#!/usr/bin/env python3
"""Draws the catalogue's own pictures from its colour seed (../db/seed_colors.sql):
one 48 x 48 swatch per colour (img/<img_filename>, PNG), every texture and
normal map a colour names (img/textures/*.tga, 64 x 64, 24-bit uncompressed),
the finish images of the glass textures and the normal map of the
triple-scale glass finishes (img/textures), the assistants' button pictures
(img/icons/*.tga, 32 x 32, 32-bit), the pictures of the interior frames'
product buttons (img/buttons/*.png, button_pictures.py), and the collection's logo and splash
(../logo.bmp, ../Quorvane.bmp). Run from
any folder; standard library only; the output is the same at every run."""
import math
import os
import random
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(sys.argv[0]))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'app', 'images'))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'app', 'images', 'textures'))
from pngcanvas import Canvas  # noqa: E402
import make_textures as textures  # noqa: E402  (the program's noise and normal maps)
import button_pictures  # noqa: E402  (beside this script)

TEX = 64
SWATCH = 48
textures.SIZE = TEX
fractal = textures.fractal


# ---------------------------------------------------------------- patterns
# A pattern answers a grey level 0..1 at (x, y) of a TEX x TEX tile; it wraps.
# The noise comes from the program's texture script, set to this tile size.

def grain(seed, rings):
    n = fractal(seed)
    return lambda x, y: 0.5 + 0.5 * math.sin(x / TEX * 2 * math.pi * rings + 5 * n(x, y))


def speckle(seed):
    n = fractal(seed)
    rnd = random.Random(seed)
    dots = [[rnd.random() for _ in range(TEX)] for _ in range(TEX)]
    return lambda x, y: 0.6 * n(x, y) + 0.4 * dots[y][x]


def weave(period):
    def level(x, y):
        over = ((x // period) + (y // period)) % 2 == 0
        t = (x % period) / period if over else (y % period) / period
        return 0.35 + 0.65 * math.sin(math.pi * t)
    return level


def stripes(period, vertical=True):
    return lambda x, y: 0.5 + 0.5 * math.cos(2 * math.pi * ((x if vertical else y) % period) / period)


def herringbone(x, y):
    band = (y // 8) % 2
    return 0.3 + 0.7 * (((x + (y if band else -y)) // 6) % 2)


def circles(x, y):
    cx, cy = (x % 32) - 16, (y % 32) - 16
    return 0.3 + 0.7 * (int(math.hypot(cx, cy)) // 4 % 2)


def tinted(level, light, dark):
    return lambda x, y: tuple(d + (l - d) * level(x, y) for l, d in zip(light, dark))


def grey(level):
    return tinted(level, (255, 255, 255), (150, 150, 150))


def normal_map(height, strength=3.0):
    # The program's normal maps have the strength 2.
    return textures.normal_map(lambda x, y: height(x, y) * strength / 2.0)


# Every texture file the seed may name: a pixel function.
TEXTURES = {
    'G62.tga': grey(speckle(62)),
    'B105.tga': tinted(grain(105, 5), (214, 178, 128), (150, 112, 70)),
    'B106.tga': tinted(grain(106, 7), (96, 70, 54), (40, 28, 22)),
    'H1346_1221x1406.tga': tinted(grain(1346, 6), (176, 132, 90), (110, 76, 48)),
    'H3710_1300x1308.tga': tinted(grain(3710, 4), (134, 96, 66), (70, 46, 30)),
    'H1150_10_410_398.tga': tinted(grain(1150, 5), (196, 152, 104), (132, 94, 60)),
    'H3031_9_390_411.tga': tinted(grain(3031, 6), (146, 106, 74), (84, 58, 38)),
    'hollin.tga': grey(grain(77, 6)),
    'beton.tga': grey(speckle(55)),
    'beton_n.tga': normal_map(speckle(55), 2.0),
    'Smart.tga': grey(fractal(11)),
    'Smart_n.tga': normal_map(fractal(11)),
    'Alter.tga': grey(grain(12, 9)),
    'Alter_n.tga': normal_map(grain(12, 9), 1.5),
    'Nadir_2.tga': grey(stripes(8, vertical=False)),
    'Nadir_2_n.tga': normal_map(stripes(8, vertical=False), 1.5),
    'glass.tga': tinted(stripes(32), (255, 255, 255), (225, 235, 235)),
    'Ral_Custom.tga': grey(lambda x, y: 0.8 + 0.2 * (((x // 16) + (y // 16)) % 2)),
    'AG01-A.tga': tinted(herringbone, (150, 104, 170), (90, 56, 110)),
    'AG05-J.tga': tinted(circles, (176, 228, 210), (110, 180, 156)),
    'Lloydloom.tga': tinted(weave(8), (220, 200, 160), (150, 130, 96)),
    'Lloydloom_n.tga': normal_map(weave(8), 1.0),
    'bamboe.tga': tinted(stripes(16), (226, 206, 150), (170, 146, 96)),
    'bamboe_n.tga': normal_map(stripes(16), 1.0),
    'stripes_n.tga': normal_map(stripes(8), 1.0),
}


# The finishes of a glass texture: file prefix and how the finish changes the
# texture's pixel (striped: fine vertical lines; sanded: lighter and grainy;
# baroque: a pressed pattern).
FINISHES = {
    'n_': lambda base, x, y: base(x, y),
    'ns_': lambda base, x, y: tuple(c * (0.85 if x % 4 == 0 else 1.0) for c in base(x, y)),
    's_': lambda base, x, y: tuple(c + (255 - c) * (0.4 + 0.2 * speckle(7)(x, y)) for c in base(x, y)),
    'ss_': lambda base, x, y: tuple((c + (255 - c) * 0.5) * (0.85 if x % 4 == 0 else 1.0) for c in base(x, y)),
    'b_': lambda base, x, y: tuple(c * (0.8 + 0.2 * circles(x, y)) for c in base(x, y)),
}
# The textures that have finish images.
GLASS_TEXTURES = ['glass.tga', 'Ral_Custom.tga']


def finish_textures():
    out = {}
    for name in GLASS_TEXTURES:
        for prefix, finish in FINISHES.items():
            out[prefix + name] = (lambda f, base: lambda x, y: f(base, x, y))(finish, TEXTURES[name])
    out['stripes3_n.tga'] = normal_map(stripes(24), 1.0)
    return out


# The assistants' button pictures: name, body colour and symbol.
def bulb(x, y):
    return math.hypot(x - 16, y - 13) < 8 or (12 <= x <= 19 and 20 <= y <= 26)


def lowboard(x, y):
    return (6 <= x <= 25 and 14 <= y <= 26) and not (8 <= x <= 23 and 16 <= y <= 24) or (4 <= x <= 27 and 10 <= y <= 12)


ICONS = {
    'light_asst_ics.tga': (bulb, (250, 214, 80), False),
    'light_asst_icd.tga': (bulb, (250, 214, 80), True),
    'lowboard_asst_ics.tga': (lowboard, (120, 170, 220), False),
    'lowboard_asst_icd.tga': (lowboard, (120, 170, 220), True),
}
ICON = 32


def icon_pixel(symbol, colour, down):
    def pixel(x, y):
        inside = math.hypot(x - 15.5, y - 15.5) <= 15
        if not inside:
            return (0, 0, 0, 0)
        ground = (70, 70, 74) if down else (40, 40, 44)
        return tuple(colour) + (255,) if symbol(x, y) else ground + (220,)
    return pixel


def write_tga(path, pixel, size=TEX, bits=24):
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, 2, 0, 0, 0, 0, 0, size, size, bits, 8 if bits == 32 else 0)
    data = bytearray()
    for y in range(size - 1, -1, -1):  # bottom row first
        for x in range(size):
            values = [max(0, min(255, int(round(c)))) for c in pixel(x, y)]
            data += bytes((values[2], values[1], values[0]) + ((values[3],) if bits == 32 else ()))
    with open(path, 'wb') as f:
        f.write(header + data)


# ---------------------------------------------------------------- swatches

ROW = re.compile(r"^\s*\('(?P<id>[^']+)', (?P<flags>(?:\d, ){5})(?P<r>\d+), (?P<g>\d+), (?P<b>\d+), (?P<a>\d+), "
                 r"[\d.]+, [\d.]+, '[^']*', \d+, '(?P<img>[^']*)', '(?P<tex>[^']*)', '(?P<nmap>[^']*)', "
                 r"\d+, \d+, (?P<mode>\d+)\)")


def read_colours(seed):
    colours = []
    with open(seed, encoding='utf-8') as f:
        for line in f:
            m = ROW.match(line)
            if m:
                colours.append(m.groupdict())
    return colours


def swatch(colour):
    rgb = (int(colour['r']), int(colour['g']), int(colour['b']))
    c = Canvas(SWATCH, SWATCH, (255, 255, 255, 255))
    texture = TEXTURES.get(colour['tex'])
    for y in range(SWATCH):
        for x in range(SWATCH):
            if texture:
                level = texture(x % TEX, y % TEX)
                # Mode 2 shows the texture's own colours; otherwise it tints the colour.
                px = level if colour['mode'] == '2' else tuple(k * v / 255.0 for k, v in zip(rgb, level))
            else:
                px = rgb
            c.px[y * SWATCH + x] = [px[0], px[1], px[2], 255]
    alpha = int(colour['a'])
    if alpha < 255:  # glass: the colour over a light ground, with a highlight
        for y in range(SWATCH):
            for x in range(SWATCH):
                p = c.px[y * SWATCH + x]
                for i in range(3):
                    p[i] = 250 * (1 - alpha / 255.0) + p[i] * alpha / 255.0
        c.line((6, 42), (42, 6), 3, (255, 255, 255, 160))
    c.outline([(0.5, 0.5), (SWATCH - 0.5, 0.5), (SWATCH - 0.5, SWATCH - 0.5), (0.5, SWATCH - 0.5)], 1,
              (90, 90, 90, 255))
    return c


# ---------------------------------------------------------------- logo and splash

def write_bmp(path, canvas):
    w, h = canvas.w, canvas.h
    stride = (w * 3 + 3) & ~3
    size = 54 + stride * h
    data = bytearray(struct.pack('<2sIHHI', b'BM', size, 0, 0, 54))
    data += struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, stride * h, 2835, 2835, 0, 0)
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b, _ = (max(0, min(255, int(round(v)))) for v in canvas.px[y * w + x])
            row += bytes((b, g, r))
        data += row + bytes(stride - len(row))
    with open(path, 'wb') as f:
        f.write(data)


def wardrobe(c, x, y, w, h):
    """A sliding-door wardrobe front: two doors, a mirror and a wood panel."""
    c.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], (70, 70, 74, 255))
    half = w / 2
    c.polygon([(x + 3, y + 3), (x + half - 1, y + 3), (x + half - 1, y + h - 3), (x + 3, y + h - 3)], (206, 170, 120, 255))
    c.polygon([(x + half + 1, y + 3), (x + w - 3, y + 3), (x + w - 3, y + h - 3), (x + half + 1, y + h - 3)],
              (200, 214, 220, 255))
    c.line((x + half + 6, y + h * 0.8), (x + w - 8, y + h * 0.25), 2, (255, 255, 255, 140))


def logo():
    c = Canvas(200, 60, (255, 255, 255, 255))
    wardrobe(c, 8, 8, 44, 44)
    for i, (x0, x1) in enumerate([(62, 190)]):
        c.line((x0, 30), (x1, 30), 1, (180, 180, 180, 255))
    # "QV" in strokes.
    strokes = [[(66, 12), (84, 12), (84, 26), (66, 26), (66, 12)], [(78, 22), (86, 28)],
               [(92, 12), (100, 26), (108, 12)]]
    for s in strokes:
        for p, q in zip(s, s[1:]):
            c.line(p, q, 3, (40, 60, 90, 255))
    return c


def splash():
    c = Canvas(360, 240, (255, 255, 255, 255))
    c.gradient((236, 232, 224), (196, 188, 172))
    c.polygon([(0, 190), (360, 190), (360, 240), (0, 240)], (170, 140, 100, 255))
    wardrobe(c, 100, 40, 160, 150)
    return c


def main():
    colours = read_colours(os.path.join(HERE, '..', 'db', 'seed_colors.sql'))
    textures = os.path.join(HERE, 'textures')
    os.makedirs(textures, exist_ok=True)
    named = {col[key] for col in colours for key in ('tex', 'nmap') if col[key]}
    missing = sorted(named - TEXTURES.keys())
    if missing:
        sys.exit('no pattern for ' + ', '.join(missing))
    for name in sorted(named):
        write_tga(os.path.join(textures, name), TEXTURES[name])
    finishes = finish_textures()
    for name in sorted(finishes):
        write_tga(os.path.join(textures, name), finishes[name])
    icons = os.path.join(HERE, 'icons')
    os.makedirs(icons, exist_ok=True)
    for name, (symbol, colour, down) in sorted(ICONS.items()):
        write_tga(os.path.join(icons, name), icon_pixel(symbol, colour, down), ICON, 32)
    buttons = os.path.join(HERE, 'buttons')
    os.makedirs(buttons, exist_ok=True)
    for name in sorted(button_pictures.PICTURES):
        # A frame's own picture of a button that other frames name alike: <frame>/<button>.png.
        os.makedirs(os.path.dirname(os.path.join(buttons, name)), exist_ok=True)
        button_pictures.picture(name, Canvas).save(os.path.join(buttons, name + '.png'))
    for colour in colours:
        if colour['img']:
            swatch(colour).save(os.path.join(HERE, colour['img']), alpha=False)
    write_bmp(os.path.join(HERE, '..', 'logo.bmp'), logo())
    write_bmp(os.path.join(HERE, '..', 'Quorvane.bmp'), splash())
    print('%d swatches, %d textures, %d finish images, %d icons, %d button pictures' %
          (len(colours), len(named), len(finishes), len(ICONS), len(button_pictures.PICTURES)))


if __name__ == '__main__':
    main()
