// Projection between world points and window coordinates (x right, y down from
// the viewport's top-left corner, depth −1 at the near plane and +1 at the far
// plane) through a camera and a projector.
#pragma once

#include "graphics/camera.h"
#include "graphics/matrix.h"
#include "graphics/projector.h"
#include "graphics/vector3.h"

// Viewport · projection · view.
matrix<double, 4> calc_transformation_matrix(const camera& cam, const projector& proj);
vector3<double> project(const vector3<double>& v, const camera& cam, const projector& proj);
// Throws EMatrix when the whole chain is singular.
vector3<double> unproject(const vector3<double>& v, const camera& cam, const projector& proj);
// The far-plane point under the pixel (x, y).
vector3<double> unproject(int x, int y, const camera& cam, const projector& proj);
vector3<double> worldspace2camera(const vector3<double>& v, const camera& cam);
vector3<double> camera2worldspace(const vector3<double>& v, const camera& cam);
vector3<double> camera2screen(const vector3<double>& v, const projector& proj);
vector3<double> screen2camera(const vector3<double>& v, const projector& proj);
// The camera moved by m; its scene rotation is 0.
camera transform(const camera& cam, const matrix<double, 4>& m);
bool equal_cam_dirs(const vector3<double>& a, const vector3<double>& b);
