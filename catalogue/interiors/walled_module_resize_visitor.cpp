// zel::walled_module_resize_visitor: how each part class follows a resize of
// its walled module.
#include "catalogue/interiors/walled_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <algorithm>

namespace zel {

namespace {

// A width in whole millimetres, rounded down.
int walled_module_resize_whole_mm(int width)
{
    // Ten units make a millimetre. Since % rounds towards zero, negative widths need their own
    // branch to go down: 1234 gives 1230, and -1234 gives 124 tens, so -1240.
    return width >= 0 ? width - width % 10 : -((-width + 9) / 10 * 10);
}

// Rods need this module depth (lifts the lift's own, lift_min_module_depth).
constexpr int walled_module_resize_rod_depth = 3050;
// A variable-drawer blende that ends this close to the old right edge stands at it.
constexpr int walled_module_resize_edge_tolerance = 10;

} // namespace

void walled_module_resize_visitor::set_old_size(const vector3<int>& size)
{
    // Old and new width are rounded alike, so their difference is whole millimetres. A change from
    // 10004 to 10009 becomes 10000 to 10000, which the visits below see as no change in width.
    // Height and depth stay exact.
    module_resize_visitor::set_old_size({walled_module_resize_whole_mm(size.x), size.y, size.z});
}

void walled_module_resize_visitor::set_new_size(const vector3<int>& size)
{
    module_resize_visitor::set_new_size({walled_module_resize_whole_mm(size.x), size.y, size.z});
}

// Null when the visited module is of another class. Each visit picks its own answer to that: some
// leave the part as it is, others mark it for deletion.
walled_module* walled_module_resize_visitor::get_walled_module() const
{
    return dynamic_cast<walled_module*>(get_module());
}

// The two x arguments are ignored, so the depth is the same across the whole width. It starts from
// the new size and not from the module's current depth.
int walled_module_resize_visitor::get_new_usable_depth(int, int) const
{
    const walled_module* m = get_walled_module();
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    return get_new_size().z - (policy ? policy->get_front_inset() : 0);
}

// The shelf fits itself into its parent; this visit only acts when that fails.
void walled_module_resize_visitor::visit(shelf& part)
{
    if (!part.readapt_in_parent()) {
        part.mark_for_delete(true);
    }
}

void walled_module_resize_visitor::visit(pull_shelf& part)
{
    walled_module* m = get_walled_module();
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    // Without a policy there are no limits to test against, so the shelf keeps its size and place.
    if (!policy) {
        return;
    }
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    const auto [left, right] = m->get_internal_x_range(position);
    size.x = right - left;
    size.z = get_new_size().z - policy->get_front_inset();
    if (!fits_in_height(&part) || size.x > policy->get_pull_shelf_min_width() ||
        size.z < policy->get_pull_shelf_min_depth()) {
        part.mark_for_delete(true);
        return;
    }
    // The inset has been taken off both terms, so they cancel: a new depth of 5800 with an inset
    // of 200 gives 5600 - 5600 = 0.
    position.z = get_new_usable_depth(left, right) - size.z;
    part.set_size(size);
    part.set_position(position);
}

void walled_module_resize_visitor::visit(backpanel_base& part)
{
    walled_module* m = get_walled_module();
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return;
    }
    // Half the offset on either side; half the groove allowance where a side
    // panel ends the run.
    int left_allowance = policy->get_backpanel_position_offset() / 2;
    int right_allowance = left_allowance;
    // Each side is decided separately, so a module at one end of a run can have different
    // allowances left and right.
    if (const module_side* side = m->get_left_side(); side && side->has_no_module_towards(0)) {
        left_allowance = policy->get_side_groove_allowance() / 2;
    }
    if (const module_side* side = m->get_right_side(); side && side->has_no_module_towards(1)) {
        right_allowance = policy->get_side_groove_allowance() / 2;
    }
    vector3<int> position = part.get_position();
    // The panel starts left of the module's origin by the left allowance, and the width below adds
    // both. With allowances of 20 and 50 and a new width of 10000, it starts at -20 and is 10070
    // wide, ending at 10050.
    position.x = -left_allowance;
    const vector3<int> n = get_new_size();
    // The panel keeps its own thickness.
    part.set_position(position);
    part.set_size({n.x + left_allowance + right_allowance, n.y, part.get_size().z});
}

