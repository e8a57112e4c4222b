// The kinds of variable drawer in the walled modules: what their placing
// reads of the module and its line (catalogue/drawers/double_vardrawer_set.h
// declares them).
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/walled_module.h"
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

namespace interiors_drawer_kinds_placing {

// Whether the module's line would give the part the colour of every
// variable drawer in the module (flag 0: the main colour).
bool agrees_with_module_drawers(const object* part, object* reference)
{
    auto* module = dynamic_cast<walled_module*>(reference);
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        // Without a walled module or its line's info there is no colour to disagree with, so the
        // part is accepted.
        return true;
    }
    for (const variable_size_drawer* d : collect_variable_size_drawers_deep(module)) {
        // A part that already stands in the module is among the collected drawers and must not be
        // compared with itself.
        if (d == part) {
            continue;
        }
        const refcount_ptr<object_color> colour = d->get_color();
        // The colour objects are compared by identity: the line has to answer with the very object
        // it was asked about, and one differing drawer refuses the part.
        if (info->get_allowed_color(colour, part, 0).get() != colour.get()) {
            return false;
        }
    }
    return true;
}

// The children that bound a block's compartment.
const std::vector<std::string>& block_bounding_types()
{
    // Position and size both measure with this one list, so they see the same compartment edges.
    static const std::vector<std::string> types{qrv_distancing_side, qrv_module_internal_side,
                                                qrv_variable_size_drawer_blende};
    return types;
}

const rundvik_info* rundvik_policy_of(const object* reference)
{
    const auto* module = dynamic_cast<const walled_module*>(reference);
    // Null covers three cases: the reference is no walled module, the module has no info, or its
    // info is of another kind. Callers use this as their single guard.
    return module ? dynamic_cast<const rundvik_info*>(module->get_interior_info()) : nullptr;
}

} // namespace interiors_drawer_kinds_placing

using namespace interiors_drawer_kinds_placing;

bool variable_size_pullshelf::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                     object* reference)
{
    if (!variable_size_drawer::adapt_placing_position(placed, position, reference)) {
        return false;
    }
    // Variant 1 skips the colour comparison; other variants must agree with the drawers present.
    return get_variant() == 1 || agrees_with_module_drawers(this, reference);
}

bool pants_drawer_rack::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    return variable_size_drawer::adapt_placing_position(placed, position, reference) &&
           agrees_with_module_drawers(this, reference);
}

bool double_vardrawer_set::snap_rundvik_height(walled_module* module, vector3<int>& top)
{
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return false;
    }
    // Snapping runs in coordinates raised by c, and c is taken off again afterwards. With a raster
    // offset of 200, c is 250: a top at 7000 is asked for as 7250, and an answer of 7300 gives
    // 7050. On refusal top stays unchanged.
    const int c = info->get_raster_offset(this, module) + 50;
    int snapped = 0;
    if (!info->snap_part_position(top.y + c, snapped, 0, module->get_height() + c, this, 0)) {
        return false;
    }
    top.y = snapped - c;
    return true;
}

// ---- Block of variable drawers ----

bool variable_size_drawer_block::snap_block_top(walled_module* module, vector3<int>& point) const
{
    const rundvik_info* rundvik = rundvik_policy_of(module);
    if (!rundvik) {
        return false;
    }
    const int lower = rundvik->get_drawer_block_top(0);
    const int upper = rundvik->get_drawer_block_top(1);
    const std::vector<variable_size_drawer*> drawers = collect_variable_size_drawers_deep(module);
    // Drawers already present decide the level, whatever height the point has. Only a highest top
    // exactly equal to upper selects upper; with levels 6000 and 9000, a top of 8990 still gives
    // 6000.
    if (!drawers.empty()) {
        int top = 0;
        for (const variable_size_drawer* d : drawers) {
            top = std::max(top, d->get_position().y + d->get_height());
        }
        point.y = top == upper ? upper : lower;
        return true;
    }
    // In an empty module the room must exceed a level, not just equal it. With levels 6000 and
    // 9000 and room 10000, a point at 6100 goes to 9000 and one at 5900 to 6000; room 8000 gives
    // 6000 for both, and room 5000 refuses.
    const int room = module->get_height() - rundvik->get_default_thickness(module, nullptr);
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

bool variable_size_drawer_block::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                        object* reference)
{
    auto* module = dynamic_cast<walled_module*>(reference);
    if (!rundvik_policy_of(module)) {
        return false;
    }
    vector3<int> top = position;
    if (!snap_block_top(module, top)) {
        return false;
    }
    position.y = top.y - get_height();
    // For the block itself x is its left edge, which may lie right on a bounding side, so the
    // compartment is looked up at the block's middle.
    if (placed == this) {
        top.x += get_width() / 2;
    }
    const auto [left, right] = module->get_internal_x_range_by_class(top, block_bounding_types());
    position.x = left;
    int depth = module->get_depth_for_range(left, right);
    if (!snap_depth(depth)) {
        return false;
    }
    // A snapped depth moves the block in z so that its far edge stays at the compartment's depth
    // plus the back-panel space: 5500 + 100 - 5000 = 600. A top lower than the block is high
    // leaves y negative and is refused below.
    position.z = module->get_depth_for_range(left, right) + module->get_backpanel_space() - depth;
    return position.y >= 0;
}

