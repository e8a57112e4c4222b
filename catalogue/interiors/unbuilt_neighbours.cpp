// The operations of the interior framework's neighbour classes that are not
// built yet: line policies, door systems, turning doors, drawers, the hanger
// carriers (rods, lifts) and the interior drag handlers.
// The plug-in holds no object of these classes until their own step builds
// them, so nothing here is reached in a design: the lookups answer "none"
// (no line policy, no drag handler) and the rest answer neutral values.
//
// This file is its own static library, linked after the framework: its
// definitions are taken only where nothing else defines them (the tests
// link doubles of these classes instead). A step that builds one of the
// classes deletes that class's definitions here; one left behind makes the
// linker report the operation defined twice while this file still serves
// another class.
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_lookups.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/system.h"
#include "catalogue/doors/system_chain.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <string>
#include <vector>

// ---- Line policies: none is registered yet ----

const interior_info* find_interior_info(const std::string&)
{
    return nullptr;
}

const std::string& interior_info::get_id() const
{
    static const std::string none;
    return none;
}

std::vector<int> interior_info::get_standard_widths() const
{
    return {};
}

int interior_info::get_backpanel_space() const
{
    return 0;
}

bool interior_info::checks_module_stability() const
{
    return true;
}

int interior_info::get_base_height() const
{
    return 0;
}

int interior_info::get_ceiling_clearance() const
{
    return 0;
}

int interior_info::get_raster_step() const
{
    return 0;
}

int interior_info::get_corner_free_width() const
{
    return 0;
}

bool interior_info::allows_full_room_height() const
{
    return false;
}

bool interior_info::duplicates_outer_sides() const
{
    return true;
}

bool interior_info::has_lighting_accessories() const
{
    return false;
}

bool interior_info::extends_last_module() const
{
    return false;
}

bool interior_info::snap_width(int, int&, int, int) const
{
    return false;
}

bool interior_info::creates_standard_filling() const
{
    return false;
}

int interior_info::get_backpanel_thickness() const
{
    return 80;
}

int interior_info::get_front_inset() const
{
    return 0;
}

int interior_info::get_backpanel_position_offset() const
{
    return 0;
}

int interior_info::get_side_groove_allowance() const
{
    return 100;
}

int interior_info::get_pull_shelf_min_width() const
{
    return 9000;
}

int interior_info::get_pull_shelf_min_depth() const
{
    return 3500;
}

double interior_info::get_shelf_angle_min() const
{
    return 100.0;
}

double interior_info::get_shelf_angle_max() const
{
    return 135.0;
}

int interior_info::get_module_width_limit() const
{
    return 6000;
}

int interior_info::get_min_shelf_depth() const
{
    return 2020;
}

bool interior_info::supports_slopes() const
{
    return false;
}

int interior_info::get_backpanel_depth() const
{
    return 200;
}

bool interior_info::shift_depth_includes_backpanel() const
{
    return false;
}

int interior_info::get_backpanel_profile_size() const
{
    return 0;
}

int interior_info::get_off_raster_ceiling_clearance() const
{
    return 0;
}

std::vector<int> interior_info::get_standard_heights() const
{
    return {};
}

int interior_info::get_height_extra() const
{
    return 0;
}

bool interior_info::fits_to_room_height() const
{
    return false;
}

bool interior_info::has_fixed_module_widths() const
{
    return false;
}

bool interior_info::module_heights_include_allowance() const
{
    return false;
}

int interior_info::get_corner_width_type0() const
{
    return 0;
}

int interior_info::get_corner_width_type1() const
{
    return 0;
}

int interior_info::get_first_step_value() const
{
    return -1;
}

int interior_info::get_layout_limit() const
{
    return -1;
}

int interior_info::get_steel_shelf_depth() const
{
    return 3940;
}

int interior_info::get_size_rule() const
{
    return 0;
}

bool interior_info::snaps_height_on_placing() const
{
    return false;
}

bool interior_info::depth_excludes_backpanel() const
{
    return false;
}

bool interior_info::keeps_layout_height() const
{
    return false;
}

bool interior_info::snap_position(int, int&) const
{
    return false;
}

// Within [low, high]: no line raster yet.
bool interior_info::snap_height(int value, int& out, int low, int high) const
{
    if (low > high) {
        return false;
    }
    out = value < low ? low : value > high ? high : value;
    return true;
}

int interior_info::get_corner_depth() const
{
    return 0;
}

bool interior_info::allows_shelf_option() const
{
    return false;
}

