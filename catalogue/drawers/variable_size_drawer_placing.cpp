// zel::variable_size_drawer in the walled modules: placing on the Rundvik
// drawer raster and the guider depths, what placing does around the drawer
// (construction shelves of the Rundvik levels, the glass front and grip of
// the interior's drawers, the drawer zone, doors and shelf lights), the
// check after every change, the front overlaps from the edges around it,
// and the colour rules that read the interior
// (catalogue/drawers/variable_size_drawer.h declares them). The module and
// the walled interior that holds it are asked through carcass_module and
// carcass_run (catalogue/carcass/carcass_module.h).
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/data/glass_texture_variants.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/grips/grip_models.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/part_base/module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/rundvik_info.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"

#include <string>
#include <vector>

namespace zel {

namespace drawers_variable_size_drawer_placing {

// A construction shelf stands this far above a drawer level.
constexpr int level_shelf_rise = 60;

// A null colour and a group the catalogue does not have both give false, so the answer cannot tell
// a colour outside the group from a missing group. adapt_color tests for the glass group itself
// before it relies on this.
bool in_group(const std::string& key, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> group = find_color_group(key);
    return group && group->contains_color(color);
}

// A drawer without a colour counts as not glass, so comparing glass(a) with glass(b) works for
// uncoloured drawers too.
bool glass(const refcount_ptr<object_color>& color)
{
    return in_group(GLASS_ALL, color);
}

// Null is accepted and gives false, so callers pass get_parent() straight in. After a true answer
// they static_cast the parent to sized_object or interior_object without a further check.
bool in_sub_module(const object* o)
{
    return dynamic_cast<const drawer_sub_module*>(o) || dynamic_cast<const drawer_sub_module_v2*>(o);
}

// Doubles as the test for the Rundvik line: null comes back for a null module and for a module
// whose interior info is of another kind.
const rundvik_info* rundvik_of(const carcass_module* module)
{
    return module ? dynamic_cast<const rundvik_info*>(module->get_interior_info()) : nullptr;
}

// The height of a position of another module in the frame of `own`.
int level_in(const carcass_module* own, const carcass_module* other, int y)
{
    // With the other module at y 500 and the own one at 200, its position 100 becomes 100 + 500 -
    // 200 = 400.
    return y + other->get_position().y - own->get_position().y;
}

} // namespace drawers_variable_size_drawer_placing

using namespace drawers_variable_size_drawer_placing;

// ---- Depths ----

int variable_size_drawer::get_available_depth(const object* module) const
{
    // An object that is no carcass module counts with a usable depth of 0, which leaves just the
    // onlay depth for an onlaying drawer.
    const auto* m = dynamic_cast<const carcass_module*>(module);
    const int usable = m ? m->get_usable_depth() : 0;
    return usable + (is_onlaying() ? get_onlay_depth() : 0);
}

vector3<int> variable_size_drawer::get_catalog_size() const
{
    vector3<int> size = drawer::get_catalog_size();
    const object* parent = get_parent();
    if (in_sub_module(parent)) {
        // The cast relies on in_sub_module having just confirmed the parent's type.
        size.x = static_cast<const sized_object*>(parent)->get_width();
    }
    if (carcass_module* m = carcass_module_above(*this)) {
        // The depth is taken at the height of the drawer's bottom, so under a slope the same
        // drawer can report another depth after a vertical move.
        const auto [front, back] = m->get_depth_under_slope(get_position().y);
        size.z = static_cast<int>(front - back);
    }
    return size;
}

// The point selects the opening: its width is measured between the limits left and right of that
// point. adapt_placing_size compares the result at several heights of one drawer.
int variable_size_drawer::free_width_at(const object* module, const vector3<int>& point) const
{
    const auto [left, right] = free_range(module, point, get_width_limiting_types());
    return right - left;
}

// ---- The Rundvik raster ----

bool variable_size_drawer::snap_rundvik_height(carcass_module* module, vector3<int>& top)
{
    // Takes the drawer's top, not its bottom, and changes top.y only when the snap succeeds. A
    // false answer means either another line than Rundvik or no raster step within the limits.
    const rundvik_info* rundvik = rundvik_of(module);
    if (!rundvik) {
        return false;
    }
    // Onlaying fronts step by the fine raster E (the single and double
    // onlaying heights differ by its 960), inlaying ones by raster D (1230).
    const measure_obj& raster =
        is_onlaying() ? rundvik->get_drawer_raster_e() : rundvik->get_drawer_raster_d();
    // The raster counts from the minimum drawer height. With a minimum of 1000 and a top at 3300
    // the raster is asked about 2300; if it answers 2460, the top becomes 3460.
    const int base = get_min_height();
    int snapped = 0;
    if (!raster.snap_between(top.y - base, snapped, 0, module->get_height())) {
        return false;
    }
    top.y = base + snapped;
    return true;
}

bool variable_size_drawer::snap_position_in_module(const carcass_module* module,
                                                   const vector3<int>& position) const
{
    if (!module) {
        return false;
    }
    // Snaps a copy of the drawer's top and asks whether it stayed where it was, so the position
    // passes only if it already lies on the raster. Nothing is moved.
    vector3<int> top = position;
    top.y += get_height();
    vector3<int> snapped = top;
    // The line's rule only reads the module and the drawer.
    auto* self = const_cast<variable_size_drawer*>(this);
    return self->snap_rundvik_height(const_cast<carcass_module*>(module), snapped) && snapped.y == top.y;
}

bool variable_size_drawer::is_at_rundvik_top_level() const
{
    const auto* module = dynamic_cast<const carcass_module*>(get_parent());
    const rundvik_info* rundvik = rundvik_of(module);
    if (!rundvik) {
        return false;
    }
    // The answer describes the whole module: the heights come from the drawers found in it, nested
    // ones included, and are compared with the second block top.
    const std::vector<variable_size_drawer*> drawers =
        collect_variable_size_drawers_deep(const_cast<carcass_module*>(module));
    // This drawer's own bottom is the starting value only when no drawers are found; otherwise the
    // walk starts at the module's origin.
    int running = drawers.empty() ? get_position().y : 0;
    for (const variable_size_drawer* d : drawers) {
        if (d->get_position().y > running) {
            running = d->get_position().y + d->get_height();
        }
    }
    return running == rundvik->get_drawer_block_top(1);
}

// ---- Placing ----

bool variable_size_drawer::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                  object* reference)
{
    // Refusal is a false return, and position may have been changed by then. For an onlaying ghost
    // this also leaves FLAG_OVERLAP_PLINTH set or cleared, which adapt_placing_size and
    // adapt_vertical_overlaps read, so a new position has to be adapted before its size.
    auto* module = dynamic_cast<carcass_module*>(reference);
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (module && info) {
        // A ghost is any placed object other than this drawer, null included. Its x is used as the
        // probe point as it stands, whereas the drawer's own x is its left edge and needs half the
        // width added.
        const bool ghost = placed != this;
        const int height = get_height();
        vector3<int> top = position;
        top.y += height;
        // The flag is decided from the position asked for, before the snap. When the drawer itself
        // is passed, the flag keeps its earlier value.
        if (ghost && is_onlaying()) {
            if (position.y < info->get_base_height() && info->uses_drawer_raster()) {
                set_flag(FLAG_OVERLAP_PLINTH);
            } else {
                remove_flag(FLAG_OVERLAP_PLINTH);
            }
        }
        if (!snap_rundvik_height(module, top)) {
            return false;
        }
        if (placed && placed->get_height() > 0) {
            // Turns the snapped top back into a bottom. With top 3460 and height 2460 this is
            // 1000; a plinth offset of 730 lowers it to 270. adapt_placing_size adds the same 730
            // to the height, so the top is still 270 + 3190 = 3460.
            position.y = top.y - height;
            if (get_flag(FLAG_OVERLAP_PLINTH)) {
                position.y -= info->get_drawer_height_offset();
            }
        }
        vector3<int> probe = top;
        if (!ghost) {
            probe.x += get_width() / 2;
        }
        // An onlaying front is probed half a board below its top, the same shift
        // adapt_placing_size gives its upper probe. A board of 190 moves the probe from 3460 to
        // 3365.
        if (is_onlaying()) {
            probe.y -= info->get_default_thickness(module, nullptr) / 2;
        }
        const auto [left, right] = free_range(module, probe, get_width_limiting_types());
        // The drawer starts at the left edge of the opening, wherever in that opening the probe
        // fell.
        position.x = left;
        // The same depth calculation as in adapt_placing_size; the two must agree, because z below
        // is derived from this depth and the size is set there.
        int depth = module->get_depth() - get_depth_reserve(module);
        if (!snap_depth(depth)) {
            return false;
        }
        // z plus depth comes to the same front plane whatever depth was snapped, so a shorter
        // drawer leaves its spare room behind it. With a range depth of 5600, no back panel space
        // and a depth of 5000, z is 600.
        position.z = module->get_depth_for_range(left, right) + module->get_backpanel_space() - depth +
                     (is_onlaying() ? get_onlay_depth() : 0);
        // Catches a bottom below the module's origin, which the plinth offset can cause.
        if (position.y < 0) {
            return false;
        }
        // Asks the run for drawers of the opposite style: an inlaying drawer is refused where
        // onlaying ones exist and the other way round, unless the line allows mixing. Without a
        // run there is nothing to compare.
        if (auto* run = dynamic_cast<carcass_run*>(module->get_walled_run());
            run && !info->allows_mixed_drawer_fronts() && run->has_drawer_style(!is_onlaying())) {
            return false;
        }
        return true;
    }
    // A drawer sub-module decides the position alone, so the raster, width and front style checks
    // above do not apply.
    if (auto* sub = dynamic_cast<drawer_sub_module*>(reference)) {
        position = sub->get_drawer_position(this, position);
        return true;
    }
    if (auto* sub = dynamic_cast<drawer_sub_module_v2*>(reference)) {
        position = sub->get_drawer_position(this, position);
        return true;
    }
    return false;
}

