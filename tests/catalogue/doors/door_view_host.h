// A host for the door drag's tests and benchmark: it answers with a view
// looking straight down on the design (an orthographic view of the given
// width and height, 800 x 600 pixels) and with the test's design.
#pragma once

#include "catalogue/probe/fake_host.h"
#include "graphics/camera.h"
#include "graphics/projector.h"

namespace door_view_host {

class view_host : public qrvprobe::fake_host
{
public:
    explicit view_host(double width = 40000, double height = 30000) : view_projector{width, height, 1, 80000}
    {
        view_camera.set_updir(vector3<double>(0, 0, -1));
        view_projector.set_viewport(0, 0, 800, 600);
    }
    camera* get_view_camera() override { return &view_camera; }
    projector* get_view_projector() override { return &view_projector; }
    camera view_camera{vector3<double>(0, 40000, 0), vector3<double>(0, -1, 0)};
    orthographic_projector view_projector;
};

} // namespace door_view_host
