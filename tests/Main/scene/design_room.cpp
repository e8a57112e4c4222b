// The adapter tests' design.
#include "design_room.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/space/obstacle.h"
#include "modelbase/space/wall.h"


#include <cmath>

namespace zeltest {

// Builds one fixed room that the adapter tests render, pick from and export, and gives the pixel
// where a point of it appears. The constructor fills a registry of layers, then the object space
// with walls, obstacle and cabinet, and last sets up the camera and projector whose numbers
// pixel_of repeats. A cabinet publishes a single box, sized and coloured anew at each publish, so
// tests can find it by address and by fill.
test_cabinet::test_cabinet(const std::string& id, const graphics::color& colour)
    : sized_object(nullptr), m_colour(colour)
{
    set_id(id);
}

test_cabinet::test_cabinet(const test_cabinet& other) = default;
test_cabinet::~test_cabinet() = default;

zel::object* test_cabinet::do_clone() const
{
    return new test_cabinet(*this);
}

std::string test_cabinet::class_id() const
{
    return "test_cabinet";
}

bool test_cabinet::is_toplevel_objecttype() const
{
    return true;
}

void test_cabinet::do_publish(unsigned flags)
{
    sized_object::do_publish(flags);
    m_body.set_size(vector3<double>(get_size()));
    m_body.set_brush(graphics::brush(m_colour));
    // Category 2 is what the tests ask for: get_primitives(2) returns this box, get_primitives(16)
    // does not.
    add_primitive(&m_body, 2, flags);
}

namespace {

struct plan_wall
{
    int x1, z1, x2, z2;
    const char* id;
    const char* previous;
    const char* next;
};

// The walls form a closed ring: each starts where the previous one ends, and the ids must name the
// same neighbours.
const plan_wall room_walls[] = {
    {0, 0, 40000, 0, "W1", "W4", "W2"},
    {40000, 0, 40000, 30000, "W2", "W1", "W3"},
    {40000, 30000, 0, 30000, "W3", "W2", "W4"},
    {0, 30000, 0, 0, "W4", "W3", "W1"},
};

} // namespace

design_room::design_room()
{
    layers.register_layer("UI_ROOM_LAYER", nullptr, true, false);
    obstacle_layer = layers.register_layer("TEST_OBSTACLES", nullptr, true, false);

    space = std::make_unique<zel::object_space>(nullptr);
    for (const plan_wall& p : room_walls) {
        auto* w = new zel::wall(to_mm(p.x1), to_mm(p.z1), to_mm(p.x2), to_mm(p.z2), 25000, nullptr);
        w->set_id(p.id);
        w->set_next_wall_id(p.next);
        w->set_prev_wall_id(p.previous);
        space->add_object(w);
    }
    space->set_height(25000);
    space->set_default_lighting();

    auto* box = new zel::box_obstacle(nullptr);
    box->set_position(vector3<int>(5000, 0, 5000));
    box->set_size(vector3<int>(5000, 10000, 5000));
    box->set_layer_index(obstacle_layer);
    space->add_object(box);
    obstacle = box;

    cabinet = new test_cabinet("cabinet", cabinet_colour);
    cabinet->set_position(vector3<int>(25000, 0, 15000));
    cabinet->set_rotation(90.0);
    cabinet->set_size(vector3<int>(8000, 8000, 6000));
    space->add_object(cabinet);
    shelf = new test_cabinet("shelf", shelf_colour);
    // The position is in the cabinet's frame: y 8000 sets the shelf on the cabinet's top.
    shelf->set_position(vector3<int>(1000, 8000, 1000));
    shelf->set_size(vector3<int>(2000, 1000, 2000));
    cabinet->add_child_object(shelf);

    top = camera(vector3<double>(20000, 100000, 15000), vector3<double>(0, -1, 0), vector3<double>(0, 0, -1));
    // 50000 / 200 and 37500 / 150 both give 250 units per pixel; pixel_of relies on that scale and
    // on the camera above (20000, 15000).
    projector.set_ortho_params(50000, 37500, 0, 200000);
    projector.set_viewport(0, 0, view_width, view_height);
}

design_room::~design_room() = default;

view_pixel design_room::pixel_of(const vector3<double>& world) const
{
    // World (30000, 0, 25000) gives column 100 + 40 = 140 and row 75 + 40 = 115.
    const int column = static_cast<int>(std::floor(100 + (world.x - 20000) / 250));
    const int row = static_cast<int>(std::floor(75 + (world.z - 15000) / 250));
    return {column, row};
}

view_pixel design_room::pixel_of(const zel::object& o, const vector3<double>& local) const
{
    return pixel_of(o.local_to_world(local));
}

} // namespace zeltest
