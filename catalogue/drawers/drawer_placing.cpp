// The drawers in the walled modules: the drawer base's placing on the line's
// drawer raster and its check, the lookup of the turning doors in front of a
// drawer and the off-raster height rule (drawer.h and variable_size_drawer.h
// declare them). What they ask of the module is the carcass module's.
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/drawer_constants.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/frames.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zel {

namespace drawers_drawer_placing {

// The single drawer's free width is bounded by these children only.
const std::vector<std::string>& drawer_bounding_types()
{
    static const std::vector<std::string> types{"qrv_distancing_side", "qrv_module_internal_side"};
    return types;
}

// A drawer's body stands this far below the raster value of its top board.
constexpr int drawer_raster_drop = 120;
// The space below a module's top that an off-raster onlaying drawer keeps free.
constexpr int off_raster_top_clearance = 320;

void collect_turning_doors(object* o, std::vector<turning_door*>& doors)
{
    for (object* child : o->get_child_objects()) {
        if (auto* door = dynamic_cast<turning_door*>(child)) {
            doors.push_back(door);
        }
        collect_turning_doors(child, doors);
    }
}

} // namespace drawers_drawer_placing

using namespace drawers_drawer_placing;

// ---- Lookups ----

std::vector<turning_door*> find_turning_doors(object* o)
{
    std::vector<turning_door*> doors;
    if (o) {
        collect_turning_doors(o, doors);
    }
    return doors;
}

std::pair<int, int> drawer::free_range(const object* module, const vector3<int>& point,
                                       const std::vector<std::string>& class_ids)
{
    const auto* m = dynamic_cast<const carcass_module*>(module);
    return m ? m->get_internal_x_range_by_class(point, class_ids) : std::pair<int, int>(0, 0);
}

bool check_off_raster_drawer_height(const vector3<int>& position, const vector3<int>& size,
                                    carcass_module* module, bool onlaying)
{
    if (!module) {
        return false;
    }
    const object* run = module->get_parent();
    if (!module->get_flag(FLAG_HEIGHTS_NOT_ON_RASTER) &&
        !(run && run->get_flag(FLAG_HEIGHTS_NOT_ON_RASTER))) {
        return false;
    }
    const interior_info* info = module->get_interior_info();
    if (!info) {
        return false;
    }
    const int height = module->get_height();
    int snapped = 0;
    if (!info->snap_part_position_for(height, snapped, 0, height, module, nullptr, 0) || snapped == height) {
        return false;
    }
    const int limit = onlaying
                          ? height - off_raster_top_clearance
                          : height - info->get_default_thickness(module, nullptr) - off_raster_top_clearance;
    return position.y + size.y > limit;
}

// ---- The drawer base in a walled module ----

bool drawer::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    const interior_info* info = module ? module->get_interior_info() : nullptr;
    if (!info) {
        return false;
    }
    const int height = module->get_height();
    const int board = info->get_default_thickness(module, nullptr);
    int snapped = 0;
    if (!info->snap_part_position(board + position.y, snapped, 0, height, module, 0)) {
        return false;
    }
    position.y = snapped - board - drawer_raster_drop;
    vector3<int> probe = position;
    probe.y += get_height() / 2;
    if (placed == this) {
        probe.x += get_width() / 2;
    }
    const auto [left, right] = free_range(module, probe, drawer_bounding_types());
    position.x = left;
    int raster_width = 0;
    if (!info->snap_width_nearest(right - left, raster_width) || raster_width != right - left) {
        return false;
    }
    const int usable = module->get_depth_for_range(left, right);
    int depth = usable;
    if (!snap_depth(depth)) {
        return false;
    }
    position.z = usable + module->get_backpanel_space() - depth;
    return position.y >= 0;
}

bool drawer::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* module = dynamic_cast<carcass_module*>(reference);
    if (!module) {
        return false;
    }
    const int height = get_height();
    size.y = height;
    vector3<int> at = placed ? placed->get_position() : get_position();
    if (placed == this) {
        at.x += get_width() / 2;
    }
    const auto width_at = [&](int y) {
        const auto [left, right] = free_range(module, vector3<int>(at.x, y, at.z), drawer_bounding_types());
        return right - left;
    };
    const int middle = width_at(at.y + height / 2);
    const int top = width_at(at.y + height - 1);
    const int bottom = width_at(at.y + 1);
    const interior_info* info = module->get_interior_info();
    int snapped = middle;
    if (info && !info->snap_width_nearest(middle, snapped)) {
        snapped = middle;
    }
    size.x = snapped;
    if (at.y + size.y < 0 || snapped != middle || top != middle || bottom != middle) {
        return false;
    }
    size.z = module->get_depth() - module->get_backpanel_space();
    return snap_depth(size.z);
}

object* drawer::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_taking_module_line(*this, position, size);
}

void drawer::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
    // The grips' state is this check's own; the blocking check resets the blocked state.
    reset_error_state(2);
    const auto* v = dynamic_cast<const variable_size_drawer*>(this);
    check_front_blocked(v ? v->get_front_overlap(0) : 0, v ? v->get_front_overlap(1) : 0);
    check_grips_blocked();
}

} // namespace zel
