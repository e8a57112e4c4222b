#!/usr/bin/env python3
"""Writes the program's own decoration models for the Obstacles page (a chair,
a table, a floor lamp, a plant in a pot) and for the decoration pages (a
box-spring bed, a standard lamp, two house plants), as Wavefront OBJ files in metres
with z up, one material group per part (the obstacle colours the groups by
name). Faces are wound counter-clockwise seen from outside. Run from this
folder."""
import math


class Model:
    def __init__(self, title):
        self.title = title
        self.vertices = []
        self.groups = []  # (material, [faces])

    def material(self, name):
        self.groups.append((name, []))

    def vertex(self, p):
        self.vertices.append(p)
        return len(self.vertices)

    def face(self, points):
        self.groups[-1][1].append([self.vertex(p) for p in points])

    def box(self, x0, y0, z0, x1, y1, z1):
        c = [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0),
             (x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]
        for a, b, cc, d in [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4),
                            (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]:
            self.face([c[a], c[b], c[cc], c[d]])

    def frustum(self, cx, cy, z0, r0, z1, r1, sides, caps=True):
        """A cylinder, cone or truncated cone about the vertical axis."""
        ring = lambda z, r: [(cx + r * math.cos(2 * math.pi * k / sides),
                              cy + r * math.sin(2 * math.pi * k / sides), z) for k in range(sides)]
        low, high = ring(z0, r0), ring(z1, r1)
        for k in range(sides):
            n = (k + 1) % sides
            self.face([low[k], high[k], high[n], low[n]])
        if caps:
            if r0 > 0:
                self.face(list(reversed(low)))
            if r1 > 0:
                self.face(high)

    def octahedron(self, cx, cy, cz, rx, ry, rz):
        top, bottom = (cx, cy, cz + rz), (cx, cy, cz - rz)
        ring = [(cx + rx, cy, cz), (cx, cy + ry, cz), (cx - rx, cy, cz), (cx, cy - ry, cz)]
        for k in range(4):
            a, b = ring[k], ring[(k + 1) % 4]
            self.face([a, b, top])
            self.face([b, a, bottom])

    def write(self, file_name):
        with open(file_name, "w", newline="\n") as f:
            f.write("# %s, in metres, z up. Made by make_geometry.py.\n" % self.title)
            for x, y, z in self.vertices:
                f.write("v %.4f %.4f %.4f\n" % (x, y, z))
            for name, faces in self.groups:
                f.write("usemtl %s\n" % name)
                for face in faces:
                    f.write("f %s\n" % " ".join(str(i) for i in face))


def chair():
    m = Model("Chair")
    m.material("wood")
    for x, y in [(0.0, 0.0), (0.40, 0.0), (0.0, 0.40), (0.40, 0.40)]:
        m.box(x, y, 0.0, x + 0.04, y + 0.04, 0.43)
    m.box(0.0, 0.40, 0.47, 0.04, 0.44, 0.90)
    m.box(0.40, 0.40, 0.47, 0.44, 0.44, 0.90)
    m.box(0.0, 0.40, 0.78, 0.44, 0.44, 0.90)
    m.material("seat")
    m.box(0.0, 0.0, 0.43, 0.44, 0.44, 0.47)
    return m


def table():
    m = Model("Table")
    m.material("wood")
    for x, y in [(0.04, 0.04), (1.10, 0.04), (0.04, 0.70), (1.10, 0.70)]:
        m.box(x, y, 0.0, x + 0.06, y + 0.06, 0.72)
    m.material("top")
    m.box(0.0, 0.0, 0.72, 1.20, 0.80, 0.75)
    return m


def lamp():
    m = Model("Floor lamp")
    m.material("metal")
    m.frustum(0.20, 0.20, 0.0, 0.16, 0.03, 0.16, 16)
    m.frustum(0.20, 0.20, 0.03, 0.012, 1.35, 0.012, 8)
    m.material("shade")
    m.frustum(0.20, 0.20, 1.30, 0.20, 1.60, 0.12, 16)
    return m