variable_size_drawer::module_size_rule variable_size_drawer::get_module_size_rule(const carcass_module& module) const
{
    const interior_info* info = module.get_interior_info();
    const int height = get_height();
    // The values are given by position, so their order must follow the declaration of
    // module_size_rule. Without interior info the gap is 0.
    return {height, height / 2, false, 0, info ? info->get_drawer_bottom_gap() : 0};
}

bool variable_size_drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size.y = get_height();
    // Only a starting value: the module branch replaces it with the measured width, and a drawer
    // sub-module receives it as the proposed size.
    size.x = 8000;
    if (auto* module = dynamic_cast<carcass_module*>(reference)) {
        const interior_info* info = module->get_interior_info();
        const module_size_rule rule = get_module_size_rule(*module);
        const int height = rule.height;
        size.y = height;
        // Counterpart of the lowered bottom in adapt_placing_position: the height grows by the
        // same offset, and place() takes the surplus off again.
        if (get_flag(FLAG_OVERLAP_PLINTH) && info) {
            size.y += info->get_drawer_height_offset();
        }
        const bool ghost = placed != this;
        vector3<int> p = placed ? placed->get_position() : get_position();
        if (!ghost) {
            p.x += get_width() / 2;
        }
        // Both copies are taken before p is moved to the centre, so their offsets count from the
        // drawer's bottom. The top probe stops 1 short of the upper edge to stay inside the
        // drawer: with y 1000 and height 2460 it lies at 3459, the bottom probe at 1000 and the
        // centre at 2230.
        vector3<int> p_top = p;
        p_top.y += (rule.top_probe_at_size ? size.y : height) - 1;
        vector3<int> p_bottom = p;
        p_bottom.y += rule.bottom_probe;
        const int board = info ? info->get_default_thickness(module, nullptr) : 0;
        // Onlaying probes move inwards by half a board at both ends. With a board of 190 the
        // example above gives 3364 and 1095.
        if (is_onlaying() && info) {
            p_top.y -= board / 2;
            p_bottom.y += board / 2;
        }
        p.y += rule.centre_probe;
        const auto width_at = [&](const vector3<int>& at) { return free_width_at(module, at); };
        size.x = width_at(p);
        size.z = module->get_depth() - get_depth_reserve(module);
        const int y = placed ? placed->get_position().y : get_position().y;
        const int module_height = module->get_height();
        // The width measured at the centre must reach the minimum, and a drawer lying wholly below
        // the module's origin is refused.
        if (size.x < get_min_width() || y + size.y < 0) {
            return false;
        }
        if (is_onlaying()) {
            const int gap = rule.onlay_top_extra;
            if (y + size.y - gap > module_height) {
                return false;
            }
            // The top of an onlaying front may not pass the position snapped from the module
            // height less half a board. A module 20000 high with a board of 190 gives a limit of
            // 19905. Missing interior info or a failed snap refuses the drawer.
            const int limit = module_height - board / 2;
            int snapped = 0;
            if (!info || !info->snap_part_position(limit, snapped, 0, limit, module, 1) ||
                y + size.y > snapped) {
                return false;
            }
        } else if (y + size.y > module_height) {
            return false;
        }
        vector3<int> at = placed ? placed->get_position() : get_position();
        // A true answer means refusal here, unlike the snap functions, whose true means success.
        if (check_off_raster_drawer_height(at, size, module, is_onlaying())) {
            return false;
        }
        // The opening must be equally wide over the full height of the drawer. If a partition ends
        // halfway up, the centre may measure 7620 and the top 5000, and the drawer is refused.
        if (width_at(p_top) != size.x || width_at(p_bottom) != size.x) {
            return false;
        }
        // The snap may still change size.z, and its failure refuses the size like the checks
        // above.
        return snap_depth(size.z);
    }
    if (auto* sub = dynamic_cast<drawer_sub_module*>(reference)) {
        size = sub->get_drawer_size(this, size);
        return true;
    }
    if (auto* sub = dynamic_cast<drawer_sub_module_v2*>(reference)) {
        size = sub->get_drawer_size(this, size);
        return true;
    }
    return false;
}

