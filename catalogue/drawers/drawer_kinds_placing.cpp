// The kinds of variable drawer in the walled modules: what their placing
// reads of the module and its line (catalogue/drawers/double_vardrawer_set.h
// declares them).
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/rundvik_info.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/placebox.h"
#include "catalogue/policies/interior_info.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zel {

namespace drawers_drawer_kinds_placing {

// Whether the module's line would give the part the colour of every
// variable drawer in the module (flag 0: the main colour).
bool agrees_with_module_drawers(const object* part, object* reference)
{
    // A null reference or a module without a line gives a null info here, and the check then
    // passes: it can refuse a place, but it does not demand a line.
    auto* module = dynamic_cast<carcass_module*>(reference);
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return true;
    }
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(module)) {
        // The part itself may already stand in the module when it is moved, and its own colour
        // must not decide about it.
        if (d == part) {
            continue;
        }
        const refcount_ptr<object_color> colour = d->get_color();
        // The colours are compared as pointers, so the line must hand back the very same colour
        // object. One drawer whose colour it would replace is enough to refuse; a module without
        // other drawers agrees.
        if (info->get_allowed_color(colour, part, 0).get() != colour.get()) {
            return false;
        }
    }
    return true;
}

// The children that bound a block's compartment.
const std::vector<std::string>& block_bounding_types()
{
    // Blendes count as bounds here, unlike in variable_size_drawer_blende::free_span, so a block
    // is fitted between a blende and the opposite side instead of running over the blende.
    static const std::vector<std::string> types{qrv_distancing_side, qrv_module_internal_side,
                                                qrv_variable_size_drawer_blende};
    return types;
}

// Null for a null reference, for something that is no carcass module, for a module without a line
// and for any line that is no rundvik_info. A result that is not null therefore also proves that
// the module is not null, and callers use the module without a further test.
const rundvik_info* rundvik_policy_of(const object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    return module ? dynamic_cast<const rundvik_info*>(module->get_interior_info()) : nullptr;
}

} // namespace drawers_drawer_kinds_placing

using namespace drawers_drawer_kinds_placing;

// The drawer's own rule runs first and may already have written the position when the colour check
// refuses, so a caller must not use the position after false. Variant 1 is exempt from the colour
// check.
bool variable_size_pullshelf::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                     object* reference)
{
    if (!variable_size_drawer::adapt_placing_position(placed, position, reference)) {
        return false;
    }
    return get_variant() == 1 || agrees_with_module_drawers(this, reference);
}

// As for the pull shelf, but no variant is exempt: the drawer's rule must take the place first,
// then the colours must agree.
bool pants_drawer_rack::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return variable_size_drawer::adapt_placing_position(placed, position, reference) &&
           agrees_with_module_drawers(this, reference);
}

// Moves the top onto the line's raster. The height is shifted by c for the question and back for
// the answer: with a raster offset of 100, c is 150, a top at 2000 is asked as 2150, and an answer
// of 2200 gives 2050. On refusal the top stays as it was.
bool double_vardrawer_set::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return false;
    }
    const int c = info->get_raster_offset(this, module) + 50;
    int snapped = 0;
    if (!info->snap_part_position(top.y + c, snapped, 0, module->get_height() + c, this, 0)) {
        return false;
    }
    top.y = snapped - c;
    return true;
}

// ---- Block of variable drawers ----

bool variable_size_drawer_block::snap_block_top(carcass_module* module, vector3<int>& point) const
{
    // Chooses between the two block tops of the line and writes only the point's y. Drawers
    // already in the module decide first; without any, the room in the module and the height of
    // the point do.
    const rundvik_info* rundvik = rundvik_policy_of(module);
    if (!rundvik) {
        return false;
    }
    const int lower = rundvik->get_drawer_block_top(0);
    const int upper = rundvik->get_drawer_block_top(1);
    const std::vector<variable_size_drawer*> drawers = collect_variable_size_drawers_deep(module);
    if (!drawers.empty()) {
        int top = 0;
        for (const variable_size_drawer* d : drawers) {
            top = std::max(top, d->get_position().y + d->get_height());
        }
        // The highest drawer top must equal the upper block top exactly to choose it; any other
        // height leads to the lower one. The asked height plays no part here, so a new block lines
        // up with the drawers that stand.
        point.y = top == upper ? upper : lower;
        return true;
    }
    const int room = module->get_height() - rundvik->get_default_thickness(module, nullptr);
    // With block tops of 8000 and 12000 and a room of 12810, a point at 9000 goes to 12000 and one
    // at 5000 to 8000. With a room of 9810 both go to 8000, and with a room of 8000 or less the
    // block is refused.
    if (room > upper && point.y > lower) {
        point.y = upper;
        return true;
    }
    if (room > lower) {
        point.y = lower;
        return true;
    }
    return false;
}

