// zel::separation: the upright board between drawer boxes, file and wire
// drawers and shoe racks on a shelf of a walled module.
#include "catalogue/base/object_text.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/translation_repository.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace zel {

namespace carcass_carcass_separation {

// Places and keeps an upright board that stands on one shelf and reaches up to the next. The
// placing calls work in sequence: adapt_placing_position moves the board onto a shelf and against
// a drawer box, adapt_placing_size derives its size from the module and the gap between the
// shelves, and place puts it in and makes sure a shelf lies on top. Later, adapt_size holds width
// and depth to the module, and calc_env_dependencies marks the board for deletion once its height
// no longer fits. Positions are in the module's frame.
const vector3<int> separation_size{220, 3620, 3940};
const graphics::color separation_color{244, 220, 186};
// A separation dropped this near a drawer box's side stands against it.
constexpr int box_snap_distance = 1000;

// The drawer box standing on the shelf, within its width, whose centre is
// nearest to x (the first met on equal distance).
const drawer_box* drawer_box_on_shelf(const carcass_module* module, const shelf& on, int x)
{
    const vector3<int> s = on.get_position();
    const drawer_box* best = nullptr;
    int best_distance = 0;
    for (const object* child : module->get_child_objects()) {
        const auto* box = dynamic_cast<const drawer_box*>(child);
        if (!box) {
            continue;
        }
        const vector3<int> b = box->get_position();
        // The box must stand exactly on the shelf's top and lie wholly within its width: on a
        // shelf at y 1000 with height 220, a box counts only at y 1220.
        if (b.y != s.y + on.get_height() || b.x < s.x || b.x + box->get_width() > s.x + on.get_width()) {
            continue;
        }
        const int distance = std::abs(b.x + box->get_width() / 2 - x);
        // The strict comparison keeps the first box on equal distance; best_distance has no
        // meaning until best is set.
        if (!best || distance < best_distance) {
            best = box;
            best_distance = distance;
        }
    }
    return best;
}

} // namespace carcass_carcass_separation

using namespace carcass_carcass_separation;

// The shelves of the module whose x span holds the point: the lowest at or
// above it and the highest at or below it (the first met on equal heights).
std::pair<shelf*, shelf*> find_adjacent_shelves(const carcass_module* module, const vector3<int>& p)
{
    shelf* above = nullptr;
    shelf* below = nullptr;
    for (object* child : module->get_child_objects()) {
        auto* s = dynamic_cast<shelf*>(child);
        if (!s) {
            continue;
        }
        const vector3<int> at = s->get_position();
        // Both ends of the span count as inside, so a point on the joint of two shelves belongs to
        // both.
        if (p.x < at.x || p.x > at.x + s->get_width()) {
            continue;
        }
        // A shelf exactly at the point's height qualifies as above and as below, and can be
        // returned twice. Either result is null when no shelf matches.
        if (at.y >= p.y && (!above || at.y < above->get_position().y)) {
            above = s;
        }
        if (at.y <= p.y && (!below || at.y > below->get_position().y)) {
            below = s;
        }
    }
    return {above, below};
}

// The board moves sideways and in height but not in depth, and cannot be resized by hand; its size
// follows from the module and the shelves.
separation::separation(translation_repository* repository) : interior_object(repository)
{
    set_id("separation");
    set_move_axes(vector3b(true, true, false));
    set_resize_axes(vector3b(false, false, false));
    set_size(separation_size);
    m_board.set_name("separation");
    m_board.set_size(vector3<double>(separation_size.x, separation_size.y, separation_size.z));
    m_board.set_brush(graphics::brush(separation_color));
}

object* separation::do_clone() const
{
    return new separation(*this);
}

std::string separation::class_id() const
{
    return qrv_separation;
}

std::string separation::get_qtx_group_code() const
{
    return "I007";
}

std::string separation::get_display_name() const
{
    return object_text(*this, "ODN_SEPARATION");
}

drag_handler* separation::get_drag_handler(const vector3<double>&)
{
    return get_interior_width_pos_drag();
}

// The board is painted at once, and the update request makes the primitives follow the new colour.
void separation::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_board, new_color, false);
    set_need_prim_update();
}

// Brings the drawn board in line with the object's current colour and size. Without a colour the
// board keeps the brush it has, at first the one from the constructor.
void separation::recalc_primitives()
{
    if (const refcount_ptr<object_color> colour = get_color()) {
        apply_color_to_primitive(&m_board, colour, false);
    }
    m_board.set_size(vector3<double>(get_width(), get_height(), get_depth()));
}

void separation::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_board, CATEGORY_ALL_VIEWS, flags);
}

