#!/usr/bin/env python3
"""Writes the catalogue's own 3D models: the grips of the fronts, the side of the
Kalder shoe rack and the wall spot, as Wavefront OBJ files in tenths of a
millimetre, z away from the mounting face, one material group per part. The
file names are those the plug-in's model table names, spaces and case as
written. Run from any folder; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(sys.argv[0]))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'app', 'geometry'))
from make_geometry import Model  # noqa: E402


def write(model, name):
    with open(os.path.join(HERE, name), 'w', newline='\n') as f:
        f.write('# %s, in 0.1 mm, z away from the mounting face. Made by make_models.py.\n' % model.title)
        for x, y, z in model.vertices:
            f.write('v %.1f %.1f %.1f\n' % (x, y, z))
        for material, faces in model.groups:
            f.write('usemtl %s\n' % material)
            for face in faces:
                f.write('f %s\n' % ' '.join(str(i) for i in face))


def knob(title, radius, height):
    m = Model(title)
    m.material('metal')
    m.frustum(0, 0, 0, radius * 0.5, height * 0.6, radius * 0.4, 16)
    m.frustum(0, 0, height * 0.6, radius, height, radius * 0.8, 16)
    return m


def bar_handle(title, length, standoff=300, bar=60):
    """A bar on two feet, its length along x and centred on the origin."""
    m = Model(title)
    m.material('metal')
    half = length / 2.0
    for x in (-half, half - bar):
        m.box(x, -bar / 2, 0, x + bar, bar / 2, standoff)
    m.box(-half, -bar / 2, standoff, half, bar / 2, standoff + bar)
    return m


def tap():
    m = Model('Hollin tap grip')
    m.material('metal')
    m.frustum(0, 0, 0, 90, 250, 70, 12)
    m.box(-60, -40, 250, 350, 40, 330)
    return m


def fendro():
    m = Model('Fendro grip')
    m.material('metal')
    m.box(-800, -120, 0, 800, 120, 60)
    m.box(-800, 60, 60, 800, 120, 220)
    return m


def d_grip():
    m = bar_handle('Wooden D grip', 1600, 350, 120)
    m.groups[0] = ('wood', m.groups[0][1])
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
    'hollin_knop_model.obj': lambda: knob('Hollin knob', 150, 280),
    'grip_Fendro.obj': fendro,
    'hollin_handle_model.obj': lambda: bar_handle('Hollin handle', 1280),
    'greep 3157.obj': lambda: bar_handle('Grip 3157', 960),
    'greep 3158.obj': lambda: bar_handle('Grip 3158', 1280),
    'greep 3159.obj': lambda: bar_handle('Grip 3159', 1600),
    'Munsel grip 250.obj': lambda: bar_handle('Munsel handle 250', 2500),
    'Munsel grip 500.obj': lambda: bar_handle('Munsel handle 500', 5000),
    'Munsel grip 1150.obj': lambda: bar_handle('Munsel handle 1150', 11500),
    'd grip wood.obj': d_grip,
    'wall_spot.obj': wall_spot,
}


if __name__ == '__main__':
    for name, make in sorted(MODELS.items()):
        write(make(), name)
    print('%d models' % len(MODELS))