def plant():
    m = Model("Plant in a pot")
    m.material("pot")
    m.frustum(0.20, 0.20, 0.0, 0.13, 0.32, 0.18, 12)
    m.material("leaves")
    m.octahedron(0.20, 0.20, 0.65, 0.22, 0.22, 0.38)
    m.octahedron(0.12, 0.24, 0.80, 0.12, 0.12, 0.22)
    m.octahedron(0.28, 0.14, 0.75, 0.12, 0.12, 0.20)
    return m


def boxspring():
    m = Model("Box-spring bed")
    m.material("MAT_FEET")
    for x, y in [(0.05, 0.05), (1.55, 0.05), (0.05, 1.95), (1.55, 1.95)]:
        m.box(x, y, 0.0, x + 0.06, y + 0.06, 0.10)
    m.material("MAT_BOTTOM")
    m.box(0.0, 0.0, 0.10, 1.66, 2.06, 0.40)
    m.material("MAT_MATTRESS")
    m.box(0.02, 0.02, 0.40, 1.64, 2.00, 0.62)
    m.material("MAT_COVERS")
    m.box(0.0, 0.0, 0.62, 1.66, 1.45, 0.66)
    m.material("MAT_PILLOWS")
    m.box(0.10, 1.60, 0.62, 0.78, 1.95, 0.72)
    m.box(0.88, 1.60, 0.62, 1.56, 1.95, 0.72)
    m.material("MAT_HEADBOARD")
    m.box(0.0, 2.00, 0.10, 1.66, 2.08, 1.20)
    m.material("MAT_FOOTBOARD")
    m.box(0.0, -0.04, 0.10, 1.66, 0.0, 0.50)
    return m


def lamp5():
    m = Model("Standard lamp")
    m.material("main_color")
    m.frustum(0.22, 0.22, 0.0, 0.18, 0.025, 0.18, 20)
    m.frustum(0.22, 0.22, 0.025, 0.015, 1.45, 0.015, 8)
    m.material("accents")
    m.frustum(0.22, 0.22, 1.45, 0.03, 1.50, 0.03, 8)
    m.material("lamp_inside_hood")
    m.frustum(0.22, 0.22, 1.48, 0.21, 1.74, 0.13, 20, caps=False)
    m.material("lightbulb")
    m.octahedron(0.22, 0.22, 1.56, 0.04, 0.04, 0.06)
    return m


def houseplant1():
    m = Model("House plant")
    m.material("pot")
    m.frustum(0.18, 0.18, 0.0, 0.12, 0.28, 0.16, 12)
    m.material("dirt")
    m.frustum(0.18, 0.18, 0.26, 0.15, 0.27, 0.15, 12)
    m.material("leaves")
    m.octahedron(0.18, 0.18, 0.55, 0.20, 0.20, 0.30)
    return m


def houseplant5():
    m = Model("Large house plant")
    m.material("pot")
    m.frustum(0.25, 0.25, 0.0, 0.18, 0.45, 0.23, 16)
    m.material("dirt")
    m.frustum(0.25, 0.25, 0.43, 0.22, 0.44, 0.22, 16)
    spots = [(0.25, 0.25, 1.05), (0.12, 0.30, 0.85), (0.38, 0.20, 0.90),
             (0.20, 0.12, 1.25), (0.32, 0.36, 1.20), (0.25, 0.25, 1.50)]
    for k, (x, y, z) in enumerate(spots, start=1):
        m.material("leaves_%d" % k)
        m.octahedron(x, y, z, 0.15, 0.15, 0.28)
    return m


if __name__ == "__main__":
    chair().write("chair.obj")
    table().write("table.obj")
    lamp().write("lamp.obj")
    plant().write("plant.obj")
    boxspring().write("boxspring.obj")
    lamp5().write("lamp5.obj")
    houseplant1().write("houseplant1.obj")
    houseplant5().write("houseplant5.obj")