std::vector<int> interior_info::get_standard_depths() const
{
    return {};
}

bool interior_info::adapts_side_positions() const
{
    return false;
}

int interior_info::get_backpanel_inset() const
{
    return 0;
}

bool interior_info::matches_door_frames() const
{
    return false;
}

bool interior_info::subtracts_top_offset() const
{
    return false;
}

bool interior_info::shows_blende_text() const
{
    return true;
}

std::string interior_info::get_backwall_glass_color_group() const
{
    return {};
}

// ---- Interior drag handlers: an interior part has none yet ----

drag_handler* get_interior_std_drag()
{
    return nullptr;
}

drag_handler* get_interior_width_pos_drag()
{
    return nullptr;
}

namespace zel {

// ---- Turning doors and drawers ----

int turning_door::get_hinge_side() const
{
    return 0;
}

int turning_door::get_left_overlap() const
{
    return 0;
}

int turning_door::get_right_overlap() const
{
    return 0;
}

vector3<int> turning_door::get_reference_position() const
{
    return {};
}

void turning_door::set_reference_position(const vector3<int>&) {}

vector3<int> turning_door::get_reference_size() const
{
    return {};
}

void turning_door::set_reference_size(const vector3<int>&) {}

bool turning_door::has_lock() const
{
    return false;
}

bool turning_door::is_sloped() const
{
    return false;
}

void variable_size_drawer::set_default_front_overlap(int, bool) {}

bool check_off_raster_drawer_height(const vector3<int>&, const vector3<int>&, walled_module*, bool)
{
    return false;
}

bool variable_size_drawer::is_onlaying() const
{
    return false;
}

int variable_size_drawer::get_front_overlap(int) const
{
    return 0;
}

// ---- Hanger carriers: no hanger hangs on a rod or a lift yet ----

double hanger_carrier::get_hanger_rotation() const
{
    return 0.0;
}

int hanger_carrier::get_default_hanger_amount() const
{
    return 5;
}

bool rod::checks_shelf_top() const
{
    return true;
}

bool rod::get_hanger_offset(vector3<int>&)
{
    return false;
}

bool rod::get_hanger_span(const vector3<int>&, vector3<int>&)
{
    return false;
}

bool lift::get_hanger_offset(vector3<int>&)
{
    return false;
}

bool lift::get_hanger_span(const vector3<int>&, vector3<int>&)
{
    return false;
}

} // namespace zel

namespace zel::doors {

// ---- Sliding-door systems ----

unsigned door_group::get_door_count() const
{
    return 0;
}

door* door_group::get_door(unsigned) const
{
    return nullptr;
}

bool door_group::can_clear_span(int, int) const
{
    return false;
}

door_group* frame::get_door_group() const
{
    return nullptr;
}

inner_system* system::get_inner_system() const
{
    return nullptr;
}

wall_attachment* system::get_wall_attachment(bool) const
{
    return nullptr;
}

frame* inner_system::get_frame() const
{
    return nullptr;
}

std::string system::get_collection_id() const
{
    return {};
}

const system_options& system::get_options() const
{
    static const system_options none;
    return none;
}

unsigned frame::get_track_count() const
{
    return 0;
}

base_profile* door::get_side_profile(bool) const
{
    return nullptr;
}

filling* door::get_filling() const
{
    return nullptr;
}

unsigned segmented_filling::get_segment_count() const
{
    return 0;
}

segment* segmented_filling::get_segment_at_height(int) const
{
    return nullptr;
}

filling* double_filling::get_filling(bool) const
{
    return nullptr;
}

refcount_ptr<object_color> segment::get_back_color() const
{
    return {};
}

refcount_ptr<object_color> segment::get_center_color() const
{
    return {};
}

refcount_ptr<object_color> segment::get_article_color() const
{
    return {};
}

bool doors_info::is_hanging() const
{
    return false;
}

doors_info* get_doors_info(const object*)
{
    return nullptr;
}

door* find_parent_door(const object*)
{
    return nullptr;
}

system* find_parent_system(const object*)
{
    return nullptr;
}

gandor_interior* find_parent_gandor_interior(const object*)
{
    return nullptr;
}

std::vector<decor_profile*> collect_decor_profiles(object*)
{
    return {};
}

// ---- Door systems name no side panel yet ----

base_end_side* system::get_sidepanel(bool) const
{
    return nullptr;
}

void system::set_sidepanel(bool, base_end_side*) {}

void update_end_caps(system*) {}

} // namespace zel::doors