object* variable_size_drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    // Must come first: the height surplus below is worked out from a size that is no longer
    // negative.
    correct_for_negative_size(p, s, this);
    if (is_onlaying()) {
        // The drawer keeps its height; its top stays where it was asked for.
        const int d = s.y - get_height();
        p.y += d;
        s.y -= d;
    }
    object* parent = get_parent();
    // In a drawer sub-module the interior info comes from the parent, and the function ends here:
    // no shelves, common raster or run colours are touched.
    if (in_sub_module(parent)) {
        object* placed = drawer::place(p, s);
        set_interior_info(static_cast<interior_object*>(parent)->get_interior_info());
        add_default_grip();
        return placed;
    }
    auto* module = dynamic_cast<carcass_module*>(parent);
    object* run_object = module ? module->get_walled_run() : nullptr;
    auto* run = dynamic_cast<carcass_run*>(run_object);
    interior_object* top_before = nullptr;
    if (dynamic_cast<zel::module*>(parent) && run && !is_onlaying()) {
        // Taken before the drawer is placed. The result is compared with the raster as it stands
        // afterwards to clear the range between them near the end of this function, so the two
        // calls must stay on either side of drawer::place.
        top_before = run->apply_common_drawer_raster(this);
    }
    object* placed = drawer::place(p, s);
    // A drawer given no front height keeps its own.
    if (m_front_height > 0 && m_front_height != get_height()) {
        // The height has to be final before the shelf step below, which finds the block level from
        // position plus height.
        vector3<int> with_height = get_size();
        with_height.y = m_front_height;
        set_size_with_height(with_height);
    }

    if (const rundvik_info* rundvik = rundvik_of(module)) {
        const int top = get_position().y + get_height();
        // Construction shelves are touched only when the drawer's top closes one of the two drawer
        // blocks; at other heights the shelves stay as they are.
        if (top == rundvik->get_drawer_block_top(0) || top == rundvik->get_drawer_block_top(1)) {
            const int board = rundvik->get_default_thickness(module, nullptr);
            // Runs before the search below, so that the search meets only shelves that were not
            // removed.
            delete_shelves_in_height_range(module, top, top - rundvik->get_drawer_limit());
            shelf* kept = nullptr;
            for (object* child : module->get_child_objects()) {
                auto* s2 = dynamic_cast<shelf*>(child);
                // A shelf qualifies from just above the drawer's bottom up to one board above its
                // top. If several qualify, the last one in the child list is kept.
                if (s2 && s2->get_position().y > get_position().y && s2->get_position().y <= top + board) {
                    kept = s2;
                }
            }
            // Asked after drawer::place, so the new drawer's final position is part of the answer.
            const bool top_level = is_at_rundvik_top_level();
            if (kept) {
                vector3<int> moved = kept->get_position();
                // The shelf is placed from the block top, not from its old height: a block top of
                // 8000 puts it at 8060.
                moved.y = rundvik->get_drawer_block_top(top_level ? 1 : 0) + level_shelf_rise;
                kept->set_position(moved);
                kept->set_shelf_type(1);
            } else if (shelf* made = module->create_shelf()) {
                vector3<int> at(0, top + level_shelf_rise, get_position().z);
                // At the top level the calculated height stands. On the lower level the shelf's
                // own placing rule may still adjust it.
                if (!top_level) {
                    made->adapt_placing_position(made, at, module);
                }
                vector3<int> shelf_size(0, 0, 0);
                made->adapt_placing_size(made, shelf_size, module);
                made->set_position(at);
                made->set_size(shelf_size);
                made->set_shelf_type(1);
                // The module takes over the shelf only if add_object succeeds; otherwise it still
                // belongs to this function and is deleted here.
                if (!module->add_object(made)) {
                    delete made;
                }
            }
        }
    }

    if (module && run) {
        variable_size_drawer* grip_source = nullptr;
        for (variable_size_drawer* other : collect_variable_size_drawers_deep(run_object)) {
            if (other == this) {
                continue;
            }
            // The first other drawer in the run is the fallback, and a drawer with the same parent
            // replaces it. Among several such neighbours the last one visited gives the grip.
            if (!grip_source || other->get_parent() == get_parent()) {
                grip_source = other;
            }
            // Glass and other fronts are not mixed in a run: the new drawer takes the colour of
            // the first coloured drawer that differs from it in this respect. The passive flag
            // keeps on_set_color from sending that colour back through the run.
            if (glass(other->get_color()) != glass(get_color()) && other->get_color()) {
                set_flag(FLAG_PASSIVE_COLORING);
                set_color(other->get_color());
                remove_flag(FLAG_PASSIVE_COLORING);
                break;
            }
        }
        if (grip_source) {
            replace_grip(grip_source->get_grip());
        }
    }
    if (top_before) {
        // top_before is set only when a run exists, so run needs no test of its own here.
        run->clear_drawer_range(top_before, run->apply_common_drawer_raster(nullptr), module);
    }
    add_default_grip();
    if (module) {
        // The doors worked out their surroundings without the new drawer and have to do so again.
        for (turning_door* door : find_turning_doors(module)) {
            door->calc_env_dependencies();
        }
        for (shelf_light* light : find_descendants<shelf_light>(module)) {
            const auto* holder = dynamic_cast<const shelf*>(light->get_parent());
            if (holder && holder->has_drawer_below()) {
                // A light whose shelf now has a drawer below it is marked for deletion rather than
                // deleted on the spot.
                light->mark_for_delete(true);
            }
        }
    }
    return placed;
}

