// The canonical fixture of the renderer tests: a front view (orthographic,
// 200 x 150 pixels, one world unit per pixel) of a red box in front of a blue
// one, a ghosted box on a disabled layer, a box in error state, a translucent
// pane, a floor primitive of the space, a symbol drawn on top, two remarks
// (one of another view direction) and two lights. World point (x, y) lies at
// pixel column x + 100 and row 75 - y from the top.
#pragma once

#include "fixture_scene.h"

#include "graphics/camera.h"
#include "graphics/projector.h"

#include <memory>

namespace primitives {
class box;
class quad;
} // namespace primitives

namespace zeltest {

// A box of the size (x from 0 to w, y to h, z to d) with the fill colour.
std::unique_ptr<primitives::box> make_box(double w, double h, double d, const graphics::color& c);
// A quad in the plane z = 0, corners counter-clockwise seen from +z.
std::unique_ptr<primitives::quad> make_quad(double x0, double y0, double x1, double y1, const graphics::color& c);

struct fixture_design
{
    fixture_design();

    fixture_space space;
    camera cam;
    orthographic_projector proj;

    primitives::basic_object* red = nullptr;
    primitives::basic_object* blue = nullptr;
    primitives::basic_object* ghost = nullptr;
    primitives::basic_object* error_box = nullptr;
    primitives::basic_object* pane = nullptr;
    primitives::basic_object* floor = nullptr;
    primitives::basic_object* symbol = nullptr;
    primitives::basic_object* remark = nullptr;
};

// Pixel (column, row from the top) of the fixture's world point (x, y).
struct fixture_pixel
{
    int column;
    int row;
};
fixture_pixel pixel_of(double x, double y);

constexpr int fixture_width = 200;
constexpr int fixture_height = 150;

} // namespace zeltest