// Takes the asked position as the top of the block, snaps that, and hangs the block its own height
// below. The x and depth then follow from the compartment found at the top. The position may be
// partly written when the result is false.
bool variable_size_drawer_block::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                        object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    if (!rundvik_policy_of(module)) {
        return false;
    }
    vector3<int> top = position;
    if (!snap_block_top(module, top)) {
        return false;
    }
    position.y = top.y - get_height();
    // When the block itself is being placed, its x is its left edge, which lies on the border of a
    // compartment; half the width moves the lookup inside.
    if (placed == this) {
        top.x += get_width() / 2;
    }
    const auto [left, right] = module->get_internal_x_range_by_class(top, block_bounding_types());
    position.x = left;
    int depth = module->get_depth_for_range(left, right);
    if (!snap_depth(depth)) {
        return false;
    }
    // The depth is read again because snap_depth works on the variable itself. What snapping takes
    // away is added at the back, so the front stays put: a range of 5600 with a back space of 100,
    // snapped to 5000, gives z = 700 and a front at 5700.
    position.z = module->get_depth_for_range(left, right) + module->get_backpanel_space() - depth;
    // A block taller than the height of its snapped top would reach below the module's origin and
    // is refused.
    return position.y >= 0;
}

// Ignores the asked size: the height is the line's drawer limit, the width is that of the
// compartment and the depth comes from the module. The position must have been set before, since
// the compartment is looked up there.
bool variable_size_drawer_block::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    const rundvik_info* rundvik = rundvik_policy_of(module);
    if (!rundvik) {
        return false;
    }
    size.y = rundvik->get_drawer_limit();
    vector3<int> p = placed ? placed->get_position() : get_position();
    const int height = placed ? placed->get_height() : get_height();
    if (placed == this) {
        p.x += get_width() / 2;
    }
    const auto width_at = [&](int y) {
        vector3<int> at = p;
        at.y = y;
        const auto [left, right] = module->get_internal_x_range_by_class(at, block_bounding_types());
        return right - left;
    };
    // The width is taken at half height and must be the same at the bottom and one unit below the
    // top. A compartment that is 6000 wide in the middle but 3000 at the bottom is refused,
    // because the drawers of a block share one width.
    size.x = width_at(p.y + height / 2);
    size.z = module->get_depth() - module->get_backpanel_space();
    // The order matters: snap_depth comes last and changes size.z only when the width and height
    // have passed.
    return size.x >= 4000 && p.y + size.y >= 0 && width_at(p.y + height - 1) == size.x &&
           width_at(p.y) == size.x && snap_depth(size.z);
}

bool variable_size_drawer_block::probe_drawer_place(carcass_module* module, int index, variable_size_drawer& drawer,
                                                    vector3<int>& position, vector3<int>& size) const
{
    // The drawer's placing answers for a place box at the probe, as the
    // placing tool asks them. The probe point is where the drawer's top is
    // asked for; the place box stands the drawer's height below it.
    const vector3<int> at = get_position();
    // The first probe lies a quarter of a drawer below the block's top, and each further one a
    // drawer height and 60 lower. For a block from 0 to 6000 with drawers of 2000 the probes are
    // 5500, 3440 and 1380; the drawer's rule then snaps them to real places.
    const int probe_y = at.y + get_height() - m_drawer_height / 4 - (m_drawer_height + 60) * index;
    placebox probe(nullptr);
    probe.set_master(&drawer);
    probe.set_size(vector3<int>(0, m_drawer_height, 0));
    probe.set_reference(module);
    // The error state is cleared once the drawer, size and module are set, so that what is read
    // after set_position comes from the position alone.
    probe.reset_error_state();
    probe.set_position(vector3<int>(at.x + get_width() / 2, probe_y - m_drawer_height, 0));
    const bool position_taken = probe.get_error_state() == 0;
    // The same size is set again, now with the module and position known, so that the drawer's
    // size rule answers for this place.
    probe.set_size(vector3<int>(0, m_drawer_height, 0));
    const bool size_taken = position_taken && probe.get_error_state() == 0;
    // Both results are written even after a refusal; they count only when the function returns
    // true.
    position = probe.get_position();
    size = probe.get_size();
    // The drawer belongs to the caller and outlives this local box, so the links are undone before
    // the box goes.
    probe.set_master(nullptr);
    probe.set_reference(nullptr);
    return size_taken;
}

