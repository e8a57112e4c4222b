"""A small RGBA canvas with anti-aliased polygons, lines and circles, written
as PNG (optionally with text chunks). Used by the scripts that draw the
program's own pictures; standard library only."""
import math, struct, zlib

SS = 4  # samples per pixel along each axis


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.px = [list(background) for _ in range(width * height)]

    def blend(self, x, y, rgba, coverage):
        if coverage <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r, g, b, a = rgba
        a = a / 255.0 * min(1.0, coverage)
        d = self.px[y * self.w + x]
        da = d[3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i, c in enumerate((r, g, b)):
            d[i] = (c * a + d[i] * da * (1 - a)) / oa
        d[3] = oa * 255.0

    def fill(self, inside, rgba, box):
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                self.blend(x, y, rgba, hits / (SS * SS))

    def polygon(self, pts, rgba):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                (xi, yi), (xj, yj) = pts[i], pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c

        self.fill(inside, rgba, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, p0, p1, width, rgba):
        (x0, y0), (x1, y1) = p0, p1
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9
        half = width / 2.0

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            cx, cy = x0 + t * dx, y0 + t * dy
            return (x - cx) ** 2 + (y - cy) ** 2 <= half * half

        self.fill(inside, rgba, (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half))

    def outline(self, pts, width, rgba, closed=True):
        n = len(pts) if closed else len(pts) - 1
        for i in range(n):
            self.line(pts[i], pts[(i + 1) % len(pts)], width, rgba)

    def circle(self, c, r, rgba, ring=None):
        cx, cy = c

        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return d <= r and (ring is None or d >= r - ring)

        self.fill(inside, rgba, (cx - r, cy - r, cx + r, cy + r))

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            col = [top[i] * (1 - t) + bottom[i] * t for i in range(3)] + [255]
            for x in range(self.w):
                self.px[y * self.w + x] = list(col)

    def save(self, path, text=None, alpha=True):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                vals = p if alpha else p[:3]
                raw.extend(max(0, min(255, int(round(v)))) for v in vals)

        def chunk(kind, data):
            c = struct.pack('>I', len(data)) + kind + data
            return c + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b'\x89PNG\r\n\x1a\n'
        png += chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6 if alpha else 2, 0, 0, 0))
        for key, value in (text or {}).items():
            png += chunk(b'tEXt', key.encode('latin-1') + b'\0' + value.encode('latin-1'))
        png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
        png += chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)
