// The fixture room of the ray tracer and POV-Ray export tests and of the
// benchmark: a floor and two walls seen from outside, front right and above,
// with a wardrobe (doors and handles as child objects), a glass cabinet, a
// table on round legs, a mirror, a turned L-shaped shelf, a cone lamp and a
// finely meshed ball; two lights. About 9 000 triangles.
#pragma once

#include "fixture_scene.h"

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <memory>

namespace primitives {
class box;
class quad;
} // namespace primitives

namespace views {
class raytracer;
class rt_image;
} // namespace views

namespace zeltest {

// A box of the size (x from 0 to w, y to h, z to d) with the fill colour.
std::unique_ptr<primitives::box> make_box(double w, double h, double d, const graphics::color& c);
// A quad in the plane z = 0 from (x0, y0) to (x1, y1), facing +z.
std::unique_ptr<primitives::quad> make_quad(double x0, double y0, double x1, double y1, const graphics::color& c);

struct fixture_room
{
    // The view at width × height pixels (the projector's aspect ratio).
    explicit fixture_room(int width = 640, int height = 480);

    // Gives the tracer this scene and view and the image as its target.
    void bind(views::raytracer& tracer, views::rt_image& image) const;

    fixture_space space;
    camera cam;
    perspective_projector proj;
};

} // namespace zeltest