// The block is a tool rather than a lasting part: it puts single drawers into its parent module,
// from the top down, counts those made and refused, and then marks itself for deletion. The
// drawers become children of the module, not of the block.
object* variable_size_drawer_block::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    object* placed = interior_object::place(p, s);
    m_created = 0;
    m_refused = 0;
    auto* module = dynamic_cast<carcass_module*>(get_parent());
    if (rundvik_policy_of(module) && m_drawer_height > 0) {
        // Whole drawers only: a height of 6400 with drawers of 2000 gives 3, and the remaining 400
        // stays empty. The test above keeps a drawer height of 0 out of this division.
        const int n = get_height() / m_drawer_height;
        std::vector<std::pair<int, int>> placed_ranges;
        for (int i = 0; i < n; ++i) {
            auto made = std::make_unique<variable_size_drawer>(get_repository());
            // The drawer gets its kind and front height before the probe, because its own rules
            // answer there and should judge the drawer as it will stand.
            made->set_onlaying(m_onlaying);
            made->set_front_height(m_drawer_height);
            vector3<int> where;
            vector3<int> extent;
            const bool size_taken = probe_drawer_place(module, i, *made, where, extent);
            // A drawer the module refuses, or whose snapped place another
            // drawer of the block took, is left out (and told).
            bool taken_by_other = false;
            for (const auto& [bottom, top] : placed_ranges) {
                // Ranges that merely touch do not collide: 0 to 2000 and 2000 to 4000 can stand
                // together, while 1990 to 3990 would be left out.
                taken_by_other = taken_by_other || (where.y < top && where.y + extent.y > bottom);
            }
            if (!size_taken || taken_by_other) {
                log_error("drawer block " + get_id() + ": no place for drawer " + std::to_string(i + 1) + " of " +
                          std::to_string(n) + " in module " + module->get_id());
                ++m_refused;
                continue;
            }
            variable_size_drawer* d = made.get();
            // Until the module has taken the drawer, the unique_ptr owns it and deletes it on any
            // way out of this round. Releasing it before add_object succeeds would leak a refused
            // drawer.
            if (!module->add_object(d)) {
                ++m_refused;
                continue;
            }
            made.release();
            d->place(where, extent);
            // The range is read from the drawer after placing, not from the probe, so later
            // drawers are tested against where this one really stands.
            placed_ranges.emplace_back(d->get_position().y, d->get_position().y + d->get_height());
            check_conflicts(d, 1);
            ++m_created;
        }
    }
    // This happens also when no drawer was made or the module is of another line. The block is
    // only marked, as its pointer is still returned to the caller.
    mark_for_delete(true);
    return placed;
}

// ---- Variable drawer blendes ----

namespace drawers_drawer_kinds_placing {

// The double drawer sets among the part's descendants that lie within the
// height range [y, top] and share a vertical edge with the range [x, right]
// (side by side only, or also standing on the same edge).
std::vector<double_vardrawer_set*> sets_beside(object* parent, const sized_object& blende, bool same_edge_too)
{
    std::vector<double_vardrawer_set*> found;
    if (!parent) {
        return found;
    }
    const vector3<int> p = blende.get_position();
    const int right = p.x + blende.get_width();
    const int top = p.y + blende.get_height();
    for (double_vardrawer_set* set : find_descendants<double_vardrawer_set>(parent)) {
        const vector3<int> q = set->get_position();
        const int set_right = q.x + set->get_width();
        // A set must lie wholly within the blende's height; one that sticks out above or below is
        // not counted as its neighbour.
        if (q.y < p.y || q.y + set->get_height() > top) {
            continue;
        }
        // Edges must meet exactly. For a blende from 3000 to 4000, a set starting at 4000 or
        // ending at 3000 is side by side, and one starting at 3000 or ending at 4000 shares the
        // same edge.
        const bool side_by_side = set_right == p.x || q.x == right;
        const bool same_edge = set_right == right || q.x == p.x;
        if (side_by_side || (same_edge_too && same_edge)) {
            found.push_back(set);
        }
    }
    return found;
}

} // namespace drawers_drawer_kinds_placing

