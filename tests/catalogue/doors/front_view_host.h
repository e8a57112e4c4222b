// A host showing its design in a front view: an orthographic camera looking
// along -z at the middle of a 40000 wide room, 800 x 600 pixels covering the
// width and height `show` gives; a design of its own. For the tests that
// start the plug-in on it and work on door systems through the view.
#pragma once

#include "../fake_host.h"
#include "graphics/camera.h"
#include "graphics/projection.h"
#include "graphics/projector.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"

#include <cmath>

namespace qrvtest {

class front_view_host : public fake_host
{
public:
    void show(double width, double height)
    {
        view_projector = orthographic_projector(width, height, 1, 400000);
        view_projector.set_viewport(0, 0, 800, 600);
    }
    camera* get_view_camera() override { return &view_camera; }
    projector* get_view_projector() override { return &view_projector; }
    zel::object_space* get_object_space() override { return &space; }

    // The view point (pixels) where the view shows the object's local point.
    void pixel_of(const zel::object& o, const vector3<double>& local, int& x, int& y)
    {
        const vector3<double> seen = project(o.local_to_world(local), view_camera, view_projector);
        x = static_cast<int>(std::lround(seen.x));
        y = static_cast<int>(std::lround(seen.y));
    }

    camera view_camera{vector3<double>(20000, 12500, 200000), vector3<double>(0, 0, -1), vector3<double>(0, 1, 0)};
    orthographic_projector view_projector;
    zel::object_space space{nullptr};
};

} // namespace qrvtest