// ---- The check ----

void variable_size_drawer::calc_env_dependencies()
{
    // The base check comes first. A drawer narrower than the minimum, or one without a fitting
    // depth, is then marked for deletion and left without further adjustment.
    drawer::calc_env_dependencies();
    if (get_width() < get_min_width()) {
        mark_for_delete(true);
        return;
    }
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    if (auto* module = dynamic_cast<carcass_module*>(get_parent())) {
        // on_set_color requests this. The request is cleared only after a depth was found.
        if (m_needs_depth_update) {
            int depth = module->get_depth() - get_depth_reserve(module);
            if (!snap_depth(depth)) {
                mark_for_delete(true);
                return;
            }
            size.z = depth;
            // With a usable depth of 5600, an onlay depth of 190 and a drawer depth of 5000, z
            // becomes 790.
            position.z = get_available_depth(module) - depth;
            m_needs_depth_update = false;
        }
        // The opening is looked up from the middle of the drawer. If its width has changed, the
        // drawer takes its left edge and width, keeping height and depth.
        const vector3<int> centre(position.x + size.x / 2, position.y + size.y / 2, position.z);
        const auto [left, right] = free_range(module, centre, get_width_limiting_types());
        if (right - left != size.x) {
            position = vector3<int>(left, position.y, position.z);
            size = vector3<int>(right - left, size.y, size.z);
        }
    } else if (auto* sub = dynamic_cast<drawer_sub_module_v2*>(get_parent()); sub && m_needs_depth_update) {
        position = sub->get_drawer_position(this, position);
        size = sub->get_drawer_size(this, size);
        m_needs_depth_update = false;
    }
    // The base check above saw the old box, so it runs again, but only after a real change.
    if (position != get_position() || size != get_size()) {
        set_size(size);
        set_position(position);
        drawer::calc_env_dependencies();
    }
    // Needs the final box, because the overlaps are measured from the drawer's bottom and top.
    adapt_vertical_overlaps();
    check_grips_blocked();
}