// The clear range between the sides at the point. Blendes are not among the bounds, so a blende
// does not limit its own span. Without a module the range is empty, from 0 to 0.
std::pair<int, int> variable_size_drawer_blende::free_span(const carcass_module* module, const vector3<int>& point)
{
    static const std::vector<std::string> sides{qrv_distancing_side, qrv_module_internal_side};
    return module ? module->get_internal_x_range_by_class(point, sides) : std::pair<int, int>(0, 0);
}

int variable_size_drawer_blende::nearer_end(const std::pair<int, int>& span, int x)
{
    // The exact middle goes to the left end: in a span from 190 to 6190, an x of 3190 gives 190
    // and 3191 gives 6190.
    return x > span.first + (span.second - span.first) / 2 ? span.second : span.first;
}

bool variable_size_drawer_blende::has_side_on_left() const
{
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    // A blende that does not start at the left end of its span stands at the right one, and its
    // side board then faces left, towards the drawers. Without a module the answer is false.
    return module && get_position().x != free_span(module, get_position()).first;
}

// Builds an angle of a front board and a side board from the line's thicknesses and the end of the
// span at which the blende stands. In other lines the boards are left as they are.
void variable_size_drawer_blende::recalc_primitives()
{
    interior_object::recalc_primitives();
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    const auto* rundvik = module ? dynamic_cast<const rundvik_info*>(module->get_interior_info()) : nullptr;
    if (!rundvik) {
        return;
    }
    const int w = get_width();
    const int h = get_height();
    const int d = get_depth();
    const int t = rundvik->get_side_thickness();
    const int s = rundvik->get_part_thickness(this);
    const bool covers = rundvik->blende_front_covers_side();
    const int m = 30;
    m_side_symbol.set_name("side symbol");
    m_side_symbol.set_size(vector3<double>(s - 2 * m, h - 2 * m, 10));
    // Either the front runs over the full width and the side ends behind it, or the side runs to
    // the front plane and the front is narrower. With w = 1000, d = 5600 and both thicknesses 190,
    // that is 1000 and 5410, or 810 and 5600.
    if (covers) {
        m_front.set_size(vector3<double>(w, h, t));
        m_side.set_size(vector3<double>(t, h, d - t));
    } else {
        m_front.set_size(vector3<double>(w - s, h, t));
        m_side.set_size(vector3<double>(t, h, d));
    }
    if (!has_side_on_left()) {
        m_front.set_position(vector3<int>(0, 0, d - t));
        m_side_symbol.set_position(vector3<int>(w - t - m, m, d + 10));
        m_side.set_position(vector3<int>(w - t, 0, 0));
    } else {
        m_front.set_position(vector3<int>(covers ? 0 : s, 0, d - t));
        m_side_symbol.set_position(vector3<int>(m, m, d + 10));
        m_side.set_position(vector3<int>(0, 0, 0));
    }
    set_need_prim_update();
}

// Puts the blende at the back and at the nearer end of its span, then snaps the height by the
// line's rule. The x comes first because the height is asked for with the finished point.
bool variable_size_drawer_blende::snap_position(carcass_module* module, vector3<int>& position)
{
    const rundvik_info* rundvik = rundvik_policy_of(module);
    if (!rundvik) {
        return false;
    }
    position.z = 0;
    position.x = nearer_end(free_span(module, position), position.x);
    const interior_info* standard = find_interior_info("rundvik");
    const int u = standard ? standard->get_drawer_min_height(false) : 1190;
    if (rundvik->shows_blende_text()) {
        // Here the height is snapped as that of a drawer lying 40 + u above the blende's bottom,
        // and the same amount is taken off again. With u = 1190, a bottom at 2000 is asked as
        // 3230; an answer of 3300 gives 2070.
        vector3<int> probe = position;
        probe.y += 40 + u;
        position.y = rundvik->snap_drawer_position(2, false, probe, 0, module->get_height(), 840) - u - 40;
    } else {
        position.y = rundvik->snap_blende_position(true, position, 0, module->get_height());
    }
    return true;
}