void walled_module_resize_visitor::visit(drawer_box& part)
{
    walled_module* m = get_walled_module();
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    // The full module depth is the starting value handed to snap_depth, which therefore has to run
    // before size.z is used for the position.
    size.z = get_new_size().z;
    const auto [left, right] =
        m ? m->get_internal_x_range(position) : std::pair<int, int>(0, get_new_size().x);
    // The box keeps its width, so it must fit the free range as it is; a wider range does not
    // stretch it.
    if (!part.snap_depth(size.z) || !fits_in_height(&part) || right - left < size.x) {
        part.mark_for_delete(true);
        return;
    }
    // Lines the box front up with the usable depth. With 5600 usable and a box 5000 deep, it
    // stands 600 from the back.
    position.z = get_new_usable_depth(left, right) - size.z;
    part.set_size(size);
    part.set_position(position);
}

void walled_module_resize_visitor::visit(variable_size_drawer& part)
{
    static const std::vector<std::string> bounding_classes = {
        "qrv_distancing_side", "qrv_module_internal_side", "qrv_variable_size_drawer_blende",
        "qrv_double_vardrawer_set_blende"};
    walled_module* m = get_walled_module();
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    // The free range is looked up at the middle of the drawer, a point clear of the parts that
    // bound it left and right.
    const vector3<int> centre{position.x + size.x / 2, position.y + size.y / 2, position.z};
    std::pair<int, int> range(0, get_new_size().x);
    // The drawer's direct parent is preferred over the resized module, because the range must be
    // in the coordinates the drawer's position uses. The class list is applied only on that path.
    auto* parent = dynamic_cast<walled_module*>(part.get_parent());
    if (parent) {
        range = parent->get_internal_x_range_by_class(centre, bounding_classes);
    } else if (m) {
        range = m->get_internal_x_range(centre);
    }
    const auto [left, right] = range;
    position.x = left;
    size.x = right - left;
    size.z = get_new_size().z - part.get_depth_reserve(parent ? static_cast<object*>(parent) : m);
    const bool onlaying = part.is_onlaying();
    // snap_depth comes first so that the later checks work with the depth it settles on. The
    // off-raster check reports a problem with true, hence the negation.
    const bool kept = part.snap_depth(size.z) && fits_in_height(&part) &&
                      !check_off_raster_drawer_height(position, size, parent ? parent : m, onlaying) &&
                      right - left >= size.x && part.accepts_module_depth(get_new_size().z);
    if (!kept) {
        part.mark_for_delete(true);
        return;
    }
    // An onlaying front stands forward of the usable depth by its onlay depth: 5600 usable, a
    // drawer 5000 deep and an onlay of 200 give 800, where an inlaying drawer would get 600.
    position.z = get_new_usable_depth(left, right) - size.z + (onlaying ? part.get_onlay_depth() : 0);
    part.set_size(size);
    part.set_position(position);
}

void walled_module_resize_visitor::visit(variable_size_drawer_blende& part)
{
    const vector3<int> o = get_old_size();
    const vector3<int> n = get_new_size();
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    // A blende at the right edge moves with it, and others keep their x. With an old width of
    // 10000 and a new one of 12000, a blende from 9840 to 10000 passes the limit of 9990 and moves
    // to 11840.
    if (position.x + size.x >= o.x - walled_module_resize_edge_tolerance) {
        position.x += n.x - o.x;
    }
    part.set_position(position);
    if (position.y + size.y >= n.y) {
        part.mark_for_delete(true);
        return;
    }
    vector3<int> adapted = size;
    // Only the depth is taken from the adapted size. If adapting fails, the blende stays as it is
    // and is not deleted.
    if (part.adapt_placing_size(&part, adapted, get_module()) && adapted.z != size.z) {
        part.set_depth(adapted.z);
    }
}

void walled_module_resize_visitor::visit(drawer_box_blende& part)
{
    vector3<int> size = part.get_size();
    // The blende grows or shrinks by the change in width, so any margin it had against the module
    // is kept.
    size.x += get_new_size().x - get_old_size().x;
    part.set_size(size);
}

// Shared by both sub-module classes. The width follows the module's change, then the part's own
// placing rules have the last word. The position is stored before the size is adapted, so the size
// is judged at the final place.
void walled_module_resize_visitor::widen_and_replace(interior_object& part)
{
    vector3<int> size = part.get_size();
    size.x += get_new_size().x - get_old_size().x;
    vector3<int> position = part.get_position();
    if (!part.adapt_placing_position(&part, position, get_module())) {
        part.mark_for_delete(true);
        return;
    }
    part.set_position(position);
    if (!part.adapt_placing_size(&part, size, get_module())) {
        part.mark_for_delete(true);
        return;
    }
    part.set_size(size);
}

void walled_module_resize_visitor::visit(drawer_sub_module& part)
{
    widen_and_replace(part);
}

void walled_module_resize_visitor::visit(drawer_sub_module_v2& part)
{
    widen_and_replace(part);
}