// ---- Front overlaps from the edges around the front ----

void variable_size_drawer::adapt_vertical_overlaps()
{
    auto* module = dynamic_cast<carcass_module*>(get_parent());
    if (!is_onlaying() || !module) {
        return;
    }
    const interior_info* info = module->get_interior_info();
    // Without interior info the board thickness is 0. The ranges tested for drawers and doors are
    // then empty, so these cover no edge.
    const int covered = info ? info->get_drawer_top_gap(false) : 0;
    const int free_edge = info ? info->get_drawer_top_gap(true) : 90;
    const int board = info ? info->get_default_thickness(module, nullptr) : 0;
    const int bottom = get_position().y;
    const int top = bottom + get_height();
    bool top_covered = false;
    bool bottom_covered = false;
    for (carcass_module* linked : module->collect_linked_carcass_modules()) {
        for (object* child : linked->get_child_objects()) {
            auto* part = dynamic_cast<sized_object*>(child);
            if (!part || part == this) {
                continue;
            }
            // Linked modules may stand at other heights, so their parts are first converted to
            // this module's frame.
            const int y = level_in(module, linked, part->get_position().y);
            const int end = y + part->get_height();
            const bool drawer_part = dynamic_cast<variable_size_drawer*>(child) != nullptr;
            const bool door = dynamic_cast<turning_door*>(child) != nullptr;
            // A trouser rack above does not cover the top edge, while one below does cover the
            // bottom edge. With bottom 1000, top 3460 and a board of 190, a part starting at 3460
            // to 3649 covers the top, and one ending at 811 to 1000 covers the bottom.
            if ((drawer_part && !dynamic_cast<pants_drawer_rack*>(child)) || door) {
                top_covered = top_covered || (y >= top && y < top + board);
            }
            if (drawer_part || door) {
                bottom_covered = bottom_covered || (end <= bottom && end > bottom - board);
            }
        }
        for (object* extra : linked->collect_extra_objects()) {
            auto* part = dynamic_cast<sized_object*>(extra);
            if (!part) {
                continue;
            }
            const int y = level_in(module, linked, part->get_position().y);
            // Extra objects have wider ranges than drawers and doors. One lying entirely within
            // the front's height, say from 2000 to 2500 beside a front from 1000 to 3460, covers
            // both edges.
            top_covered = top_covered || (y > bottom && y < top + board);
            bottom_covered =
                bottom_covered || (y + part->get_height() > bottom - board && y + part->get_height() < top);
        }
    }
    int bottom_overlap = bottom_covered ? covered : free_edge;
    if (get_flag(FLAG_OVERLAP_PLINTH)) {
        const int x0 = get_position().x;
        const int x1 = x0 + get_width();
        for (object* child : module->get_child_objects()) {
            auto* base = dynamic_cast<plinth*>(child);
            if (!base) {
                continue;
            }
            const int end = base->get_position().y + base->get_height();
            const int px = base->get_position().x;
            // The plinth must end within one board below the drawer and share some width with it;
            // merely touching at the side does not count. Its overlap then replaces the one chosen
            // above.
            if (end <= bottom && end > bottom - board && px < x1 && x0 < px + base->get_width()) {
                bottom_overlap = info ? info->get_drawer_height_offset() : 730;
            }
        }
    }
    const int top_overlap = top_covered ? covered : free_edge;
    // Index 2 is the top edge and index 3 the bottom edge. Each is written only when its value
    // differs.
    if (get_front_overlap(2) != top_overlap) {
        set_front_overlap(2, top_overlap);
    }
    if (get_front_overlap(3) != bottom_overlap) {
        set_front_overlap(3, bottom_overlap);
    }
    recalc_primitives();
}

