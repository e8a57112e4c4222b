// The turning door's hinges: how many, where along the hinge edge, the
// ranges they keep free for the drawer sub-modules behind, the hinge side
// and the wide-angle hinges.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "modelbase/colors/color_group.h"

namespace zel {

namespace {

bool turning_door_in_glass(const refcount_ptr<object_color>& color)
{
    // Neither a missing colour nor a missing glass group counts as glass, so no extra hinge
    // follows from them.
    if (!color) {
        return false;
    }
    const refcount_ptr<color_group> glass = cached_color_group("GLASS_ALL");
    return glass && glass->contains_color(color);
}

} // namespace

int turning_door::get_number_of_hinges() const
{
    return count_hinges(m_reference_size.y, get_height());
}

// Chooses the count from the opening's height h_ref; the door's own height matters only for the
// tallest doors with a back mirror. The limits are inclusive: a plain door has 2 hinges at 8950
// and 3 at 8951. An aluminium frame is tested first, so its table applies even when there is a
// mirror.
int turning_door::count_hinges(int h_ref, int height) const
{
    int count = 0;
    if (m_has_alu_frame) {
        count = h_ref <= 8960 ? 2 : h_ref <= 13760 ? 3 : h_ref <= 20800 ? 4 : 5;
    } else if (get_back_mirror()) {
        if (h_ref <= 8950) {
            count = 2;
        } else if (h_ref <= 12790) {
            count = 3;
        } else if (h_ref <= 16630) {
            count = 4;
        } else if (h_ref <= 20470) {
            count = 5;
        } else {
            count = height > 27600 ? 5 : 6;
        }
    } else {
        count = h_ref <= 8950 ? 2 : h_ref <= 14070 ? 3 : h_ref <= 21110 ? 4 : 5;
    }
    // A glass face on either side adds one hinge to whichever table was used.
    return needs_extra_hinge() ? count + 1 : count;
}

bool turning_door::needs_extra_hinge() const
{
    return turning_door_in_glass(get_color()) || turning_door_in_glass(m_back_color);
}

// Returns a copy of what calc_hinge_positions last stored; nothing is worked out here.
std::vector<int> turning_door::get_hinge_positions() const
{
    return m_hinge_positions;
}

std::vector<std::pair<int, int>> turning_door::get_hinge_ranges() const
{
    return m_hinge_ranges;
}

// Works out the hinge heights from its arguments for the opening, so it also serves a door not yet
// placed. The list isn't sorted: bottom and top come first, then further hinges alternately down
// from the top and up from the bottom.
std::vector<int> turning_door::hinge_levels(const interior_info* line, const carcass_module* module,
                                            const vector3<int>& ref_pos, const vector3<int>& ref_size,
                                            int height) const
{
    std::vector<int> levels;
    const int h_ref = ref_size.y;
    int n = count_hinges(h_ref, height);
    int top = ref_pos.y + h_ref;
    const bool sloped = is_sloped();
    if (sloped) {
        // A sloped door's highest hinge sits 2000 lower. This comes before the snapping, so the
        // line snaps the lowered height.
        top -= 2000;
    }
    if (line) {
        int snapped = top;
        if (line->snap_part_position_for(top, snapped, 0, top, module, this, 1)) {
            top = snapped;
        }
    }
    // Heights above the opening's bottom.
    const int top_level = top - ref_pos.y;
    // An opening that starts below the line's base height gets its lower hinges 710 higher.
    const int base_lift = line && ref_pos.y < line->get_base_height() ? 710 : 0;
    int lower = 0;
    int upper = 0;
    if (m_has_alu_frame) {
        lower = 640 + base_lift;
        upper = top_level - 960;
    } else {
        int off = 0;
        if (line) {
            int t = line->get_default_thickness(nullptr, nullptr);
            if (t == 380) {
                t = 220;
            }
            // Shifts both end hinges by half the board thickness less the front setback. With a
            // thickness of 190 and a setback of 20 that is 75, so the lowest hinge is at 525. A
            // thickness of 380 is reckoned as 220, and without a line the shift is 0.
            off = t / 2 - line->get_front_setback(nullptr, nullptr);
        }
        lower = off + 450 + base_lift;
        upper = top_level + off - 830;
    }
    if (sloped) {
        // Replaces either upper value above: top has already been lowered for the slope, so no
        // further distance is taken off.
        upper = top_level;
    }
    levels.push_back(lower);
    levels.push_back(upper);
    const bool extra = needs_extra_hinge();
    if (extra) {
        // count_hinges has already included the glass hinge. It is taken out so that the steps
        // below place only the ordinary ones, and it gets its own place at the end.
        --n;
    }
    if (n >= 3) {
        upper -= 3840;
        levels.push_back(upper);
    }
    if (n >= 4) {
        lower += 3840;
        levels.push_back(lower);
    }
    if (n >= 5) {
        upper -= 3840;
        levels.push_back(upper);
    }
    if (n >= 6) {
        lower += 3840;
        levels.push_back(lower);
    }
    if (extra) {
        // The glass hinge goes one step above the last lower one. For a plain door with an opening
        // of 20000, no line and no slope, the levels are 450, 19170, 15330, 4290 and, with glass,
        // 8130.
        lower += 3840;
        levels.push_back(lower);
    }
    return levels;
}

// Stores the hinges in the door's own heights, with a range of 300 to either side. With the
// opening 100 above the door's bottom, level 450 gives position 550 and range 250 to 850.
// Positions and ranges keep the same order, so one index fits both.
void turning_door::calc_hinge_positions()
{
    // The door's own heights: the opening's bottom lies that far up in the door.
    const int bottom = m_reference_pos.y - get_position().y;
    m_hinge_positions.clear();
    for (const int level : hinge_levels(get_interior_info(), carcass_module_of(*this), m_reference_pos,
                                        m_reference_size, get_height())) {
        m_hinge_positions.push_back(bottom + level);
    }
    m_hinge_ranges.clear();
    for (const int p : m_hinge_positions) {
        m_hinge_ranges.emplace_back(p - 300, p + 300);
    }
}

// Gives the same ranges in the coordinates of ref_pos without touching the stored ones.
// shelf_in_the_hinges_way compares them with shelves in module coordinates, so ref_pos has to be
// in those too.
std::vector<std::pair<int, int>> turning_door::get_hinge_bands_for(const interior_info* line,
                                                                   const carcass_module* module,
                                                                   const vector3<int>& ref_pos,
                                                                   const vector3<int>& ref_size) const
{
    std::vector<std::pair<int, int>> bands;
    // The door's own height counts only with a back mirror, which a door
    // gets after it is placed: the opening's height stands for it.
    for (const int level : hinge_levels(line, module, ref_pos, ref_size, ref_size.y)) {
        bands.emplace_back(ref_pos.y + level - 300, ref_pos.y + level + 300);
    }
    return bands;
}

// Returns the first shelf found that meets a hinge band across the opening's width, or null. Depth
// plays no part.
const interior_object* turning_door::shelf_in_the_hinges_way(const interior_info* line, carcass_module& module,
                                                             const vector3<int>& ref_pos,
                                                             const vector3<int>& ref_size) const
{
    const std::vector<std::pair<int, int>> bands = get_hinge_bands_for(line, &module, ref_pos, ref_size);
    if (bands.empty()) {
        return nullptr;
    }
    const int x0 = ref_pos.x;
    const int x1 = ref_pos.x + ref_size.x;
    for (shelf* board : find_descendants<shelf>(&module)) {
        if (board->is_marked_for_delete()) {
            continue;
        }
        const vector3<int> a = transform_coords(vector3<int>(0, 0, 0), board, &module);
        // Two opposite corners are carried into the module's coordinates. A turned shelf can swap
        // them, hence the min and max below.
        const vector3<int> b = transform_coords(board->get_size(), board, &module);
        if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1) {
            continue;
        }
        const int y0 = std::min(a.y, b.y);
        const int y1 = std::max(a.y, b.y);
        for (const auto& [low, high] : bands) {
            // Touching counts as a collision: a band from 150 to 750 meets a shelf whose underside
            // is at 750.
            if (high >= y0 && low <= y1) {
                return board;
            }
        }
    }
    return nullptr;
}