void walled_module_resize_visitor::visit(rod& part)
{
    walled_module* m = get_walled_module();
    if (!m) {
        part.mark_for_delete(true);
        return;
    }
    const interior_info* policy = m->get_interior_info();
    const vector3<int> position = part.get_position();
    const auto [left, right] = m->get_internal_x_range(position);
    const int min_width = policy ? policy->get_min_width(m) : 0;
    // The width left is measured from the rod's own x, not from the start of the range. The depth
    // is read from the module itself, so the module must already carry its new size when it is
    // visited.
    if (!fits_in_height(&part) || m->get_depth() < walled_module_resize_rod_depth ||
        right < position.x + min_width) {
        part.mark_for_delete(true);
        return;
    }
    vector3<int> size = part.get_size();
    size.x = right - left;
    part.set_size(size);
}

void walled_module_resize_visitor::visit(shoe_rack& part)
{
    walled_module* m = get_walled_module();
    if (!m) {
        part.mark_for_delete(true);
        return;
    }
    const vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    const auto [left, right] = m->get_internal_x_range(position);
    // The rack can shrink but never grow: 6000 in a range of 5000 becomes 5000, and a later range
    // of 8000 leaves it at 5000.
    size.x = std::min(size.x, right - left);
    size.z = m->get_depth();
    if (!part.accepts_module_depth(size.z)) {
        part.mark_for_delete(true);
        return;
    }
    part.set_size(size);
    part.set_position(position);
}

void walled_module_resize_visitor::visit(lift& part)
{
    walled_module* m = get_walled_module();
    // The null test has to stay first, since the depth test reads through m.
    if (!m || !fits_in_height(&part) || m->get_depth() < lift_min_module_depth) {
        part.mark_for_delete(true);
        return;
    }
    vector3<int> position = part.get_position();
    vector3<int> size = part.get_size();
    const auto [left, right] = m->get_internal_x_range(position);
    // A lift fills its free range completely, so its x moves to the left end along with the new
    // width.
    position.x = left;
    size.x = right - left;
    part.set_size(size);
    part.set_position(position);
}

void walled_module_resize_visitor::visit(module_internal_side& part)
{
    vector3<int> size = part.get_size();
    // The top must stay below the new height. At a new height of 20000, a side ending at 20000 is
    // dropped and one ending at 19999 goes on to the size rules.
    if (part.get_position().y + size.y >= get_new_size().y ||
        !part.adapt_placing_size(&part, size, get_module())) {
        part.mark_for_delete(true);
        return;
    }
    part.set_size(size);
}

void walled_module_resize_visitor::visit(turning_door& part)
{
    const vector3<int> o = get_old_size();
    const vector3<int> n = get_new_size();
    bool keep = n.x == o.x;
    const int top = part.get_position().y + part.get_size().y;
    // Only a door that fitted under the old height counts as cut off. Going from 24000 to 20000, a
    // top at 22000 fails, while one at 25000 already stood above and does not fail here.
    if (top > n.y && top <= o.y) {
        keep = false;
    }
    if (keep) {
        if (n.z != o.z) {
            // At an unchanged width the door only follows the front: a depth going from 5800 to
            // 3500 shifts it by -2300 in z.
            part.set_reference_position(part.get_reference_position() + vector3<int>(0, 0, n.z - o.z));
        }
        return;
    }
    if (!part.is_sloped()) {
        part.mark_for_delete(true);
        return;
    }
    // A sloped door follows the new width through its own placing rules.
    const int step = part.get_placement_step();
    vector3<int> position = part.get_reference_position();
    vector3<int> size = part.get_reference_size();
    // The placing rules depend on the step, so it is set to 0 for the position and 1 for the size.
    // Only the size result decides whether the door stays.
    part.set_placement_step(0);
    part.adapt_placing_position(&part, position, get_module());
    part.set_placement_step(1);
    const bool sized = part.adapt_placing_size(&part, size, get_module());
    // The door's earlier step is put back before the result is tested, so the failing path
    // restores it too.
    part.set_placement_step(step);
    if (!sized) {
        part.mark_for_delete(true);
        return;
    }
    part.set_reference_position(position);
    part.set_reference_size(size);
}

void walled_module_resize_visitor::visit(under_shelf_object& part)
{
    part.set_flag("FLAG_MEASUREMENTS_NOT_FROM_CURSOR");
    // The cast selects the interior_object overload. Without it the call would pick this same
    // function again and never end. The flag is set just for the length of this call.
    visit(static_cast<interior_object&>(part));
    part.remove_flag("FLAG_MEASUREMENTS_NOT_FROM_CURSOR");
}

// General case for parts without an overload of their own.
void walled_module_resize_visitor::visit(interior_object& part)
{
    replace_part(&part);
}

} // namespace zel
