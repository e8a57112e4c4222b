// The lookups of declared line parts that the order document reads: the
// Gandor interior's door system and the shelf above a Gandor drawer set; the
// Gandor shelf's new light.
#include "catalogue/doors/system.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/lines/line_parts.h"
#include "modelbase/space/object_space.h"

#include <memory>

namespace zel {

// Works out relations between Gandor parts afresh at each call instead of keeping pointers: the
// door system comes from its stored id through the object space, the shelf over a drawer set from
// a scan of the parent's children. A missing space, id, parent or match gives null or an empty
// colour, so a caller has to test the result.
doors::system* gandor_interior::get_door_system() const
{
    object_space* space = get_object_space();
    if (!space || m_door_system_id.empty()) {
        return nullptr;
    }
    return dynamic_cast<doors::system*>(space->find_object(m_door_system_id));
}

void gandor_shelf::add_shelf_light()
{
    auto light = std::make_unique<shelf_light>(get_repository());
    light->set_num_lights(2);
    light->set_depth_position(0);
    light->set_size(get_size());
    // Ownership passes on once the shelf has taken the light as a child; a refused light is still
    // held here and destroyed on return.
    if (add_child_object(light.get())) {
        light.release();
    }
}

shelf* gandor_var_drawer::find_shelf(const vector3<int>& point, const object* parent, bool below)
{
    if (!parent) {
        return nullptr;
    }
    shelf* found = nullptr;
    for (object* o : parent->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(o);
        if (!s) {
            continue;
        }
        const int x = s->get_position().x;
        const int y = s->get_position().y;
        if (point.x < x || point.x > x + s->get_width()) {
            continue;
        }
        if (below ? y > point.y : y < point.y) {
            continue;
        }
        // With below false and point.y 500, shelves at 300, 700 and 900 give 700: 300 was skipped
        // above, then the smaller y wins.
        if (!found || (below ? y > found->get_position().y : y < found->get_position().y)) {
            found = s;
        }
    }
    return found;
}

refcount_ptr<object_color> gandor_var_drawer::get_top_shelf_color() const
{
    const vector3<int>& p = get_position();
    const vector3<int> centre(p.x + get_width() / 2, p.y + get_height() / 2, p.z);
    const shelf* above = find_shelf(centre, get_parent(), false);
    return above ? above->get_color() : refcount_ptr<object_color>();
}

} // namespace zel
