// Building the fixture room.
#include "fixture_room.h"

#include "Main/views/raytracer.h"

#include "graphics/primitives/all.h"

#include <cmath>
#include <numbers>

namespace zeltest {

namespace {

using V3 = vector3<double>;

std::unique_ptr<primitives::cylinder> make_cylinder(double h, double r, unsigned divisions, const graphics::color& c)
{
    auto p = std::make_unique<primitives::cylinder>(h, r, divisions);
    p->set_brush(graphics::brush(c));
    return p;
}

// A ball of radius r centred at (0, r, 0) from rings × segments quads.
std::unique_ptr<primitives::mesh> make_ball(double r, unsigned rings, unsigned segments, const graphics::color& c)
{
    auto m = std::make_unique<primitives::mesh>();
    // The count includes both poles, which gives rings + 1 circles: 24 rings of 32 segments make
    // 25 × 32 = 800 vertices and 768 quads. All vertices of a pole's circle lie at one point, so
    // the quads there narrow to triangles.
    for (unsigned i = 0; i <= rings; ++i) {
        // Multiplying by pi first keeps the sum in floating point; i / rings alone would be an
        // integer division. An angle of 0 is the top, at y = 2r, and pi the bottom, at y = 0.
        const double theta = std::numbers::pi * i / rings;
        for (unsigned j = 0; j < segments; ++j) {
            const double phi = 2.0 * std::numbers::pi * j / segments;
            m->add_vertex(V3(r * std::sin(theta) * std::cos(phi), r + r * std::cos(theta),
                             r * std::sin(theta) * std::sin(phi)));
        }
    }
    for (unsigned i = 0; i < rings; ++i) {
        for (unsigned j = 0; j < segments; ++j) {
            const unsigned a = i * segments + j;
            // The remainder closes the ball: after the last segment, 31 of 32, comes column 0 of
            // the same circle.
            const unsigned b = i * segments + (j + 1) % segments;
            // Along the circle, then down to the next one: this order runs counter-clockwise seen
            // from outside.
            m->add_quad(a, b, b + segments, a + segments);
        }
    }
    m->set_brush(graphics::brush(c));
    return m;
}

} // namespace

std::unique_ptr<primitives::box> make_box(double w, double h, double d, const graphics::color& c)
{
    auto b = std::make_unique<primitives::box>(w, h, d);
    b->set_brush(graphics::brush(c));
    return b;
}

// The corners run counter-clockwise seen from +z as long as x0 < x1 and y0 < y1; swapping just one
// pair turns the quad to face -z.
std::unique_ptr<primitives::quad> make_quad(double x0, double y0, double x1, double y1, const graphics::color& c)
{
    auto q = std::make_unique<primitives::quad>();
    (*q)[0] = V3(x0, y0, 0);
    (*q)[1] = V3(x1, y0, 0);
    (*q)[2] = V3(x1, y1, 0);
    (*q)[3] = V3(x0, y1, 0);
    q->set_brush(graphics::brush(c));
    return q;
}

// The camera's second vector is a direction: added to the position it gives (18000, 8000, 12000),
// a point inside the room. The sizes are converted to double before dividing, as 640 / 480 in
// integers would be 1.
fixture_room::fixture_room(int width, int height)
    : cam(V3(52000, 30000, 60000), V3(-34000, -22000, -48000)),
      proj(60.0, double(width) / double(height), 100.0, 200000.0)
{
    proj.set_viewport(0, 0, width, height);

    space.ambient = {0.2f, 0.2f, 0.2f};
    views::scene_light key;
    key.position = V3(30000, 24000, 25000);
    key.ambient = {0.05f, 0.05f, 0.05f};
    key.diffuse = {0.9f, 0.85f, 0.8f};
    key.specular = {0.4f, 0.4f, 0.4f};
    key.linear_attenuation = 0.1f;
    key.quadratic_attenuation = 0.02f;
    space.lights.push_back(key);
    // A copy, so the second light keeps the key light's ambient part and attenuation; changing
    // those above changes both lights.
    views::scene_light fill = key;
    fill.position = V3(5000, 20000, 28000);
    fill.diffuse = {0.4f, 0.45f, 0.5f};
    fill.specular = {0.1f, 0.1f, 0.1f};
    space.lights.push_back(fill);

    // The floor belongs to the space itself and is not a wall. It is 200 thick and set 200 down,
    // so its top lies at y = 0, where the furniture stands.
    auto& floor = space.add_primitive(make_box(40000, 200, 30000, graphics::color(150, 120, 90)));
    floor.set_position(V3(0, -200, 0));

    fixture_object& back = space.add_wall("back wall");
    // Set back by its own thickness, so its inner face lies at z = 0; the left wall does the same
    // at x = 0.
    back.add(make_box(40000, 26000, 200, graphics::color(200, 190, 150))).set_position(V3(0, 0, -200));
    fixture_object& left = space.add_wall("left wall");
    left.add(make_box(200, 26000, 30000, graphics::color(170, 190, 200))).set_position(V3(-200, 0, 0));

    // Wardrobe with two doors and their handles as children.
    fixture_object& wardrobe = space.add_object("wardrobe");
    wardrobe.place(V3(1000, 0, 100));
    wardrobe.add(make_box(12000, 22000, 6000, graphics::color(120, 70, 40)));
    for (int i = 0; i < 2; ++i) {
        auto door = std::make_unique<fixture_object>(i == 0 ? "left door" : "right door");
        // Positions are relative to the wardrobe: the doors hang on its front at z = 6000 and
        // start at x = 0 and 6000. Being 5950 wide, they leave a gap of 50 between them.
        door->place(V3(i * 6000, 200, 6000));
        door->add(make_box(5950, 21600, 200, graphics::color(140, 90, 50)));
        auto handle = std::make_unique<fixture_object>("handle");
        // Relative to the door, on its front face and near the edge where the doors meet. The left
        // handle ends up at x = 1000 + 0 + 5400 = 6400 and z = 100 + 6000 + 200 = 6300 in the
        // room.
        handle->place(V3(i == 0 ? 5400 : 400, 9000, 200));
        handle->add(make_cylinder(3000, 120, 16, graphics::color(60, 60, 70, 255, 0.3, 40.0f)));
        // Moving empties the pointer, so the handle must have its place and cylinder by now, and
        // the door its handle before it goes to the wardrobe.
        door->add_child(std::move(handle));
        wardrobe.add_child(std::move(door));
    }

    // Glass cabinet: a carcass with a glass front.
    fixture_object& cabinet = space.add_object("glass cabinet");
    cabinet.place(V3(15000, 0, 100));
    cabinet.add(make_box(8000, 200, 4000, graphics::color(90, 60, 110)));
    cabinet.add(make_box(8000, 200, 4000, graphics::color(90, 60, 110))).set_position(V3(0, 9800, 0));
    cabinet.add(make_box(200, 9600, 4000, graphics::color(90, 60, 110))).set_position(V3(0, 200, 0));
    // 8000 wide less the side's 200 gives 7800; back and shelf are 7600 wide to fit between the
    // two sides.
    cabinet.add(make_box(200, 9600, 4000, graphics::color(90, 60, 110))).set_position(V3(7800, 200, 0));
    cabinet.add(make_box(7600, 9600, 200, graphics::color(90, 60, 110))).set_position(V3(200, 200, 0));
    cabinet.add(make_box(7600, 100, 3600, graphics::color(110, 80, 130))).set_position(V3(200, 5000, 200));
    auto& glass = cabinet.add(make_quad(0, 0, 8000, 9600, graphics::color(150, 200, 230, 90)));
    glass.set_position(V3(0, 200, 4000));
    // The ball's origin is its lowest point, so 5100, the shelf at 5000 plus its thickness of 100,
    // stands it on the shelf.
    cabinet.add(make_ball(1500, 24, 32, graphics::color(200, 40, 40, 255, 0.0, 20.0f))).set_position(V3(4000, 5100, 2000));

    // Table on round legs.
    fixture_object& table = space.add_object("table");
    table.place(V3(22000, 0, 14000));
    table.add(make_box(10000, 400, 7000, graphics::color(60, 120, 70))).set_position(V3(0, 7200, 0));
    for (int i = 0; i < 4; ++i) {
        auto& leg = table.add(make_cylinder(7200, 300, 32, graphics::color(40, 40, 40)));
        // The remainder picks x and the quotient z, so i = 0 to 3 gives (600, 600), (9400, 600),
        // (600, 6400) and (9400, 6400).
        leg.set_position(V3(i % 2 ? 9400 : 600, 0, i / 2 ? 6400 : 600));
    }
    table.add(make_ball(1200, 16, 24, graphics::color(230, 200, 60))).set_position(V3(5000, 7600, 3500));

    // Mirror on the left wall.
    fixture_object& mirror = space.add_object("mirror");
    // Turned by 90 degrees the quad is parallel to the left wall; x = 10 keeps it just in front of
    // the wall's face at x = 0, so the two surfaces do not coincide.
    mirror.place(V3(10, 3000, 20000), 90.0);
    mirror.add(make_quad(0, 0, 8000, 14000, graphics::color(70, 80, 90, 255, 0.6, 60.0f)));

    // Turned L-shaped shelf.
    fixture_object& shelf = space.add_object("corner shelf");
    shelf.place(V3(4000, 0, 18000), 30.0);
    auto outline = std::make_unique<primitives::extruded_polygon>();
    // The six points go round the L in the plane y = 0, with the inner corner at (1500, 1500); the
    // extrusion then raises it by 3000.
    for (const V3& p : {V3(0, 0, 0), V3(6000, 0, 0), V3(6000, 0, 1500), V3(1500, 0, 1500), V3(1500, 0, 5000),
                        V3(0, 0, 5000)})
        outline->add_point(p);
    outline->set_extrusion(V3(0, 3000, 0));
    outline->set_brush(graphics::brush(graphics::color(70, 90, 160)));
    shelf.add(std::move(outline));

    // Cone lamp on the floor.
    fixture_object& lamp = space.add_object("lamp");
    lamp.place(V3(34000, 0, 6000));
    lamp.add(make_cylinder(14000, 150, 16, graphics::color(50, 50, 50)));
    auto shade = std::make_unique<primitives::cone>(3000, 2000);
    shade->set_brush(graphics::brush(graphics::color(230, 140, 60)));
    lamp.add(std::move(shade)).set_position(V3(0, 13000, 0));
}

// The tracer is given the addresses of the space and the image, so both must stay alive and in
// place while it works with them.
void fixture_room::bind(views::raytracer& tracer, views::rt_image& image) const
{
    tracer.set_scene(&space);
    tracer.set_camera(cam);
    tracer.set_projector(proj);
    tracer.set_image(&image);
}

} // namespace zeltest