// Returns false without a module that has an interior line, or with no shelf under the point; in
// the latter case x may already have been moved.
bool separation::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module || !module->get_interior_info()) {
        return false;
    }
    const auto [left, right] = module->get_internal_x_range(position);
    // Keeps the full width inside the compartment: with a range of 1000 to 5000 and a width of
    // 220, x 4900 becomes 4780. The shelf search below relies on the corrected x.
    if (position.x < left) {
        position.x = left;
    } else if (position.x + get_width() > right) {
        position.x = right - get_width();
    }
    const shelf* below = find_adjacent_shelves(module, position).second;
    if (!below) {
        return false;
    }
    position.y = below->get_position().y + below->get_height();
    position.z = 0;
    if (const drawer_box* box = drawer_box_on_shelf(module, *below, position.x)) {
        const int b = box->get_position().x;
        const int w = box->get_width();
        const int c = b + w / 2;
        // The half of the box the point falls in decides the side. For a box at 2000 with width
        // 4000 the centre is 4000: x 1500 puts a board of width 220 at 1780, x 4500 or 7000 puts
        // it at 6000, and x 7001 stays.
        if (b - box_snap_distance <= position.x && position.x < c) {
            position.x = b - get_width();
        } else if (c <= position.x && position.x <= b + w + box_snap_distance) {
            position.x = b + w;
        }
    }
    return true;
}

bool separation::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    // Without a placed object the board's own position is used.
    const vector3<int> at = placed ? placed->get_position() : get_position();
    // The position is in the module's frame: its top is its height (D-970).
    if (!module || at.y >= module->get_height()) {
        return false;
    }
    const interior_info* info = module->get_interior_info();
    if (!info) {
        return false;
    }
    // Width and depth first: a shoe rack places the board it asks for
    // without a shelf above (D-971).
    size.x = info->get_side_thickness();
    size.z = module->get_depth();
    const auto [above, below] = find_adjacent_shelves(module, at);
    if (!above || !below) {
        return false;
    }
    // The clear gap, from the top of the lower shelf to the underside of the upper one: 3840 - (0
    // + 220) = 3620.
    size.y = above->get_position().y - (below->get_position().y + below->get_height());
    // The gap must equal the line's fitting depth exactly. Otherwise the user gets a message with
    // both heights, and size still holds the measured gap.
    if (size.y != info->get_fitting_depth()) {
        note_refusal(catalogue_text_with("ERR_PLACE_HEIGHT_NOT", {get_display_name(),
                                                                  whole_mm_text(info->get_fitting_depth()),
                                                                  whole_mm_text(size.y)}));
        return false;
    }
    return true;
}

bool separation::adapt_size(vector3<int>& size)
{
    // A new separation takes the size it is given: its default size and
    // the sizes of the placing tool (D-972).
    if (!get_parent()) {
        return true;
    }
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return false;
    }
    // Width and depth are forced to the module's values whatever was asked; the height passes
    // through unchanged.
    size.x = info->get_side_thickness();
    // The shelf above may still be missing: placing makes it (D-972).
    if (!find_adjacent_shelves(module, get_position()).second) {
        return false;
    }
    size.z = module->get_depth();
    return true;
}

// Puts the board in and then sees to the shelf on top of it. The placed object is returned on
// every path, even when no shelf could be made.
object* separation::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = place_taking_module_line(*this, position, size);
    // Asked after the placing, since the parent, position and height used from here on are those
    // the board has once it is in.
    auto* module = dynamic_cast<carcass_module*>(get_parent());
    if (!module) {
        return placed;
    }
    const int top = get_position().y + get_height();
    for (object* child : module->get_child_objects()) {
        if (auto* s_top = dynamic_cast<shelf*>(child); s_top && s_top->get_position().y == top) {
            // Type 0 is the loose shelf and 1 the construction shelf in the QTX carriers; a loose
            // shelf over the board becomes a construction shelf, other types stay.
            if (s_top->get_shelf_type() == 0) {
                s_top->set_shelf_type(1);
            }
            return placed;
        }
    }
    // The pointer owns the new shelf until the module accepts it; if the module refuses, the shelf
    // is destroyed on return.
    std::unique_ptr<shelf> made(module->create_shelf());
    if (!made) {
        return placed;
    }
    vector3<int> at = get_position();
    at.y = top;
    made->adapt_placing_position(made.get(), at, module);
    // The position is set before the size is adapted, so that the shelf already stands in its
    // place when its size is worked out.
    made->set_position(at);
    vector3<int> extent;
    made->adapt_placing_size(made.get(), extent, module);
    made->set_size(extent);
    // Ownership passes to the module only on success; releasing earlier would leak a refused
    // shelf, and not releasing would delete one the module holds.
    if (module->add_child_object(made.get())) {
        made.release();
    }
    return placed;
}

void separation::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
    const interior_info* info = get_interior_info();
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    // A board of the right height stays, and one without a line or module is not judged.
    if (!info || !module || get_height() == info->get_fitting_depth()) {
        return;
    }
    const int x = get_position().x;
    for (const object* child : module->get_child_objects()) {
        const auto* wire = dynamic_cast<const wire_drawer*>(child);
        // A wire drawer touching either face keeps a board of another height. The match is exact:
        // a drawer at 1000 with width 4000 holds a board at 5000, not one at 5001.
        if (wire && (wire->get_position().x + wire->get_width() == x || wire->get_position().x == x + get_width())) {
            return;
        }
    }
    mark_for_delete(true);
}

} // namespace zel
