#!/usr/bin/env python3
"""Generates the procedural texture pictures of the application's colours (TGA, 24 bit)."""
import math, random, struct, sys, os

SIZE = 128

def write_tga(name, pixels):
    # Uncompressed true colour, bottom-up rows, BGR bytes.
    header = struct.pack('<BBBHHBHHHHBB', 0, 0, 2, 0, 0, 0, 0, 0, SIZE, SIZE, 24, 0)
    data = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b = pixels(x, y)
            data += bytes((max(0, min(255, int(b))), max(0, min(255, int(g))), max(0, min(255, int(r)))))
    with open(name + '.tga', 'wb') as f:
        f.write(header + data)

def noise_grid(seed, cells):
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells)] for _ in range(cells)]
    def value(x, y):
        fx, fy = x / SIZE * cells, y / SIZE * cells
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[y0][x0] * (1 - tx) + grid[y0][x1] * tx
        b = grid[y1][x0] * (1 - tx) + grid[y1][x1] * tx
        return a * (1 - ty) + b * ty
    return value

def fractal(seed):
    octaves = [noise_grid(seed + i, 4 << i) for i in range(4)]
    return lambda x, y: sum(o(x, y) / (1 << i) for i, o in enumerate(octaves)) / 1.875

def wood(base, dark, seed):
    n = fractal(seed)
    def px(x, y):
        t = 0.5 + 0.5 * math.sin((x / SIZE * 2 * math.pi * 6) + 6 * n(x, y))
        return tuple(b * (1 - 0.35 * t) + d * 0.35 * t for b, d in zip(base, dark))
    return px

def marble(base, vein, seed):
    n = fractal(seed)
    def px(x, y):
        t = abs(math.sin((x + y) / SIZE * 2 * math.pi + 8 * n(x, y))) ** 0.3
        return tuple(v + (b - v) * t for b, v in zip(base, vein))
    return px

def tiles(tile, grout, seed):
    n = fractal(seed)
    def px(x, y):
        if x % 64 < 3 or y % 64 < 3:
            return grout
        k = 0.92 + 0.08 * n(x, y)
        return tuple(c * k for c in tile)
    return px

def carpet(base, seed):
    rnd = random.Random(seed)
    speck = [[rnd.random() for _ in range(SIZE)] for _ in range(SIZE)]
    return lambda x, y: tuple(c * (0.85 + 0.3 * speck[y][x]) for c in base)

def stripes(a, b):
    return lambda x, y: a if (x // 16) % 2 == 0 else b

def linen(base, seed):
    rnd = random.Random(seed)
    rows = [rnd.random() for _ in range(SIZE)]
    cols = [rnd.random() for _ in range(SIZE)]
    return lambda x, y: tuple(c * (0.9 + 0.1 * rows[y] * cols[x]) for c in base)

def normal_map(height):
    def px(x, y):
        dx = height((x + 1) % SIZE, y) - height((x - 1) % SIZE, y)
        dy = height(x, (y + 1) % SIZE) - height(x, (y - 1) % SIZE)
        nx, ny, nz = -dx * 2, -dy * 2, 1.0
        length = math.sqrt(nx * nx + ny * ny + nz * nz)
        return (128 + 127 * nx / length, 128 + 127 * ny / length, 128 + 127 * nz / length)
    return px

if __name__ == '__main__':
    os.chdir(os.path.dirname(os.path.abspath(sys.argv[0])))
    write_tga('oak', wood((196, 152, 98), (120, 80, 40), 1))
    write_tga('walnut', wood((110, 72, 44), (60, 36, 20), 2))
    write_tga('marble', marble((235, 233, 228), (120, 120, 125), 3))
    write_tga('slate', marble((80, 84, 90), (45, 48, 52), 4))
    write_tga('tiles_white', tiles((240, 240, 236), (170, 170, 165), 5))
    write_tga('tiles_terracotta', tiles((190, 95, 60), (150, 140, 130), 6))
    write_tga('carpet_grey', carpet((128, 128, 130), 7))
    write_tga('carpet_beige', carpet((205, 188, 160), 8))
    write_tga('wallpaper_stripes', stripes((232, 226, 210), (208, 198, 176)))
    write_tga('wallpaper_linen', linen((225, 218, 200), 9))
    oak_height = fractal(1)
    write_tga('oak_n', normal_map(lambda x, y: math.sin(x / SIZE * 2 * math.pi * 6 + 6 * oak_height(x, y)) * 0.5))
    relief = fractal(10)
    write_tga('relief_n', normal_map(lambda x, y: relief(x, y) * 4))