// ---- Grips handed to the module ----

void variable_size_drawer::on_grip_added(interior_grip* grip)
{
    // A drawer read from a design keeps the grips the design gives the others.
    if (get_flag(FLAG_PASSIVE_GRIP_CHANGE) || is_reading_from_xml()) {
        // Stops here so that the grip is not passed on to the neighbouring drawers.
        return;
    }
    if (auto* module = dynamic_cast<carcass_module*>(get_parent())) {
        module->update_push_to_open_grips(this, grip);
    } else if (auto* sub = dynamic_cast<drawer_sub_module_v2*>(get_parent())) {
        sub->align_push_to_open_grips(this, grip);
    }
}

// ---- Colours ----

namespace drawers_variable_size_drawer_placing {

// The line whose colour rule a drawer follows (its interior's; a drawer in
// a drawer sub-module follows the line whose parts its interior's line uses:
// the legacy 19 mm line's the Rundvik line), and whether its interior leaves
// glass fronts out.
const interior_info* colour_line(const variable_size_drawer& drawer, bool& glass_limited)
{
    // Set before the early return, so a drawer outside a run is never limited by glass rules.
    glass_limited = false;
    const interior_info* info = drawer.get_interior_info();
    object* run = carcass_run_above(drawer);
    const auto* run_part = dynamic_cast<const interior_object*>(run);
    if (!run_part) {
        return info;
    }
    bool pull_shelf = false;
    // One pull shelf of a variant other than 1 anywhere in the run is enough to exclude glass from
    // its drawers.
    for (const variable_size_pullshelf* p : find_descendants<variable_size_pullshelf>(run)) {
        pull_shelf = pull_shelf || p->get_variant() != 1;
    }
    glass_limited = pull_shelf || drawer.is_onlaying() || !find_descendants<pants_drawer_rack>(run).empty();
    // Inside a run the run's line replaces the drawer's own. The result may be null, which both
    // callers treat as no line rule.
    info = run_part->get_interior_info();
    if (info && in_sub_module(drawer.get_parent())) {
        info = info->get_part_source_info();
    }
    return info;
}

} // namespace drawers_variable_size_drawer_placing

