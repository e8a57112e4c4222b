// The drawer sub-modules in a walled module: their placing, the turning
// doors in front of the second generation and its check
// (catalogue/drawers/drawer_sub_module.h declares them).
#include "catalogue/base/measure_obj.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/frames.h"

#include <utility>
#include <vector>

namespace zel {

namespace drawers_drawer_sub_module_placing {

// The first generation's drawer pitch; the bottom board of both.
constexpr int first_pitch = 1230;
constexpr int bottom_board_height = 220;
// Spacer widths by hinge kind: none, normal, wide-angle.
constexpr int hinge_spacer_widths[] = {0, 380, 780};
// A door edge this far beside a side of the sub-module puts hinges there.
constexpr int door_hinge_reach = 300;
// The proposed size without a walled module.
const vector3<int> proposed_outside{5000, 1500, 4000};

// The allowed height nearest to the value (the lower on equal distance).
int nearest_height(const std::vector<int>& values, int value)
{
    // out is preset to the value, so the caller gets its own height back should snap leave out
    // untouched.
    measure_obj allowed;
    for (int v : values) {
        allowed.add_value(v);
    }
    int out = value;
    allowed.snap(value, out);
    return out;
}

// The free width of the module at the point.
int module_free_width(const carcass_module* module, const vector3<int>& point)
{
    const auto [left, right] = module->get_internal_x_range(point);
    return right - left;
}

// The door's origin and far corner in the sub-module's frame.
std::pair<vector3<int>, vector3<int>> door_box_in(const turning_door* door, const object* sub)
{
    // Both corners go through the same transform, so callers can compare them with the
    // sub-module's own extent: x from 0 to its width, y from 0 to its height.
    return {transform_coords(vector3<int>(0, 0, 0), door, sub), transform_coords(door->get_size(), door, sub)};
}

} // namespace drawers_drawer_sub_module_placing

using namespace drawers_drawer_sub_module_placing;

bool drawer_sub_module::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    const shelf* on = module ? module->find_shelf_at(position) : nullptr;
    // One test covers two cases, a reference that is no walled module and a module without a shelf
    // at the point. The position is still unchanged here.
    if (!on) {
        return false;
    }
    const vector3<int> s = on->get_position();
    // position.y is overwritten next, but the free width is asked for at the proposed height plus
    // 10, so that height has to be kept.
    const int proposed_y = position.y;
    position.y = s.y + on->get_height();
    position.x = module->get_internal_x_range(vector3<int>(position.x, proposed_y + 10, s.z + 1000)).first;
    position.z = s.z;
    return true;
}

// The height snaps to t + 1280 + i * 1230 for i from 0 to 9. With t = 190 the candidates are 1470,
// 2700, 3930 and so on up to 12540, so an asked 3000 becomes 2700. The size is already written
// when the final guider test returns false.
bool drawer_sub_module::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const auto* module = dynamic_cast<const carcass_module*>(reference);
    if (!module) {
        size = proposed_outside;
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    size.x = module_free_width(module, vector3<int>(at.x + 10, at.y, at.z + 10));
    size.z = module->get_depth() - 1000;
    const interior_info* info = module->get_interior_info();
    const int t = info ? info->get_default_thickness(nullptr, nullptr) : 0;
    std::vector<int> heights;
    for (int i = 0; i < 10; ++i) {
        heights.push_back(t + 1280 + i * first_pitch);
    }
    // The bottom board is added after snapping, so a finished size can be passed in again without
    // growing: 2700 becomes 2920 with the lock flag, and 2920 snaps back to 2700 before the 220 is
    // added once more.
    size.y = nearest_height(heights, size.y) + (get_flag(FLAG_DRAWER_SUB_MODULE_FOR_LOCK) ? bottom_board_height : 0);
    return has_guider_within(size.z - 200);
}

bool drawer_sub_module_v2::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    if (!module) {
        return false;
    }
    position.x = module->get_internal_x_range(position).first;
    if (!module->snap_part_height(position.y, 0)) {
        return false;
    }
    // The depth range is read at the height snap_part_height has just settled, so the snap has to
    // come first. A later refusal because of a door leaves position already changed.
    position.z = static_cast<int>(module->get_depth_under_slope(position.y).second);
    const interior_info* info = module->get_interior_info();
    const int y = position.y;
    for (const turning_door* door : find_turning_doors(module)) {
        if (!door->has_lock()) {
            continue;
        }
        const int d = transform_coords(vector3<int>(0, 0, 0), door, module).y;
        // A locked door may not begin within the 220 above the placing height. For y = 1000 a door
        // starting at 1001 to 1220 refuses the place, while one starting at exactly 1000 does not.
        if (y < d && d <= y + bottom_board_height) {
            return false;
        }
        // When a locked door starts below the base height, the sub-module has to stand at least
        // 220 above that base height. With a base height of 700 anything under 920 is refused.
        if (info && info->get_base_height() > d && info->get_base_height() + bottom_board_height > y) {
            return false;
        }
    }
    return true;
}