turning_door_back_mirror* turning_door::get_back_mirror() const
{
    const std::vector<turning_door_back_mirror*> mirrors =
        find_descendants<turning_door_back_mirror>(const_cast<turning_door*>(this));
    return mirrors.empty() ? nullptr : mirrors.front();
}

// The stored setting is only the last resort. A corner module, or a slope that leaves the corner
// at full width and height at 18000 or lower in the world, forces these hinges even after
// set_155_degree_hinges(false).
bool turning_door::uses_155_degree_hinges() const
{
    if (carcass_corner_module_of(*this)) {
        return true;
    }
    if (is_sloped()) {
        const vector3<int> corner = local_to_world(vector3<int>(get_width(), get_height(), get_depth()));
        if (corner.y <= 18000) {
            return true;
        }
    }
    return m_deg_155_hinges;
}

void turning_door::set_155_degree_hinges(bool value)
{
    m_deg_155_hinges = value;
    update_drawer_sub_modules();
}

void turning_door::set_hinge_side(int side)
{
    if (side != m_hinge_side) {
        m_hinge_side = side;
        // The new side must be stored first, because placing a grip reads m_hinge_side to find the
        // opening edge.
        replace_grip();
    }
    // Runs even when the side is unchanged, so setting the same side again still refreshes the
    // sub-modules and the dependencies.
    update_drawer_sub_modules();
    calc_env_dependencies();
}

void turning_door::update_drawer_sub_modules()
{
    object* parent = get_parent();
    if (!parent) {
        return;
    }
    // The search starts at the parent because the sub-modules are found beside the door, not below
    // it. They are only marked here; a door without a parent has none to tell.
    for (drawer_sub_module_v2* sub : find_descendants<drawer_sub_module_v2>(parent)) {
        sub->mark_doors_changed();
    }
}

} // namespace zel