bool variable_size_drawer::adapt_color(refcount_ptr<object_color>& color)
{
    if (color && !find_color_group(GLASS_ALL) &&
        zel::doors::glass_variants_by_colour.count(color->get_id()) != 0) {
        // Without the group the glass rules cannot tell: a glass front is refused.
        log_error("drawer " + get_id() + ": the glass colour " + color->get_id() +
                  " is refused: the catalogue has no colour group " + GLASS_ALL);
        return false;
    }
    bool glass_limited = false;
    const interior_info* info = colour_line(*this, glass_limited);
    if (!info) {
        // Without a line no colour rule applies and the colour is accepted.
        return true;
    }
    // This refusal holds for every line and comes before the line's own lists.
    if (in_group("DENIED_COLORS_DRAWER_FRONT", color)) {
        return false;
    }
    if (const refcount_ptr<color_group> denied = info->get_denied_colors(this, false);
        denied && color && denied->contains_color(color)) {
        return false;
    }
    refcount_ptr<color_group> allowed;
    const std::string key = info->get_drawer_color_group();
    if (!key.empty()) {
        allowed = find_color_group(key);
    }
    if (const refcount_ptr<color_group> special = info->get_extra_allowed_colors(this, false)) {
        // The extra colours replace the line's group instead of adding to it, so a colour found
        // only in that group is then refused.
        allowed = special;
    }
    // Comes before the allowed group, so glass is refused here even if that group lists it.
    if (glass_limited && glass(color)) {
        return false;
    }
    // Without an allowed group any colour still in play passes, even null. With a group, null is
    // refused.
    return !allowed || (color && allowed->contains_color(color));
}

// Returns 0 for no colour, 1 for an accepted one, 3 for one that is refused although the line's
// drawer group contains it, and 2 for other refusals. A glass colour from the line's group in a
// run with a trouser rack gives 3.
int variable_size_drawer::allow_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return 0;
    }
    // adapt_color takes a non-const reference, so it works on a copy and the caller's colour stays
    // unchanged.
    refcount_ptr<object_color> asked = color;
    if (const_cast<variable_size_drawer*>(this)->adapt_color(asked)) {
        return 1;
    }
    bool glass_limited = false;
    const interior_info* info = colour_line(*this, glass_limited);
    if (!info) {
        return 2;
    }
    const std::string key = info->get_drawer_color_group();
    const refcount_ptr<color_group> group = key.empty() ? refcount_ptr<color_group>() : find_color_group(key);
    return group && group->contains_color(color) ? 3 : 2;
}

