// The Brekko, Ostrel, Quellin and Vintra line policies: their values and the
// answers that read parts.
#include "catalogue/lines/brekko/brekko_info.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/brekko/brekko_line.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sized_object.h"

#include <algorithm>

namespace policies_brekko_info {

// A null side fails the cast and gives false. The flag is not fixed at creation:
// brekko_module_side::get_back_z sets and removes it from the modules beside the side, so the
// answer is as fresh as the last call of that method.
bool has_side_blende(const zel::object* side)
{
    return dynamic_cast<const zel::brekko_module_side*>(side) && side->get_flag("FLAG_SIDE_STD_BLENDE_ON_SIDE");
}

// The width of a narrow blende module: 1320 between two neighbours, 1190 at an end.
int narrow_module_width(const zel::brekko_module& module)
{
    // The two widths have to agree with blende_module_width and end_blende_module_width in
    // brekko_line.cpp, with which the modules are laid and resized.
    return module.get_left_module() && module.get_right_module() ? 1320 : 1190;
}

} // namespace policies_brekko_info

using namespace policies_brekko_info;

// ---- Brekko ----

brekko_info::brekko_info() : rundvik_info("qrvbrekko", "Brekko", 220, true)
{
    // The Rundvik constructor has already run on these fields. The lists are emptied first, so
    // that the Brekko steps replace whatever it put there instead of joining it.
    m_standard_widths.clear();
    m_width_raster.clear();
    add_standard_widths({7860, 9860, 11860});
    set_part_raster(170, 320, 1560);
    m_drawer_raster_e.clear();
    m_drawer_raster_e.add_step(1560, 11160, 960);
    m_min_size = {1320, 4410, 4700};
    m_max_size = {11860, 27770, 6000};
    m_part_color_keys[6] = "BREKKO_FRONT_COLORS";
    m_part_color_keys[7] = "BREKKO_FRONT_COLORS";
    m_front_setback = 110;
    m_backpanel_space = 150;
    m_backpanel_thickness = 80;
    m_backpanel_profile_size = 0;
    m_backpanel_position_offset = 100;
    m_base_height = 1340;
    m_height_allowance = 70;
    m_lowboard_limit = 0;
    m_subtracts_top_offset = false;
    m_fits_to_room_height = false;
    m_allows_full_room_height = false;
    m_creates_standard_filling = false;
    m_allows_shelf_option = false;
    m_supports_slopes = false;
}

// A null part, another kind of object or a module type outside 0 to 3 leaves the switch and gets
// the Rundvik answer.
int brekko_info::get_min_width(const zel::object* part) const
{
    if (const auto* module = dynamic_cast<const zel::brekko_module*>(part)) {
        switch (module->get_module_type()) {
        case 0:
            return get_blende_module_width();
        case 1:
            return narrow_module_width(*module);
        case 2:
        case 3:
            return 1810;
        default:
            break;
        }
    }
    return rundvik_info::get_min_width(part);
}

int brekko_info::get_max_width(const zel::object* object) const
{
    if (const auto* module = dynamic_cast<const zel::brekko_module*>(object)) {
        const int type = module->get_module_type();
        // Least and largest width are the same for type 1, so such a module has exactly one width
        // for its place in the row. Types 2 and 3 have a real range, 1810 to 3810.
        if (type == 1) {
            return narrow_module_width(*module);
        }
        if (type == 2 || type == 3) {
            return 3810;
        }
    }
    // This asks the registered Rundvik policy object and not the inherited method, which would
    // work on this object's own fields, already overwritten with Brekko values. The inherited
    // method is the fallback when no policy is registered under that id. Type 0 modules end up
    // here too.
    const interior_info* rundvik = find_interior_info("rundvik");
    return rundvik ? rundvik->get_max_width(object) : rundvik_info::get_max_width(object);
}

bool brekko_info::uses_max_depth_for_side(const zel::object* side) const
{
    return has_side_blende(side);
}

int brekko_info::get_max_depth(const zel::object* object) const
{
    if (has_side_blende(object)) {
        // With the Brekko maximum of 6000 such a side may be 6300 deep.
        return m_max_size.z + 300;
    }
    return rundvik_info::get_max_depth(object);
}

bool brekko_info::offers_custom_heights(const zel::object* part) const
{
    const auto* interior = dynamic_cast<const zel::brekko_interior*>(part);
    if (interior && interior->get_size_variant() == 1) {
        return false;
    }
    // Goes straight to interior_info, past any answer of rundvik_info.
    return interior_info::offers_custom_heights(part);
}

bool brekko_info::allows_shelf_led_strip(const zel::object* shelf, int kind) const
{
    return shelf && rundvik_info::allows_shelf_led_strip(shelf, kind);
}

int brekko_info::get_part_top_offset(const zel::object* part) const
{
    if (const auto* module = dynamic_cast<const zel::brekko_module*>(part)) {
        // For a module outside an interior the total height is its own height less 1500, so one of
        // 23490 gives 23490 - 1500 - 110 = 21880.
        return module->get_total_height() - 110;
    }
    return rundvik_info::get_part_top_offset(part);
}

bool brekko_info::uses_line_raster() const
{
    return false;
}

refcount_ptr<zel::object_color> brekko_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                               const zel::object* part, int mode) const
{
    // Both stay null for parts that are no blende; decide_allowed_color then gets no Brekko group
    // and no Brekko fallback.
    refcount_ptr<zel::color_group> allowed;
    refcount_ptr<zel::object_color> fallback;
    if (dynamic_cast<const zel::brekko_blende*>(part)) {
        allowed = zel::find_color_group("BREKKO_FRONT_COLORS");
        fallback = zel::get_default_color("DEFAULT_MELAMINE");
    }
    return decide_allowed_color(color, part, mode, allowed, fallback);
}

