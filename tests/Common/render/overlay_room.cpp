// The main-view tests' fixture room.
#include "overlay_room.h"

#include "graphics/primitives/box.h"
#include "graphics/primitives/extruded_polygon.h"
#include "graphics/projection.h"

namespace zeltest {

fixture_icon::~fixture_icon() = default;

// The colour functions return a reference to a function-local static, built on the first call, so
// it stays valid for the rest of the run and no other file's static initialization can meet it
// unbuilt.
const graphics::color& wall_color()
{
    static const graphics::color c(232, 228, 220);
    return c;
}

const graphics::color& floor_color()
{
    static const graphics::color c(196, 178, 150);
    return c;
}

const graphics::color& cabinet_color()
{
    static const graphics::color c(150, 100, 60);
    return c;
}

const graphics::color& view_background()
{
    static const graphics::color c(99, 107, 140);
    return c;
}

namespace {

std::unique_ptr<primitives::box> box_of(double w, double h, double d, const graphics::color& c)
{
    auto b = std::make_unique<primitives::box>(w, h, d);
    b->set_brush(graphics::brush(c));
    return b;
}

// A wall from its start point along its local x; thickness on its local -z side.
fixture_object& add_wall(fixture_space& space, const vector3<int>& start, double rotation, int length,
                         unsigned category)
{
    fixture_object& wall = space.add_wall();
    wall.place(start, rotation);
    wall.wall = scene_wall_dimensions{length, overlay_room::room_height, 0, overlay_room::room_height};
    auto& body = wall.add(box_of(length, overlay_room::room_height, 1000, wall_color()), category);
    // A box reaches from its position towards +x, +y and +z, so moving it back by its thickness of
    // 1000 puts the inner face on the wall's start line at local z 0.
    body.set_position(vector3<double>(0.0, 0.0, -1000.0));
    return wall;
}

} // namespace

overlay_room::overlay_room(unsigned icon_texture)
{
    // Walls clockwise seen from above, the room on their local +z side. The
    // front wall shows only in the plan, so that the front view looks into the room.
    back_wall = &add_wall(space, {0, 0, 0}, 0.0, room_width, 2);
    // Each wall starts where the one before ends: at -90 degrees local x runs along world +z, so
    // this one goes from (40000, 0) to (40000, 30000) in x and z.
    right_wall = &add_wall(space, {room_width, 0, 0}, -90.0, room_depth, 2);
    front_wall = &add_wall(space, {room_width, 0, room_depth}, 180.0, room_width, 16);
    left_wall = &add_wall(space, {0, 0, room_depth}, 90.0, room_depth, 2);
    // add_wall gave every wall a slope depth of 0. These two values feed the measures while the
    // polygon below is only drawn, so both have to describe the same slope.
    left_wall->wall->slope_depth = slope_depth;
    left_wall->wall->slope_startheight = slope_start;
    auto slope = std::make_unique<primitives::extruded_polygon>();
    // The cross-section is a triangle in the wall's local y and z, extruded along the wall's whole
    // length. Local +z is world +x here, so the slope meets the ceiling at x 6000.
    slope->add_point(vector3<double>(0.0, slope_start, 0.0));
    slope->add_point(vector3<double>(0.0, room_height, slope_depth));
    slope->add_point(vector3<double>(0.0, room_height, 0.0));
    slope->set_extrusion(vector3<double>(room_depth, 0.0, 0.0));
    slope->set_brush(graphics::brush(graphics::color(210, 205, 196)));
    left_wall->add(std::move(slope), 2);

    auto& floor = space.add_primitive(box_of(room_width, 10, room_depth, floor_color()));
    // Lowered by its thickness of 10, the slab has its top at y 0, where the walls and furniture
    // stand.
    floor.set_position(vector3<double>(0.0, -10.0, 0.0));
    space.floor = {{0.0, 0.0}, {double(room_width), 0.0}, {double(room_width), double(room_depth)},
                   {0.0, double(room_depth)}};
    space.room_height = room_height;

    cabinet = &space.add_object();
    // Covers x 14000 to 26000 and z 1000 to 7000; the ruler tests expect these very ends.
    cabinet->place({14000, 0, 1000});
    cabinet->size = vector3<int>(12000, 8000, 6000);
    cabinet->add(box_of(12000, 8000, 6000, cabinet_color()));
    auto child = std::make_unique<fixture_object>();
    // Relative to the cabinet: the drawer begins at world x 14000 + 500 = 14500 and ends at 25500.
    child->place({500, 4000, 200});
    child->size = vector3<int>(11000, 2500, 5600);
    child->add(box_of(11000, 2500, 5600, graphics::color(190, 140, 90)));
    // The cabinet takes ownership and child is empty afterwards, so the pointer comes from the
    // returned reference.
    drawer = &cabinet->add_child(std::move(child));

    cupboard = &space.add_object();
    // Turned by 90 degrees, its width of 6000 runs from z 26000 down to 20000 and its depth from x
    // 1000 to 6000.
    cupboard->place({1000, 0, 26000}, 90.0);
    cupboard->size = vector3<int>(6000, 20000, 5000);
    cupboard->add(box_of(6000, 20000, 5000, graphics::color(120, 130, 110)));

    space.measured = cabinet;
    space.guides[1] = {32000};
    space.guides[2] = {9000};
    space.guides[3] = {12000, 22000};
    // Names a guide by its list and position, here the second entry of guides[3].
    space.selected_guide = std::make_pair(3, 22000);

    // 480 x 125 = 60000 by 440 x 125 = 55000 units, which leaves a margin around the room for
    // measures and rulers.
    const double plan_w = width * units_per_pixel;
    const double plan_h = height * units_per_pixel;
    space.top_camera = camera(vector3<double>(20000.0, 60000.0, 17000.0), vector3<double>(0.0, -1.0, 0.0),
                              vector3<double>(0.0, 0.0, -1.0));
    plan_projector.set_ortho_params(plan_w, plan_h, 1.0, 100000.0);
    plan_projector.set_viewport(0.0, 0.0, width, height);
    space.front_camera = camera(vector3<double>(20000.0, 13500.0, 34000.0), vector3<double>(0.0, 0.0, -1.0),
                                vector3<double>(0.0, 1.0, 0.0));
    front_projector.set_ortho_params(plan_w, plan_h, 1.0, 100000.0);
    front_projector.set_viewport(0.0, 0.0, width, height);

    icons[0] = std::make_unique<fixture_icon>(32, 32, std::array<float, 4>{1.0f, 0.8f, 0.2f, 1.0f}, icon_texture);
    icons[1] = std::make_unique<fixture_icon>(24, 24, std::array<float, 4>{0.2f, 0.8f, 0.2f, 1.0f}, icon_texture);
    icons[2] = std::make_unique<fixture_icon>(32, 32, std::array<float, 4>{0.9f, 0.2f, 0.2f, 1.0f}, icon_texture);
    // The assistants hold plain pointers to icons owned by the room, so the icons are made first.
    // Only icons[0] and icons[2] reach the icon row; the null entry checks that a missing icon
    // takes no room.
    space.assistants = {scene_assistant{true, false, {icons[0].get()}},
                        scene_assistant{true, true, {icons[1].get()}},
                        scene_assistant{false, false, {icons[1].get()}},
                        scene_assistant{true, false, {nullptr, icons[2].get()}}};
}

vector3<double> overlay_room::plan_pixel(const vector3<double>& world) const
{
    // For example, the corner at the origin lies at x (0 - 20000 + 30000) / 125 = 80.
    return project(world, space.top_camera, plan_projector);
}

vector3<double> overlay_room::front_pixel(const vector3<double>& world) const
{
    return project(world, space.front_camera, front_projector);
}

} // namespace zeltest