bool variable_size_drawer_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    return module && snap_position(module, position);
}

// Tells whether a usable drawer width remains beside the blende. The width and height may be
// negative, since a blende at the right end is sized leftwards, hence the absolute values.
bool variable_size_drawer_blende::leaves_room(carcass_module* module, const vector3<int>& at, const vector3<int>& size,
                                              int drawer_room) const
{
    // The drawer beside the blende: the first of the module's variable
    // drawers in the blende's free span whose height range meets the blende's.
    const auto [left, right] = free_span(module, at);
    const int bottom = at.y;
    const int top = at.y + std::abs(size.y);
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(module)) {
        const vector3<int> q = d->get_position();
        if (q.x >= left && q.x + d->get_width() <= right && q.y < top && q.y + d->get_height() > bottom) {
            // A drawer_room of 0 stands for the drawer's own least width. A drawer 6000 wide with
            // a least width of 4000 leaves room for a blende of up to 2000.
            const int room = drawer_room > 0 ? drawer_room : d->get_min_width();
            return d->get_width() >= room + std::abs(size.x);
        }
    }
    // With no drawer there yet, 4000 must stay free: a span of 6000 takes a blende of at most
    // 2000.
    return std::abs(size.x) + 4000 <= right - left;
}

bool variable_size_drawer_blende::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size.x = get_width();
    size.z = get_depth();
    auto* module = dynamic_cast<carcass_module*>(reference);
    const rundvik_info* rundvik = rundvik_policy_of(module);
    if (!rundvik) {
        return false;
    }
    size.z = module->get_depth();
    const vector3<int> p = placed ? placed->get_position() : get_position();
    vector3<int> g = p;
    // The asked top is snapped from a point 50 below it, and a negative height counts as 0. The
    // drawer rule's answer gets the 50 back, while the blende rule's answer is used as the top
    // directly. A blende is never lower than 1280.
    g.y = p.y + std::max(0, size.y) - 50;
    const int top = rundvik->shows_blende_text()
                        ? rundvik->snap_drawer_position(2, false, g, 0, module->get_height(), 840) + 50
                        : rundvik->snap_blende_placing_position(true, g, 0, module->get_height());
    size.y = std::max(top - p.y, 1280);
    // snap_position put x exactly on an end of the span, so equality is enough. At the right end
    // the width turns negative: x = 6190 with 1000 becomes -1000, which covers 5190 to 6190.
    if (p.x == free_span(module, p).second) {
        size.x = -size.x;
    }
    return leaves_room(module, p, size, 0);
}

void variable_size_drawer_blende::place_as_blende()
{
    auto* module = dynamic_cast<carcass_module*>(get_parent());
    if (!module) {
        return;
    }
    if (auto* run = dynamic_cast<carcass_run*>(module->get_walled_run()); run && !run->has_drawer_style(true)) {
        interior_object* with = run->apply_common_drawer_raster(this);
        interior_object* without = run->apply_common_drawer_raster(nullptr);
        run->clear_drawer_range(with, without, module);
    }
    if (const rundvik_info* rundvik = rundvik_policy_of(module)) {
        const int t = rundvik->get_default_thickness(module, nullptr);
        const vector3<int> p = get_position();
        // The shelves are asked for half a thickness outside the blende's edges: with t = 190 and
        // a blende from 2000 to 4000, at 1905 and 4095. calc_env_dependencies later demands a
        // shelf on both sides.
        create_shelf_at(module, vector3<int>(p.x, p.y - t / 2, p.z), get_repository(), 1);
        create_shelf_at(module, vector3<int>(p.x, p.y + t / 2 + get_height(), p.z), get_repository(), 1);
    }
}

object* variable_size_drawer_blende::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Turns the negative width from adapt_placing_size into a normal position and size first. The
    // steps after it read the stored position and height, so the blende must be placed before
    // place_as_blende runs.
    correct_for_negative_size(p, s, this);
    object* placed = interior_object::place(p, s);
    place_as_blende();
    return placed;
}

