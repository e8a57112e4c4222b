#!/usr/bin/env python3
"""Writes the catalogue's own 3D models: the grips of the fronts, the side of the
Kalder shoe rack and the wall spot, as Wavefront OBJ files, one material group
per part. The shapes are built in tenths of a millimetre with x along the
width, y up the front and z away from the mounting face; the files hold them
as the host's OBJ import reads them: metres, y up, the mounting face toward
+y (file (x, y, z) = (x, -z, y) / 10000). The file names are those the plug-in's
model table names, spaces and case as written. Run from any folder; standard
library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(sys.argv[0]))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'app', 'geometry'))
from make_geometry import Model  # noqa: E402


def write(model, name):
    with open(os.path.join(HERE, name), 'w', newline='\n') as f:
        f.write('# %s, in metres, y up. Stand-in made by make_models.py.\n' % model.title)
        for x, y, z in model.vertices:
            f.write('v %.5f %.5f %.5f\n' % (x / 10000.0, -z / 10000.0, y / 10000.0))
        for material, faces in model.groups:
            f.write('usemtl %s\n' % material)
            for face in faces:
                f.write('f %s\n' % ' '.join(str(i) for i in face))


# The grips fill the box from (0, 0, 0) to their width, height and depth at
# orientation 0, as the grip models size and centre them.

def knob(title, width, depth):
    """A knob on a stem, centred in its width x width square."""
    m = Model(title)
    m.material('metal')
    c = width / 2.0
    m.frustum(c, c, 0, c * 0.4, depth * 0.6, c * 0.3, 16)
    m.frustum(c, c, depth * 0.6, c, depth, c * 0.8, 16)
    return m


def bar_handle(title, length, height, depth, material='metal'):
    """A bar along x on two feet at its ends, as high as the grip."""
    m = Model(title)
    m.material(material)
    foot = min(120.0, length / 6.0)
    bar = min(80.0, depth / 3.0)
    for x in (0.0, length - foot):
        m.box(x, 0, 0, x + foot, height, depth - bar)
    m.box(0, 0, depth - bar, length, height, depth)
    return m


def tap():
    """A round foot and a lever along x, 450 x 180 x 400."""
    m = Model('Hollin tap grip')
    m.material('metal')
    m.frustum(90, 90, 0, 90, 250, 70, 12)
    m.box(0, 50, 250, 450, 130, 400)
    return m


def fendro():
    """A plate and a lip, 400 x 400 x 300."""
    m = Model('Fendro grip')
    m.material('metal')
    m.box(0, 0, 0, 400, 400, 60)
    m.box(0, 280, 60, 400, 400, 300)
    return m


def shoerack_side():
    m = Model('Kalder shoe rack side')
    m.material('metal')
    depth, height, t = 3200, 1800, 40
    m.box(0, 0, 0, t, t * 3, depth)
    m.box(0, height - t * 3, 0, t, height, depth)
    for z in (0, depth - t * 3):
        m.box(0, 0, z, t, height, z + t * 3)
    return m


def wall_spot():
    m = Model('Wall spot')
    m.material('housing')
    m.frustum(0, 0, 0, 300, 80, 300, 20)
    m.box(-60, -60, 80, 60, 60, 700)
    m.material('lamp')
    m.frustum(0, 0, 700, 250, 1300, 350, 20)
    return m


MODELS = {
    'kalder_shoerack.obj': shoerack_side,
    'kraangreep_model.obj': tap,
    'hollin_knop_model.obj': lambda: knob('Hollin knob', 300, 260),
    'grip_Fendro.obj': fendro,
    'hollin_handle_model.obj': lambda: bar_handle('Hollin handle', 1630, 200, 260),
    'greep 3157.obj': lambda: bar_handle('Grip 3157', 1750, 180, 210),
    'greep 3158.obj': lambda: bar_handle('Grip 3158', 1450, 100, 350),
    'greep 3159.obj': lambda: bar_handle('Grip 3159', 1500, 100, 350),
    'Munsel grip 250.obj': lambda: bar_handle('Munsel handle 250', 2500, 80, 350),
    'Munsel grip 500.obj': lambda: bar_handle('Munsel handle 500', 5000, 80, 350),
    'Munsel grip 1150.obj': lambda: bar_handle('Munsel handle 1150', 11500, 80, 350),
    'd grip wood.obj': lambda: bar_handle('Wooden D grip', 2080, 160, 350, 'wood'),
    'wall_spot.obj': wall_spot,
}


if __name__ == '__main__':
    for name, make in sorted(MODELS.items()):
        write(make(), name)
    print('%d models' % len(MODELS))
