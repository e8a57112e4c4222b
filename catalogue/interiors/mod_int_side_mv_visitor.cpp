// zel::mod_int_side_mv_visitor: how each part class follows a moved divider.
#include "catalogue/interiors/mod_int_side_mv_visitor.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_box.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/turning_doors/turning_door.h"

#include <string>
#include <vector>

namespace zel {

// Adapts the parts of a module to a divider that moves from an old to a new position. The visitor
// keeps both positions and the divider's size, and each visit overload compares a part's box with
// them to choose what happens to it. Plinths, shelves and rods that touched the divider are
// stretched to it, while pull shelves, drawer boxes, lifts and general parts are tried in their
// new place through replace. Variable drawers take their new width from the module instead. A part
// that can't follow is only marked for deletion here, not destroyed.
mod_int_side_mv_visitor::mod_int_side_mv_visitor(const vector3<int>& old_position,
                                                 const vector3<int>& new_position, const vector3<int>& size)
    : m_new(new_position), m_old(old_position), m_size(size)
{
}

// Keeps the part's far edge fixed and moves the edge that touched the old divider. Contact must be
// exact: a part even one unit away from the divider stays as it is.
void mod_int_side_mv_visitor::stretch(interior_object& part)
{
    const vector3<int> p = part.get_position();
    const vector3<int> s = part.get_size();
    if (m_old.x == p.x + s.x) {
        // The part stands left of the divider: from x 0 and width 400, a divider moved from 400 to
        // 500 gives width 500.
        part.set_width(m_new.x - p.x);
    } else if (m_old.x + m_size.x == p.x) {
        // The part stands right of the divider: with a divider 20 wide moved from 400 to 500, a
        // part at 420 and 380 wide becomes 420 + 380 - 500 - 20 = 280 wide at x 520, and still
        // ends at 800. Both results come from the copies p and s, so setting the width first
        // doesn't disturb the position.
        part.set_width(p.x + s.x - m_new.x - m_size.x);
        part.set_position({m_new.x + m_size.x, p.y, p.z});
    }
}

// A plinth has no height test, unlike shelves and rods: touching the divider is enough.
void mod_int_side_mv_visitor::visit(plinth& part)
{
    stretch(part);
}

void mod_int_side_mv_visitor::visit(shelf& part)
{
    // Only a shelf strictly between the divider's old bottom and its top ends at the divider. One
    // level with either end, or beyond it, keeps its width even when an edge happens to line up.
    const int y = part.get_position().y;
    if (m_old.y < y && y < get_side_top()) {
        stretch(part);
    }
}

void mod_int_side_mv_visitor::visit(rod& part)
{
    // Rods follow the same height limits as shelves, both ends excluded.
    const int y = part.get_position().y;
    if (m_old.y < y && y < get_side_top()) {
        stretch(part);
    }
}

// Tells whether the divider jumped from one side of the part to the other, and marks the part if
// so; a caller that gets true must leave the part alone. Both directions compare the divider's
// left edge: for a part from 420 to 800, a move from 400 to 800 passes over it, but one from 400
// to 700 ends inside it and returns false.
bool mod_int_side_mv_visitor::passed_over(interior_object& part)
{
    const vector3<int> p = part.get_position();
    const vector3<int> s = part.get_size();
    if ((m_old.x <= p.x && m_new.x >= p.x + s.x) || (m_old.x >= p.x + s.x && m_new.x <= p.x)) {
        part.mark_for_delete(true);
        return true;
    }
    return false;
}

// Tries the part in the room left by the moved divider and keeps it only if both its position and
// its size are accepted. The trial works on the local p and s, which reach the part through its
// setters only at the end.
void mod_int_side_mv_visitor::replace(interior_object& part)
{
    vector3<int> p = part.get_position();
    vector3<int> s = part.get_size();
    // The depth test comes first so that a part ending before the divider's new depth position is
    // left alone without passed_over marking it.
    if (m_new.z >= p.z + s.z || passed_over(part)) {
        return;
    }
    if (m_old.x <= p.x) {
        // The part's left edge follows the divider's right face.
        const int left = m_new.x + m_size.x;
        // The right edge stays put: with a divider 20 wide moved from 400 to 450, a part at 420
        // and 380 wide gets left 470 and width 330, still ending at 800. The width must be reduced
        // before p.x is overwritten. A part that starts left of the old divider skips this step
        // and enters the trial with its old place and size.
        s.x -= left - p.x;
        p.x = left;
    }
    object* module = part.get_parent();
    // The flag is on the part only while it is being tried, and is cleared whether or not the
    // trial succeeds.
    part.set_flag(INTERNAL_MEASUREMENT);
    // The size is tried only once the position is accepted, since && stops at the first refusal.
    bool placed = part.adapt_placing_position(&part, p, module) && part.adapt_placing_size(&part, s, module);
    part.remove_flag(INTERNAL_MEASUREMENT);
    if (!placed && m_old.x == m_new.x && p.x < m_old.x && m_old.x < p.x + s.x) {
        // A divider that only changed its depth and stands inside the part:
        // the part tries beside it.
        vector3<int> beside = p;
        // For a divider 20 wide staying at 400 and a part from 300 to 700, the second try starts
        // at 420.
        beside.x = m_new.x + m_size.x;
        part.set_flag(INTERNAL_MEASUREMENT);
        if (part.adapt_placing_position(&part, beside, module)) {
            // p takes the second place only once it is accepted; if the size then fails, placed
            // stays false and the part is marked below.
            p = beside;
            placed = part.adapt_placing_size(&part, s, module);
        }
        part.remove_flag(INTERNAL_MEASUREMENT);
    }
    if (!placed) {
        part.mark_for_delete(true);
        return;
    }
    part.set_position(p);
    part.set_size(s);
}

void mod_int_side_mv_visitor::visit(pull_shelf& part)
{
    replace(part);
}

void mod_int_side_mv_visitor::visit(drawer_box& part)
{
    replace(part);
}

void mod_int_side_mv_visitor::visit(lift& part)
{
    replace(part);
}

// General parts take the same path as pull shelves, drawer boxes and lifts.
void mod_int_side_mv_visitor::visit(interior_object& part)
{
    replace(part);
}

// A distancing side is either marked for deletion or left as it stands; it is not moved or resized
// to follow the divider.
void mod_int_side_mv_visitor::visit(distancing_side& part)
{
    const vector3<int> p = part.get_position();
    const vector3<int> s = part.get_size();
    if ((m_old.x <= p.x && m_new.x >= p.x + s.x) || (m_old.x >= p.x + s.x && m_new.x <= p.x + s.x)) {
        part.mark_for_delete(true);
    }
}

// Only the hinged edge counts: the right one when the hinge side is not 0, otherwise the left. It
// must lie strictly within the divider's old thickness, so for a divider from 400 to 420 a hinge
// edge at 410 counts, but one at 400 or 420 doesn't. Such a door goes when the divider moves
// sideways and stays when only its depth or height changes.
void mod_int_side_mv_visitor::visit(turning_door& part)
{
    const int left = part.get_position().x;
    const int right = left + part.get_size().x;
    const bool on_divider = part.get_hinge_side() != 0 ? m_old.x < right && right < m_old.x + m_size.x
                                                       : m_old.x < left && left < m_old.x + m_size.x;
    if (on_divider && m_new.x != m_old.x) {
        part.mark_for_delete(true);
    }
}

// Refits a drawer that touched the old divider exactly on either side. A drawer standing clear of
// it, or whose parent is not a walled module, is left unchanged.
void mod_int_side_mv_visitor::visit(variable_size_drawer& part)
{
    if (passed_over(part)) {
        return;
    }
    vector3<int> p = part.get_position();
    vector3<int> s = part.get_size();
    const bool against = p.x + s.x == m_old.x || p.x == m_old.x + m_size.x;
    auto* module = dynamic_cast<walled_module*>(part.get_parent());
    if (!against || !module) {
        return;
    }
    // Built once, on the first call that gets this far. These are the classes whose parts may
    // limit the drawer's width.
    static const std::vector<std::string> bounding_classes = {
        "qrv_distancing_side", "qrv_module_internal_side", "qrv_variable_size_drawer_blende",
        "qrv_double_vardrawer_set_blende"};
    // The module is asked at the middle of the drawer's old width and height, at its own z. The
    // new width therefore comes from the parts the module finds around that point, not from m_new:
    // a range from 420 to 900 gives x 420 and width 480.
    const auto [left, right] =
        module->get_internal_x_range_by_class({p.x + s.x / 2, p.y + s.y / 2, p.z}, bounding_classes);
    p.x = left;
    s.x = right - left;
    // The height is checked with the new x and width, before anything is set on the drawer, so a
    // refused drawer is marked with its old measures still in place.
    if (check_off_raster_drawer_height(p, s, module, part.is_onlaying())) {
        part.mark_for_delete(true);
        return;
    }
    // The depth place the module gives a drawer of that width, an onlaying
    // front standing forward by its onlay depth.
    p.z = module->get_usable_depth() - s.z;
    // With a usable depth of 580 and a drawer 500 deep, z is 80; an onlay depth of 20 makes it
    // 100.
    if (part.is_onlaying()) {
        p.z += part.get_onlay_depth();
    }
    part.set_size(s);
    part.set_position(p);
}

// Internal sides, wire drawers and separations have empty overloads, so this visitor neither
// moves, resizes nor marks them, wherever the divider goes.
void mod_int_side_mv_visitor::visit(module_internal_side&) {}

void mod_int_side_mv_visitor::visit(wire_drawer&) {}

void mod_int_side_mv_visitor::visit(separation&) {}

} // namespace zel