// Reports an error unless a shelf lies under the blende and another above it. The old error is
// cleared first, so that it goes away once the shelves are there.
void variable_size_drawer_blende::calc_env_dependencies()
{
    reset_error_state(1);
    interior_object::calc_env_dependencies();
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    const vector3<int> at = get_position();
    const vector3<int> p(at.x + get_width() / 2, at.y, at.z);
    const vector3<int> q(at.x + get_width() / 2, at.y + get_height(), at.z);
    const shelf* below = module ? module->find_shelf_at(p) : nullptr;
    const shelf* above = module ? module->find_shelf_at_position(q) : nullptr;
    // A gap of up to 20 is tolerated at both ends: for a blende from 2000 to 4000 the lower shelf
    // must reach at least 1980 and the upper one start no higher than 4020. Without a module both
    // shelves are null and the blende counts as not held.
    const bool held = below && above && below->get_position().y + below->get_height() >= at.y - 20 &&
                      above->get_position().y <= at.y + get_height() + 20;
    if (!held) {
        set_error_state(1);
        set_error_msg_id(ERR_BLENDE_NOT_SUPPORTED);
    }
}

// Unlike the blende of single drawers, this one accepts modules of any line. A point within a
// double set, edges included, is drawn to the bottom of that set before the raster is asked.
bool double_vardrawer_set_blende::snap_position(carcass_module* module, vector3<int>& position)
{
    if (!module) {
        return false;
    }
    position.z = 0;
    position.x = nearer_end(free_span(module, position), position.x);
    for (const double_vardrawer_set* set : find_descendants<double_vardrawer_set>(module)) {
        const vector3<int> q = set->get_position();
        if (q.x <= position.x && position.x <= q.x + set->get_width() && q.y <= position.y &&
            position.y <= q.y + set->get_height()) {
            position.y = q.y;
        }
    }
    // Without a line there is no raster, and the height found so far is accepted.
    if (const interior_info* info = module->get_interior_info()) {
        const int t = info->get_raster_offset(this, module);
        int snapped = 0;
        if (!info->snap_part_position(position.y - t, snapped, 0, module->get_height() + t, this, 0)) {
            return false;
        }
        position.y = snapped + t;
    }
    return true;
}

bool double_vardrawer_set_blende::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    return module && snap_position(module, position);
}

bool double_vardrawer_set_blende::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size.x = get_width();
    size.z = get_depth();
    auto* module = dynamic_cast<carcass_module*>(reference);
    if (!module) {
        return false;
    }
    size.z = module->get_depth();
    // The height is fixed, whatever was asked for, and the 4000 passed to leaves_room replaces the
    // least width of the neighbouring drawer.
    size.y = 3340;
    const vector3<int> p = placed ? placed->get_position() : get_position();
    if (p.x == free_span(module, p).second) {
        size.x = -size.x;
    }
    return leaves_room(module, p, size, 4000);
}

object* double_vardrawer_set_blende::place(const vector3<int>& position, const vector3<int>& size)
{
    object* placed = variable_size_drawer_blende::place(position, size);
    place_as_blende();
    return placed;
}

void double_vardrawer_set_blende::on_set_parent(object* old_parent, object* new_parent)
{
    set_flag(FLAG_PASSIVE_COLORING);
    variable_size_drawer_blende::on_set_parent(old_parent, new_parent);
    // The blende takes the sets' colour while still passive, so that it does
    // not pass it back to them (D-167).
    for (double_vardrawer_set* set : sets_beside(new_parent, *this, true)) {
        const refcount_ptr<object_color> colour = set->get_color();
        if (colour && colour.get() != get_color().get()) {
            set_color(colour);
        }
    }
    // From here on a change of the blende's colour reaches the sets again through on_set_color.
    remove_flag(FLAG_PASSIVE_COLORING);
}

void double_vardrawer_set_blende::on_set_color(const refcount_ptr<object_color>& old_color,
                                               const refcount_ptr<object_color>& new_color)
{
    variable_size_drawer_blende::on_set_color(old_color, new_color);
    // While the flag is set the blende only receives a colour, and a null colour is not passed on.
    if (get_flag(FLAG_PASSIVE_COLORING) || !new_color) {
        return;
    }
    for (double_vardrawer_set* set : sets_beside(get_parent(), *this, false)) {
        // Sets that already have the colour are skipped, which also ends the exchange if a set
        // should colour the blende in return.
        if (set->get_color().get() != new_color.get()) {
            set->set_color(new_color);
        }
    }
}

} // namespace zel