// The result points into this policy, which keeps ownership. A null door counts as variant 0 and
// gets the standard policy.
const turning_door_info* brekko_info::get_turning_door_info(const zel::object* door) const
{
    const auto* d = dynamic_cast<const zel::turning_door*>(door);
    switch (d ? d->get_door_variant() : 0) {
    case 1:
        return &m_brekko_high_gloss_door;
    case 2:
        return &m_brekko_halvo_deluxe_door;
    default:
        return &m_brekko_door;
    }
}

const board_info* brekko_info::get_board_info() const
{
    return find_board_info("board_rundvik");
}

int brekko_info::get_blende_module_width() const
{
    return 3860;
}

int brekko_info::get_max_module_height(int value) const
{
    int e = 0;
    // With an allowance of 70 and a setback of 110, a door of 22000 gives 22000 - 70 + 1520 - 110
    // = 23340 and is considered from a value of 24040 upwards. When no door fits, e stays 0 and
    // the same sum gives 1340, so the result is not 0 in that case.
    for (int height : m_brekko_halvo_deluxe_door.get_standard_heights()) {
        if (height > 0 && height <= value - 2040 && height > e) {
            e = height;
        }
    }
    return e - get_height_allowance(nullptr) + 1520 - get_front_setback(nullptr, nullptr);
}

// ---- Ostrel and Quellin ----

centred_board_info::centred_board_info(const std::string& id, const std::string& default_color_key,
                                       const std::string& allowed_colors_key)
    : interior_info(id, "19 mm", 190)
{
    // These run before the constructors of Ostrel and Quellin, which then add heights and depths
    // and set the maximum size, so a value set here can be replaced there.
    add_standard_widths({4500, 5500, 7000, 9000, 12000});
    set_part_raster(125, 320, 220);
    m_default_size = {7630, 23490, 5050};
    m_min_size = {2000, 4290, 2020};
    m_shelf_min_width = 1500;
    m_default_color_key = default_color_key;
    m_allowed_colors_key = allowed_colors_key;
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[10] = "ALLOWED_BACKWALL_COLORS_RUNDVIK";
    m_part_color_keys[11] = "DEFAULT_RUNDVIK_INTERIOR";
    m_front_setback = 95;
    m_backpanel_space = 100;
    m_backpanel_profile_size = 250;
    m_base_height = 30;
    m_corner_free_width = 2020;
    m_fitting_depth = 3650;
    m_depth_excludes_backpanel = true;
    m_supports_slopes = true;
    m_allows_full_room_height = false;
}

bool centred_board_info::snap_module_position(int value, int& out, int low, int high, const zel::object* part,
                                              const zel::object*) const
{
    // For t = 190 the half is 95: a middle at 5000 is looked up as 4905, and if the raster answers
    // 4925 (125 + 15 * 320) the result is 5020. Without a snap, out stays as snap_part_position
    // left it, with no half added.
    const int half = get_line_thickness() / 2;
    const bool snapped = snap_part_position(value - half, out, low, high - half, part, 0);
    if (snapped) {
        out += half;
    }
    return snapped;
}

ostrel_info::ostrel_info() : centred_board_info("ostrel", "DEFAULT_OSTREL_INTERIOR", "OSTREL_INTERIOR_ALL")
{
    add_standard_heights({8600, 13340, 22300, 27740});
    add_standard_depths({5050, 6000});
    m_max_size = {12000, 27900, 6000};
    m_backpanel_position_offset = 120;
    m_uses_raster_levels = false;
}

quellin_info::quellin_info() : centred_board_info("quellin", "DEFAULT_QUELLIN_INTERIOR", "QUELLIN_INTERIOR_ALL")
{
    add_standard_heights({23260, 27900});
    add_standard_depth(5050);
    // The largest depth equals the one standard depth, 5050, whereas Ostrel goes up to 6000.
    m_max_size = {12000, 27900, 5050};
    m_backpanel_position_offset = 100;
}

// ---- Vintra ----

vintra_info::vintra_info() : interior_info("vintra", "Vintra", 220)
{
    add_standard_widths({3940, 5940, 7440});
    add_standard_heights({4060, 7900, 11740});
    add_standard_depth(4200);
    set_part_raster(745, 320, 220);
    m_default_size = {7630, 23490, 6000};
    m_min_size = {5100, 4290, 6000};
    m_max_size = {12000, 27900, 6000};
    m_default_color_key = "DEFAULT_RUNDVIK_INTERIOR";
    m_allowed_colors_key = "RUNDVIK_INTERIOR_ALL";
    m_part_color_keys[1] = "ALLOWED_DRAWERBOX_COLORS_RUNDVIK";
    m_part_color_keys[2] = "ALLOWED_DRAWERBOX_COLORS_INLAYINGGRIP_RUNDVIK";
    m_part_color_keys[3] = "DEFAULT_RUNDVIK_INTERIOR";
    m_part_color_keys[6] = "ALLOWED_COLORS_VARIABLE_SIZE_DRAWER";
    m_backpanel_space = 140;
    m_backpanel_thickness = 140;
    m_backpanel_inset = 60;
    m_backpanel_position_offset = 0;
    m_first_step_value = 1;
    m_layout_limit = 1;
    m_allows_full_room_height = false;
    m_snaps_height_on_placing = false;
    m_uses_raster_levels = false;
}

int vintra_info::get_base_height_a() const
{
    return m_base_height_a;
}

int vintra_info::get_base_height_b() const
{
    return m_base_height_b;
}

int vintra_info::get_base_height_c() const
{
    return m_base_height_c;
}