bool variable_size_drawer_block::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* module = dynamic_cast<walled_module*>(reference);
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
    // The width is taken at mid-height and must be the same at the bottom and just below the top.
    // A side reaching only part of the way up, say 8000 wide at the middle but 5000 at the top,
    // therefore refuses the block.
    size.x = width_at(p.y + height / 2);
    size.z = module->get_depth() - module->get_backpanel_space();
    return size.x >= 4000 && p.y + size.y >= 0 && width_at(p.y + height - 1) == size.x &&
           width_at(p.y) == size.x && snap_depth(size.z);
}

bool variable_size_drawer_block::probe_drawer_place(walled_module* module, int index, variable_size_drawer& drawer,
                                                    vector3<int>& position, vector3<int>& size) const
{
    // The drawer's placing answers for a place box at the probe, as the
    // placing tool asks them. The probe point is where the drawer's top is
    // asked for; the place box stands the drawer's height below it.
    const vector3<int> at = get_position();
    // Probes start a quarter drawer below the block's top and step down by a drawer plus 60. For a
    // block at y 3000, 6000 high, with drawers of 2000, the first two probes are 8500 and 6440,
    // and their place boxes stand at 6500 and 4440.
    const int probe_y = at.y + get_height() - m_drawer_height / 4 - (m_drawer_height + 60) * index;
    placebox probe(nullptr);
    probe.set_master(&drawer);
    probe.set_size(vector3<int>(0, m_drawer_height, 0));
    probe.set_reference(module);
    probe.reset_error_state();
    probe.set_position(vector3<int>(at.x + get_width() / 2, probe_y - m_drawer_height, 0));
    const bool position_taken = probe.get_error_state() == 0;
    // The size is set again after the position, so the error state read next covers the size at
    // the place just reached.
    probe.set_size(vector3<int>(0, m_drawer_height, 0));
    const bool size_taken = position_taken && probe.get_error_state() == 0;
    position = probe.get_position();
    size = probe.get_size();
    // The drawer belongs to the caller, so the probe lets go of it and of the module before it is
    // destroyed. The results have to be read before this.
    probe.set_master(nullptr);
    probe.set_reference(nullptr);
    return size_taken;
}

object* variable_size_drawer_block::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> p = position;
    vector3<int> s = size;
    correct_for_negative_size(p, s, this);
    // The block has to be placed first, because the probes and the drawer count below read its
    // position and height.
    object* placed = interior_object::place(p, s);
    m_created = 0;
    m_refused = 0;
    auto* module = dynamic_cast<walled_module*>(get_parent());
    if (rundvik_policy_of(module) && m_drawer_height > 0) {
        // Integer division drops a partial drawer: 5900 / 2000 gives 2. The check above keeps the
        // divisor from being zero.
        const int n = get_height() / m_drawer_height;
        std::vector<std::pair<int, int>> placed_ranges;
        for (int i = 0; i < n; ++i) {
            auto made = std::make_unique<variable_size_drawer>(get_repository());
            made->set_onlaying(m_onlaying);
            made->set_front_height(m_drawer_height);
            vector3<int> where;
            vector3<int> extent;
            const bool size_taken = probe_drawer_place(module, i, *made, where, extent);
            // A drawer the module refuses, or whose snapped place another
            // drawer of the block took, is left out (and told).
            bool taken_by_other = false;
            for (const auto& [bottom, top] : placed_ranges) {
                // Ranges that merely touch do not clash, so a drawer at 4000 to 6000 can stand
                // under one at 6000 to 8000.
                taken_by_other = taken_by_other || (where.y < top && where.y + extent.y > bottom);
            }
            if (!size_taken || taken_by_other) {
                log_error("drawer block " + get_id() + ": no place for drawer " + std::to_string(i + 1) + " of " +
                          std::to_string(n) + " in module " + module->get_id());
                ++m_refused;
                continue;
            }
            variable_size_drawer* d = made.get();
            if (!module->add_object(d)) {
                ++m_refused;
                continue;
            }
            // Ownership is released only once the module has accepted the drawer; on the refusals
            // above, the unique_ptr still frees it.
            made.release();
            d->place(where, extent);
            // The range is read back from the placed drawer, so later drawers are tested against
            // where it really stands.
            placed_ranges.emplace_back(d->get_position().y, d->get_position().y + d->get_height());
            check_conflicts(d, 1);
            ++m_created;
        }
    }
    // The block only carries the placing: it is marked for deletion even when no drawer was
    // created, and the drawers remain in the module.
    mark_for_delete(true);
    return placed;
}

} // namespace zel