bool drawer_sub_module_v2::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    if (!module) {
        size = proposed_outside;
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    size.x = module_free_width(module, vector3<int>(at.x + 10, at.y, at.z + 10));
    const int usable = static_cast<int>(module->get_depth_under_slope(at.y).first);
    // at.z comes off because the sub-module starts at the rear limit that adapt_placing_position
    // took from the same depth range. A locked door in front costs another 80.
    size.z = usable - (m_behind_locked_door ? 80 : 0) - at.z;
    const interior_info* info = module->get_interior_info();
    const int t = info ? info->get_default_thickness(this, nullptr) : 0;
    std::vector<int> heights;
    for (int i = 0; i < m_max_drawer_count; ++i) {
        heights.push_back(2 * t + m_first_drawer_step + i * m_drawer_pitch);
    }
    size.y = nearest_height(heights, size.y);
    return has_guider_within(size.z - (m_behind_locked_door ? 420 : 200));
}

// Rebuilds the lock flag and both hinge kinds from the doors now in the module. They are cleared
// before the loop so that a door that has gone leaves nothing behind; the old lock flag is kept
// only to notice a change.
void drawer_sub_module_v2::update_from_doors()
{
    auto* module = dynamic_cast<carcass_module*>(get_parent());
    if (!module) {
        return;
    }
    const bool was_locked = m_behind_locked_door;
    m_behind_locked_door = false;
    m_left_hinge = 0;
    m_right_hinge = 0;
    const int w = get_width();
    for (const turning_door* door : find_turning_doors(module)) {
        const auto [origin, corner] = door_box_in(door, this);
        // Doors wholly below or above the sub-module have no influence. One that merely touches
        // its bottom or top edge still counts.
        if (corner.y < 0 || origin.y > get_height()) {
            continue;
        }
        if (door->has_lock()) {
            m_behind_locked_door = true;
        }
        const bool wide = door->uses_155_degree_hinges();
        if (door->get_hinge_side() == 0 && -door_hinge_reach <= origin.x && origin.x <= 0) {
            // Kind 2 wins whatever the order of the doors: once a wide-angle door has set it, a
            // later normal door on the same side cannot bring it back to 1. The value indexes
            // hinge_spacer_widths, so it has to stay within 0 to 2.
            m_left_hinge = wide || m_left_hinge == 2 ? 2 : 1;
        } else if (door->get_hinge_side() == 1 && w <= corner.x && corner.x <= w + door_hinge_reach) {
            m_right_hinge = wide || m_right_hinge == 2 ? 2 : 1;
        }
    }
    // adapt_placing_size reads m_behind_locked_door for the depth, so this can run only after the
    // loop has settled the flag. Its result is ignored here and the size is taken over either way.
    if (m_behind_locked_door != was_locked) {
        vector3<int> size = get_size();
        adapt_placing_size(this, size, module);
        set_size(size);
    }
    m_left_spacer_width = hinge_spacer_widths[m_left_hinge];
    m_right_spacer_width = hinge_spacer_widths[m_right_hinge];
    lay_out_drawers();
    recalc_primitives();
    set_need_prim_update();
}

void drawer_sub_module_v2::calc_env_dependencies()
{
    reset_error_state();
    interior_object::calc_env_dependencies();
    // This runs before the width and height are read below, because a changed lock state may
    // resize the sub-module.
    if (m_doors_changed) {
        update_from_doors();
        m_doors_changed = false;
    }
    const int w = get_width();
    const int h = get_height();
    bool covered = false;
    if (auto* module = dynamic_cast<carcass_module*>(get_parent())) {
        for (const turning_door* door : find_turning_doors(module)) {
            const auto [origin, corner] = door_box_in(door, this);
            // The door has to reach past one pitch plus 220 from both the bottom and the top. With
            // h = 5000 and a pitch of 1230 it must start at or below 3550 and end at or above
            // 1450. In x any overlap or contact is enough.
            if (corner.x >= 0 && origin.x <= w && origin.y <= h - m_drawer_pitch - bottom_board_height &&
                corner.y >= m_drawer_pitch + bottom_board_height) {
                covered = true;
                break;
            }
        }
    }
    if (!covered) {
        // The bit is or-ed in so that whatever the base class check has set is kept.
        set_error_state(get_error_state() | 4);
        set_error_msg_id(ERR_DRAWER_SUB_MODULE_NOT_BEHIND_DOORS);
    }
    const vector3<int> far(w, bottom_board_height, get_depth());
    // Two slabs of full width and depth are tested, the lowest 220 and the highest 220 of the
    // sub-module; hinges between them raise no conflict here.
    if (has_hinge_conflict(vector3<int>(0, 0, 0), far, this, false) ||
        has_hinge_conflict(vector3<int>(0, h - bottom_board_height, 0), vector3<int>(w, h, get_depth()), this, false)) {
        // The hinge conflict is what remains when both apply.
        reset_error_state(4);
        set_error_state(2);
        set_error_msg_id("ERR_HINGE_CONFLICT");
    }
}

} // namespace zel