void variable_size_drawer::paint_parts(const refcount_ptr<object_color>& color)
{
    const interior_info* info = get_interior_info();
    // Inlaying fronts are rotated, onlaying ones only if the line does not link its front colours.
    // A material direction of 2 or 1 overrides this with rotated or not rotated; other values
    // leave it.
    bool rotated = !is_onlaying() || (info && !info->links_front_colors());
    if (get_front_material_direction() == 2) {
        rotated = true;
    } else if (get_front_material_direction() == 1) {
        rotated = false;
    }
    for (primitives::basic_object* part :
         {static_cast<primitives::basic_object*>(&m_front),
          static_cast<primitives::basic_object*>(&m_front_plate),
          static_cast<primitives::basic_object*>(&m_back), static_cast<primitives::basic_object*>(&m_bottom),
          static_cast<primitives::basic_object*>(&m_left_side),
          static_cast<primitives::basic_object*>(&m_right_side)}) {
        apply_color_to_primitive(part, color, rotated);
    }
    set_need_prim_update();
}

void variable_size_drawer::on_set_color(const refcount_ptr<object_color>& old_color,
                                        const refcount_ptr<object_color>& new_color)
{
    drawer::on_set_color(old_color, new_color);
    paint_parts(new_color);
    const child_list children = get_child_objects();
    for (object* child : children) {
        if (auto* divider = dynamic_cast<drawer_variable_section_divider*>(child)) {
            vector3<int> position = divider->get_position();
            vector3<int> size = divider->get_size();
            // fit_insert adjusts both values in place, and they are then written back to the
            // divider.
            fit_insert(divider, position, size);
            divider->set_position(position);
            divider->set_size(size);
        }
    }
    const bool keeps_grooves = in_group("HOLLIN_ALL", new_color) || in_group("HIGH_GLOSS_ALL", new_color);
    if (!keeps_grooves) {
        // Collected first and deleted afterwards, so the search result is not changed while it is
        // walked. Holders deeper down belong to other objects and stay.
        std::vector<grooves_holder*> holders;
        for (grooves_holder* holder : find_descendants<grooves_holder>(this)) {
            if (holder->get_parent() == this) {
                holders.push_back(holder);
            }
        }
        delete_collected(*this, holders, [this](object&, object& holder) { delete_child(&holder); });
    }
    interior_grip* grip = get_grip();
    const bool glass_front = glass(new_color);
    const refcount_ptr<color_group> internal_allowed = find_color_group("MELAMINE_GRIP_INTERNAL_ALLOWED");
    // A glass front keeps only a grip_zubor. Another front loses an internal grip unless its
    // colour is in the allowed group; if the catalogue lacks that group, the grip stays.
    const bool drops_grip =
        grip && ((glass_front && !dynamic_cast<grip_zubor*>(grip)) ||
                 (!glass_front && internal_allowed && dynamic_cast<grip_internal*>(grip) &&
                  !(new_color && internal_allowed->contains_color(new_color))));
    if (drops_grip) {
        delete_child(grip);
        add_default_grip();
    }
    // Only requests a new depth; calc_env_dependencies works it out on its next run.
    m_needs_depth_update = true;
    // The colour spreads through the run only when the front changes between glass and not glass;
    // swapping one non-glass colour for another leaves the other drawers alone. The passive flag
    // on each recoloured drawer keeps it from starting a walk of its own.
    if (!get_flag(FLAG_PASSIVE_COLORING) && glass(old_color) != glass_front) {
        if (object* run = carcass_run_above(*this)) {
            for (variable_size_drawer* other : collect_variable_size_drawers_deep(run)) {
                if (other != this && glass(other->get_color()) != glass_front) {
                    other->set_flag(FLAG_PASSIVE_COLORING);
                    other->set_color(new_color);
                    other->remove_flag(FLAG_PASSIVE_COLORING);
                }
            }
        }
    }
    recalc_primitives();
}

} // namespace zel
