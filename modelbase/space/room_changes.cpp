// Room changes offered to the objects, and the wall-width change.
#include "modelbase/space/room_changes.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace zel {

// Works in two rounds: every object is asked before anything changes, then the change is made and
// the interested ones are told. The raw pointers in to_tell are held across apply, so apply must
// not delete a top-level object.
bool offer_room_change(object_space& space, const room_change_event& event,
                       const std::function<void()>& apply)
{
    std::vector<object*> to_tell;
    for (object* o : space.get_toplevel_objects()) {
        switch (o->on_room_changing(event)) {
        case 1:
            to_tell.push_back(o);
            break;
        case 2:
            // The first refusal ends the round: later objects are not asked, and those that
            // already answered 1 get no on_room_changed call.
            return false;
        default:
            break;
        }
    }
    if (apply) {
        apply();
    }
    // The floor is rebuilt before the objects are told, so on_room_changed sees the polygon of the
    // changed room.
    space.recalc_floor();
    for (object* o : to_tell) {
        o->on_room_changed(event);
    }
    return true;
}

wall_width_change change_wall_width(object_space& space, const std::string& wall_id, int new_width)
{
    wall* w = space.get_wall(wall_id);
    wall* w1 = w ? w->next() : nullptr;
    wall* w2 = w1 ? w1->next() : nullptr;
    if (!w || !w1 || !w2) {
        return wall_width_change::no_wall;
    }
    const int old_width = w->get_width();
    const int width = new_width == 0 ? 10 : new_width;
    const double a = mod_angle(w->get_rotation());
    const int diff = old_width - width;
    const double radians = a * std::numbers::pi / 180.0;
    // The shift is how far the wall's end travels. With rotation 0, old width 4000 and new width
    // 3000, diff is 1000 and the shift is (-1000, 0, 0); at 90 degrees it is (0, 0, 1000).
    // Fractions are cut off toward zero.
    const vector3<int> shift(static_cast<int>(std::trunc(-std::cos(radians) * diff)), 0,
                             static_cast<int>(std::trunc(std::sin(radians) * diff)));
    int w2_width = w2->get_width();
    // Directions are compared in whole degrees. For a wall at 0 and a wall after next at 180, a
    // diff of 1000 shortens the latter from 4000 to 3000.
    const bool opposite = std::trunc(mod_angle(w2->get_rotation())) == std::trunc(mod_angle(a + 180.0));
    w2_width += opposite ? -diff : diff;
    const vector3<int> p1 = w1->get_position() + shift;
    const vector3<int> p2 = w2->get_position() + shift;

    room_change_event event;
    event.add_entry({w,
                     w->get_position(),
                     {old_width, w->get_height(), 0},
                     0.0,
                     w->get_position(),
                     {width, w->get_height(), 0},
                     0.0});
    // The next wall only moves, so its sizes stay zero in the entry.
    event.add_entry({w1, w1->get_position(), {}, 0.0, p1, {}, 0.0});
    event.add_entry({w2,
                     w2->get_position(),
                     {w2->get_width(), w2->get_height(), 0},
                     0.0,
                     p2,
                     {w2_width, w2->get_height(), 0},
                     0.0});

    const bool made = offer_room_change(space, event, [&] {
        // The shift was worked out with the old rotation and the signed width, so it already fits
        // the turned wall: going from 4000 to -500 gives a diff of 4500, which puts the end 500
        // beyond the start on the other side.
        if (width < 0) {
            w->set_rotation(mod_angle(w->get_rotation() + 180.0));
        }
        w->set_width(std::abs(width));
        w1->move_start_to(vector3<double>(p1));
        if (w2_width < 0) {
            w2->set_rotation(mod_angle(w2->get_rotation() + 180.0));
        }
        w2->set_width(std::abs(w2_width));
        w2->move_start_to(vector3<double>(p2));
    });
    if (!made) {
        return wall_width_change::refused;
    }
    // The comparison uses the adjusted width, so asking for 0 on a wall 10 wide reports unchanged.
    return width != old_width ? wall_width_change::changed : wall_width_change::unchanged;
}

wall_length_range wall_length_range_of(const object_space& space, const std::string& wall_id)
{
    const wall* w = space.get_wall(wall_id);
    const wall* w1 = w ? w->next() : nullptr;
    const wall* w2 = w1 ? w1->next() : nullptr;
    wall_length_range range;
    if (!w || !w1 || !w2) {
        return range;
    }
    range.low = shortest_wall_length;
    range.high = longest_wall_length;
    // Widened to long long so that the sums below cannot overflow int.
    const long long old_width = w->get_width();
    const long long after = w2->get_width();
    const double a = mod_angle(w->get_rotation());
    const bool opposite = std::trunc(mod_angle(w2->get_rotation())) == std::trunc(mod_angle(a + 180.0));
    // Opposite, the wall after next shortens by what this one shortens;
    // otherwise it shortens by what this one grows.
    if (opposite) {
        // With widths 4000 and 3000 the lowest length is 1010: this wall loses 2990 and the wall
        // after next is left with 10.
        const long long lowest = old_width - after + shortest_wall_length;
        if (lowest > range.low) {
            range.low = static_cast<int>(std::min<long long>(lowest, longest_wall_length));
            range.by_wall_after_next = true;
        }
    } else {
        // With widths 4000 and 3000 the highest length is 6990: growing by 2990 leaves the wall
        // after next with 10.
        const long long highest = old_width + after - shortest_wall_length;
        if (highest < range.high) {
            range.high = static_cast<int>(std::max<long long>(highest, shortest_wall_length));
            range.by_wall_after_next = true;
        }
    }
    return range;
}

bool change_room_height(object_space& space, int height)
{
    const int old_height = space.get_height();
    space.set_height(height);
    for (const auto& [id, w] : space.get_walls()) {
        // Walls are reset even if the height stays the same, so slopes can go although the
        // function returns false.
        w->set_height(height);
        w->set_slope(height, 0);
        w->set_leftslope(height, 0);
        w->set_rightslope(height, 0);
    }
    return height != old_height;
}

} // namespace zel
