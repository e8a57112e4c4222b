// The renderer tests' fixture design.
#include "fixture_design.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/quad.h"

#include <cmath>

namespace zeltest {

// Builds the scene the renderer tests draw: the factories make filled shapes, object_at places an
// object before shapes are hung on it, and the fixture_design constructor arranges them before a
// camera looking along -z. The space owns the shapes, and the design's pointers only refer to
// them. pixel_of repeats the view's mapping, so it must change together with camera, projection or
// viewport.
std::unique_ptr<primitives::box> make_box(double w, double h, double d, const graphics::color& c)
{
    auto b = std::make_unique<primitives::box>(w, h, d);
    b->set_brush(graphics::brush(c));
    return b;
}

std::unique_ptr<primitives::quad> make_quad(double x0, double y0, double x1, double y1, const graphics::color& c)
{
    auto q = std::make_unique<primitives::quad>();
    (*q)[0] = vector3<double>(x0, y0, 0.0);
    (*q)[1] = vector3<double>(x1, y0, 0.0);
    (*q)[2] = vector3<double>(x1, y1, 0.0);
    (*q)[3] = vector3<double>(x0, y1, 0.0);
    q->set_brush(graphics::brush(c));
    return q;
}

namespace {

fixture_object& object_at(fixture_space& space, double x, double y, double z)
{
    fixture_object& o = space.add_object();
    o.orientation().set_position(vector3<double>(x, y, z));
    return o;
}

} // namespace

fixture_pixel pixel_of(double x, double y)
{
    // The centre of the red box's front, (-40, 0), gives column 60 and row 75. floor keeps points
    // left of the view outside it: x = -100.5 gives -1, where a plain cast would give 0.
    return {static_cast<int>(std::floor(x + 100.0)), static_cast<int>(std::floor(75.0 - y))};
}

fixture_design::fixture_design()
    : cam(vector3<double>(0.0, 0.0, 1000.0), vector3<double>(0.0, 0.0, -1.0), vector3<double>(0.0, 1.0, 0.0))
{
    // Frustum and viewport share one size, which makes a world unit one pixel.
    proj.set_ortho_params(fixture_width, fixture_height, 1.0, 5000.0);
    proj.set_viewport(0.0, 0.0, fixture_width, fixture_height);

    // Red covers x -60 to -20 and y -20 to 20, blue x -40 to 0 and y 0 to 40. They overlap in x
    // -40 to -20, y 0 to 20, where red is nearer.
    red = &object_at(space, -60, -20, 0).add(make_box(40, 40, 40, graphics::color(255, 0, 0)));
    blue = &object_at(space, -40, 0, -100).add(make_box(40, 40, 40, graphics::color(0, 0, 255)));

    fixture_object& ghosted = object_at(space, 20, -60, 0);
    ghosted.layer = 3;
    // Must name the same layer as the object above, or the box would not count as being on a
    // disabled one.
    space.disabled_layers.insert(3);
    ghost = &ghosted.add(make_box(40, 40, 40, graphics::color(0, 255, 0)));

    fixture_object& broken = object_at(space, 20, 10, 0);
    broken.error_state = 1;
    error_box = &broken.add(make_box(40, 40, 40, graphics::color(255, 255, 0)));

    // Spans x -10 to 10 in front of blue, which ends at x = 0: the left half blends over blue, the
    // right half does not.
    pane = &object_at(space, 0, 0, -50).add(make_quad(-10, 10, 10, 30, graphics::color(255, 255, 255, 128)));

    floor = &space.add_primitive(make_quad(60, -70, 95, -40, graphics::color(128, 128, 128)));
    floor->set_position(vector3<double>(0.0, 0.0, -200.0));

    // Lies within the error box's outline but far behind it, so it shows there only when drawn on
    // top.
    symbol = &space.add_symbol(make_box(8, 8, 10, graphics::color(255, 0, 255)));
    symbol->set_position(vector3<double>(50.0, 40.0, -500.0));

    remark = &space.add_remark(make_quad(-95, 50, -80, 65, graphics::color(0, 255, 255)),
                               vector3<double>(0.0, 0.0, -1.0));
    space.add_remark(make_quad(-75, 50, -65, 65, graphics::color(255, 128, 0)), vector3<double>(1.0, 0.0, 0.0));

    scene_light light;
    light.position = vector3<int>(0, 0, 2000);
    light.ambient[0] = light.ambient[1] = light.ambient[2] = 0.0f;
    light.diffuse[0] = light.diffuse[1] = light.diffuse[2] = 0.3f;
    light.specular[0] = light.specular[1] = light.specular[2] = 0.0f;
    space.lights = {light, light};
}

} // namespace zeltest
