// Test doubles of the interior framework's neighbours: a line policy,
// sliding-door systems with their frame, door group, doors, fillings,
// segments, line descriptor, wall attachments and closing posts, turning
// doors, the drawer kinds and drawer fronts, carcass parts and a walled
// interior with walled modules. The unit tests of the framework link them
// in place of the real classes, to set up a neighbour's answers and record
// the calls it gets. Each double is named after the class it stands in for;
// the files of this folder define the operations the doubles answer, each
// file named after the class it stands in for, and keep their state on the
// double objects.
#pragma once

#include "../model/model_stubs.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/assembly/door_placement_strategy.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "catalogue/doors/hardware/wall_attachment.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/drawer_box_variable.h"
#include "catalogue/drawers/drawer_sub_module.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/drawers/variable_size_drawer_blende.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/space/object_space.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zel {
class torva_interior;
}

namespace catalogue_doubles {

using zel::object;
using zel::object_color;
using zel::translation_repository;

// ---- line policy ----

class interior_info_double;

// A standard-size list of the double: assigning or clearing it sets the
// policy's list and its raster as the line constructors do.
class policy_size_list
{
public:
    policy_size_list(interior_info_double& owner, int which) : m_owner(owner), m_which(which) {}
    policy_size_list(const policy_size_list&) = delete;
    policy_size_list& operator=(const policy_size_list&) = delete;
    policy_size_list& operator=(const std::vector<int>& sizes);
    void clear() { *this = std::vector<int>(); }
    operator std::vector<int>() const;

private:
    interior_info_double& m_owner;
    int m_which;
};

// The raster origin or step of the double: assigning it sets the policy's
// part raster as set_part_raster does (a step of 0 or less: no raster).
class policy_raster_value
{
public:
    policy_raster_value(interior_info_double& owner, bool step) : m_owner(owner), m_step(step) {}
    policy_raster_value(const policy_raster_value&) = delete;
    policy_raster_value& operator=(const policy_raster_value&) = delete;
    policy_raster_value& operator=(int value);
    operator int() const;

private:
    interior_info_double& m_owner;
    bool m_step;
};

// A line policy on the real base (interior_info, default-constructed) with
// plain, settable values; found by its id while it lives. The values that
// the base keeps are the base's own members under the names below, and every
// operation not overridden here gives the base's own answer (snaps on the
// part raster set from raster_origin and raster_step included); the others
// answer the double's values.
class interior_info_double : public interior_info
{
public:
    explicit interior_info_double(std::string line_id = "test_line");
    ~interior_info_double() override;

    std::string get_display_name() const override { return display_name; }
    // "T:" and the key, so that tests see which key was asked.
    std::string get_message_text(const std::string& key) const override { return "T:" + key; }
    bool has_article_code() const override { return lists_article_codes; }
    std::string get_article_code(const zel::object* part) const override;
    refcount_ptr<object_color> get_allowed_color(const refcount_ptr<object_color>& color,
                                                 const zel::object* part, int mode) const override;
    int get_default_thickness(const zel::object*, const zel::object*) const override { return thickness; }
    int get_side_thickness() const override { return side_thickness; }
    int get_min_width(const zel::object*) const override { return min_width; }
    int get_max_width(const zel::object*) const override { return max_width; }
    int get_outer_allowance(const zel::object*) const override { return outer_allowance; }
    int get_height_allowance(const zel::object*) const override { return height_allowance; }
    int get_min_height(const zel::object*) const override { return min_height; }
    int get_min_depth(const zel::object*) const override { return min_depth; }
    int get_max_depth(const zel::object*) const override { return max_depth; }
    // Any depth within [low, high]: the framework's sizing and placing tests
    // stand for a line that takes every depth the room leaves, which the
    // base (depths only from its standard list) cannot be set to.
    bool snap_depth(int value, int& out, int low, int high) const override
    {
        out = value < low ? low : value > high ? high : value;
        return low <= high;
    }
    int get_raster_offset(const zel::object*, const zel::object*) const override { return raster_offset; }
    int query_module_value(const zel::object*, int key) const override { return key * 10; }
    bool uses_drawer_shelves() const override { return drawer_shelves; }
    int get_lowboard_limit() const override { return lowboard_limit; }
    const board_info* get_board_info() const override { return top_panel_board; }
    int get_filling_height_limit() const override { return hat_shelf_level; }
    int get_drawer_max_height(bool wide) const override { return wide ? 2840 : drawer_front_height; }
    int get_drawer_gap(bool wide) const override { return wide ? drawer_wide_side_overlap : drawer_side_overlap; }
    // The turning-door policy a test gives the line (none unless given).
    const turning_door_info* get_turning_door_info(const zel::object*) const override { return door_rules; }

    // Sets the list (0 widths, 1 heights, 2 depths) and its raster.
    void set_standard_sizes(int which, const std::vector<int>& sizes);
    // Sets the part raster from its origin and step.
    void set_raster(int origin, int step);
    std::vector<int> standard_sizes(int which) const;

    // ---- The double's own values ----
    std::string display_name = "Test line";
    int thickness = 190;
    int side_thickness = 190;
    int min_width = 0;
    int max_width = 0;
    int outer_allowance = 0;
    int height_allowance = 50;
    int raster_offset = 90;
    bool drawer_shelves = true;
    bool lists_article_codes = true;
    int lowboard_limit = -1;
    const board_info* top_panel_board = nullptr;
    int hat_shelf_level = 19800;
    int drawer_front_height = 2420;
    // The side overlaps of onlaying drawer fronts: narrow and wide.
    int drawer_side_overlap = 90;
    int drawer_wide_side_overlap = 180;
    int min_height = 0;
    int min_depth = 0;
    int max_depth = 0;
    const turning_door_info* door_rules = nullptr;
    // Article codes by the part's class id; other parts have none.
    std::map<std::string, std::string> article_codes;
    // The colour a mode (0 main, 1 second) turns a colour id into; a colour
    // not listed is allowed as it is.
    std::map<std::pair<int, std::string>, refcount_ptr<object_color>> replaced_colors;

    // ---- The base's values ----
    std::string& id = m_id;
    policy_size_list standard_widths{*this, 0};
    policy_size_list standard_heights{*this, 1};
    policy_size_list standard_depths{*this, 2};
    policy_raster_value raster_origin{*this, false};
    policy_raster_value raster_step{*this, true};
    int& base_height = m_base_height;
    bool& module_stability = m_checks_module_stability;
    int& backpanel_space = m_backpanel_space;
    int& ceiling_clearance = m_ceiling_clearance;
    bool& full_room_height = m_allows_full_room_height;
    bool& extends_last = m_extends_last_module;
    bool& outer_sides = m_duplicates_outer_sides;
    bool& lighting_accessories = m_has_lighting_accessories;
    bool& shelf_lights = m_allows_shelf_lights;
    bool& standard_filling = m_creates_standard_filling;
    int& backpanel_thickness = m_backpanel_thickness;
    int& front_inset = m_front_inset;
    int& backpanel_position_offset = m_backpanel_position_offset;
    int& side_groove_allowance = m_side_groove_allowance;
    int& pull_shelf_min_width = m_pull_shelf_min_width;
    int& pull_shelf_min_depth = m_pull_shelf_min_depth;
    double& min_slope_angle = m_shelf_angle_min;
    double& max_slope_angle = m_shelf_angle_max;
    int& max_sloped_width = m_module_width_limit;
    int& min_shelf_depth = m_min_shelf_depth;
    bool& slopes = m_supports_slopes;
    int& backpanel_depth = m_backpanel_depth;
    bool& shift_depth_with_backpanel = m_shift_depth_includes_backpanel;
    int& backpanel_profile_size = m_backpanel_profile_size;
    int& off_raster_ceiling_clearance = m_off_raster_ceiling_clearance;
    int& height_extra = m_height_extra;
    bool& fixed_module_widths = m_has_fixed_module_widths;
    bool& fits_room_height = m_fits_to_room_height;
    int& first_step_value = m_first_step_value;
    int& layout_limit = m_layout_limit;
    int& steel_shelf_depth = m_steel_shelf_depth;
    int& size_rule = m_size_rule;
    bool& height_snaps_on_placing = m_snaps_height_on_placing;
    bool& depth_without_backpanel = m_depth_excludes_backpanel;
    bool& layout_height_kept = m_keeps_layout_height;
    int& corner_depth = m_corner_depth;
    int& backpanel_inset = m_backpanel_inset;
    bool& door_frames_matched = m_matches_door_frames;
    bool& top_offset_subtracted = m_subtracts_top_offset;
    bool& side_positions_adapted = m_adapts_side_positions;
    bool& heights_include_allowance = m_module_heights_include_allowance;
    vector3<bool>& size_edit_options = m_size_edit_options;
    // Module sides offer their exact position.
    bool& exact_position = m_offers_exact_position;
    int& corner_width_type0 = m_corner_width_type0;
    int& corner_width_type1 = m_corner_width_type1;
    int& corner_free_width = m_corner_free_width;
    // The line offers the sliding top on its shelves.
    bool& shelf_option = m_allows_shelf_option;
    bool& blende_text = m_shows_blende_text;
    // The colour group of the back-wall glass colours; none when empty.
    std::string& backwall_glass_group = m_part_color_keys[12];
    // The glass and steel shelves' values, the plinths' setbacks (the back
    // inset, and the front inset with onlaying drawers) and the corner
    // plinth flag; the steel shelves' colour group and default colour key.
    int& glass_shelf_thickness = m_glass_shelf_thickness;
    int& glass_shelf_max_width = m_glass_shelf_max_width;
    int& steel_shelf_thickness = m_steel_shelf_thickness;
    int& steel_shelf_min_width = m_steel_shelf_min_width;
    int& steel_shelf_max_width = m_steel_shelf_max_width;
    int& steel_shelf_min_depth = m_steel_shelf_min_depth;
    int& shelf_min_width = m_shelf_min_width;
    int& plinth_setback = m_plinth_inset_back;
    int& plinth_setback_onlaying = m_plinth_inset_front;
    bool& corner_plinth_flag = m_plinth_skips_corner_offset;
    // The fittings' values: the rods' depth, the shoe shelves' least depth
    // and the height of separations.
    int& rod_depth = m_rod_depth;
    int& shoe_shelf_depth = m_shoe_shelf_depth;
    int& separation_height = m_fitting_depth;
    std::string& steel_shelf_group = m_part_color_keys[13];
    std::string& steel_shelf_default = m_part_color_keys[14];
};

// ---- sliding doors ----

// A door whose parts are its own (set through the door's setters). It finds
// its segment at a height as a door does: at the middle of its width, in its
// filling or in the front (0) or back (1) filling of a double filling.
class door_double : public model_stubs::door_stub
{
public:
    explicit door_double(translation_repository* repository = nullptr) : door_stub(repository) {}
    zel::doors::segment* get_segment_at(int height, int side) const override;
};

class segmented_filling_double : public model_stubs::segmented_filling_stub
{
public:
    explicit segmented_filling_double(translation_repository* repository = nullptr)
        : segmented_filling_stub(repository)
    {
    }
};

class double_filling_double : public model_stubs::double_filling_stub
{
public:
    explicit double_filling_double(translation_repository* repository = nullptr)
        : double_filling_stub(repository)
    {
    }
};

// A segment of the door model as a door style makes one, under its own
// type identifier.
class segment_double : public zel::doors::segment
{
public:
    explicit segment_double(translation_repository* repository = nullptr) : segment(repository) {}
    object* do_clone() const override { return new segment_double(*this); }
    std::string class_id() const override { return "test_segment"; }
};

// A divider whose segments reach to its edges (edge offset 0).
class div_profile_double : public model_stubs::div_profile_stub<zel::doors::div_profile>
{
public:
    explicit div_profile_double(translation_repository* repository = nullptr) : div_profile_stub(repository)
    {
    }
    object* do_clone() const override { return new div_profile_double(*this); }
    std::string class_id() const override { return "test_div_profile"; }
};

// A decor strip that the segment fits across its whole free width.
class decor_profile_double : public model_stubs::object_stub<zel::doors::decor_profile>
{
public:
    explicit decor_profile_double(translation_repository* repository = nullptr) : object_stub(repository) {}
    object* do_clone() const override { return new decor_profile_double(*this); }
    std::string class_id() const override { return "test_decor_profile"; }
    bool spans_between_profiles() const override { return false; }
};

// A linked divider whose twin is the one set here; find_linked searches the
// other filling of its double filling at the same height.
class linked_div_profile_double : public model_stubs::linked_div_profile_stub
{
public:
    explicit linked_div_profile_double(translation_repository* repository = nullptr)
        : linked_div_profile_stub(repository)
    {
    }
    object* do_clone() const override { return new linked_div_profile_double(*this); }
    std::string class_id() const override { return "test_linked_div_profile"; }
    zel::doors::double_filling_linked_div_profile* get_linked() override { return linked; }
    void set_linked(zel::doors::double_filling_linked_div_profile* partner) override { linked = partner; }
    void find_linked() override;
    zel::doors::double_filling_linked_div_profile* linked = nullptr;
    int searches = 0;
};

// A side profile of a line that takes any colour and answers the corner
// offsets set here; its other operations of the line answer empty values.
class base_profile_double : public model_stubs::base_profile_stub
{
public:
    explicit base_profile_double(translation_repository* repository = nullptr) : base_profile_stub(repository)
    {
    }
    object* do_clone() const override { return new base_profile_double(*this); }
    std::string class_id() const override { return "test_side_profile"; }
    bool adapt_color(refcount_ptr<object_color>& color) override { return static_cast<bool>(color); }
    std::array<int, 4> get_corner_offsets() const override { return corner_offsets; }
    std::array<int, 4> corner_offsets{0, 0, 0, 0};
};

class rail_double : public model_stubs::rail_stub<zel::doors::rail>
{
public:
    explicit rail_double(translation_repository* repository = nullptr) : rail_stub(repository) {}
};

// A ceiling rail that keeps its own order data (none).
class ceiling_rail_double : public model_stubs::rail_stub<zel::doors::ceiling_rail>
{
public:
    explicit ceiling_rail_double(translation_repository* repository = nullptr) : rail_stub(repository) {}
    object* do_clone() const override { return new ceiling_rail_double(*this); }
    std::string class_id() const override { return "test_ceiling_rail"; }
};

// A floor rail that keeps its own order data (none).
class floor_rail_double : public model_stubs::rail_stub<zel::doors::floor_rail>
{
public:
    explicit floor_rail_double(translation_repository* repository = nullptr) : rail_stub(repository) {}
    object* do_clone() const override { return new floor_rail_double(*this); }
    std::string class_id() const override { return "test_floor_rail"; }
};

// The ceiling attachments of the sliding-door hardware, made without a
// translation repository; the holder needs 500 above the frame, as a holder
// with a back-wall attachment does.
class homemade_attachment_double : public zel::doors::homemade_ceiling_attachment
{
public:
    explicit homemade_attachment_double(translation_repository* repository = nullptr)
        : homemade_ceiling_attachment(repository)
    {
    }
};

class ceiling_reducers_double : public zel::doors::ceiling_reducers
{
public:
    explicit ceiling_reducers_double(translation_repository* repository = nullptr) : ceiling_reducers(repository)
    {
    }
};

class parallel_reducers_double : public zel::doors::parallel_slope_reducers_v2
{
public:
    explicit parallel_reducers_double(translation_repository* repository = nullptr)
        : parallel_slope_reducers_v2(repository)
    {
    }
};

class ceiling_holder_double : public zel::doors::ceiling_attachment_holder
{
public:
    explicit ceiling_holder_double(translation_repository* repository = nullptr)
        : ceiling_attachment_holder(repository)
    {
        set_min_height(500);
    }
};

// Door systems joined left to right as neighbours for as long as the chain
// lives, in an object space of their own, where a system finds its
// neighbours, or in the given space that already holds them (a design);
// as a ring the last system's right neighbour is the first. The systems
// stay their owners'.
class joined_chain
{
public:
    explicit joined_chain(std::vector<zel::doors::system*> systems, zel::object_space* design = nullptr,
                          bool ring = false);
    ~joined_chain();
    joined_chain(const joined_chain&) = delete;
    joined_chain& operator=(const joined_chain&) = delete;

    zel::object_space space{nullptr};
    std::vector<zel::doors::system*> systems;

private:
    bool m_own_space = true;
};

// The objects whose guiders were built again, in order.
std::vector<const object*>& guider_updates();

// What the system builder was given: parameters 0 to 9 (2 tracks, no door
// count wished at first; 4 to 6 the heights), the flags and the placement
// strategy.
struct system_builder_record
{
    int parameters[10] = {2, -1, 0, 0, 0, 0, 0, 0, 0, 0};
    bool flags[4] = {false, false, false, false};
    refcount_ptr<zel::doors::door_placement_strategy> strategy;
    std::string floor_rail_type;
    zel::doors::door_factory* factory = nullptr;
    zel::doors::wall_space_end sides[2];
    geometry::vector<double, 2> end_points[2] = {{0.0, 0.0}, {0.0, 0.0}};
    // What the measuring wizard reads and writes.
    zel::doors::doors_info* info = nullptr;
};
system_builder_record& builder_record();

// A line descriptor whose own values are whether its grips take the colour of
// the door surface under them; the hanging flag is the descriptor's own.
class doors_info_double : public zel::doors::model_stubs::doors_info_stub
{
public:
    bool uses_grip_surface_color(const object*) const override { return grip_surface_color; }
    bool& hanging = m_is_hanging;
    bool grip_surface_color = true;
    // The descriptor's own values that the door model's tests set.
    std::string& default_factory_name = m_default_factory_name;
    std::string& collection_code = m_collection_code;
    int& door_gap = m_door_gap;
    int& max_unsegmented_width = m_max_unsegmented_width;
    int& max_segment_count = m_max_segment_count;
    int& max_door_height = m_max_door_height;
    int& min_door_height = m_min_door_height;
    int& track_spacing = m_track_spacing;
    int& max_rail_length = m_max_rail_length;
    int& middle_damper_width = m_middle_damper_width;
    int& damper_top_clearance = m_damper_top_clearance;
    int& top_clearance = m_top_clearance;
    std::array<int, 4>& soft_close_widths = m_soft_close_widths;
    bool& sloped_frame_allowed = m_sloped_frame_allowed;
    bool& system_locks_available = m_system_locks_available;
    bool& track_corner_offset = m_uses_track_corner_offset;
    bool& decor_profiles_allowed = m_decor_profiles_allowed;
    bool& outer_door_dust_brush = m_outer_door_dust_brush;
    bool& door_drag_allowed = m_door_drag_allowed;
    // Its own floor-rail records (not owned), searched first by name.
    std::vector<zel::doors::floorrail_info*>& floorrail_infos = m_floorrail_infos;
};

// A door group whose doors a fixture puts in directly (take_door: a child
// and the last id, without layout); it answers the spans it is asked to
// clear by doors_can_clear.
class door_group_double : public model_stubs::object_stub<zel::doors::door_group>
{
public:
    explicit door_group_double(translation_repository* repository = nullptr) : object_stub(repository) {}
    void take_door(zel::doors::door* d)
    {
        add_child_object(d);
        m_door_ids.push_back(d->get_id());
    }
    bool doors_can_clear = true;
    // When not empty, the doors clear exactly the spans that lie within one
    // of these (doors_can_clear is not asked then).
    std::vector<std::pair<int, int>> clearable;
    // The spans the group was asked to clear.
    mutable std::vector<std::pair<int, int>> asked_spans;
};

class frame_double : public model_stubs::object_stub<zel::doors::frame>
{
public:
    explicit frame_double(translation_repository* repository = nullptr) : object_stub(repository) {}
};

// The frame is the inner system's frame child.
class inner_system_double : public model_stubs::object_stub<zel::doors::inner_system>
{
public:
    explicit inner_system_double(translation_repository* repository = nullptr) : object_stub(repository) {}
};

// The inner system is the system's inner-system child.
class system_double : public model_stubs::system_stub
{
public:
    explicit system_double(translation_repository* repository = nullptr) : system_stub(repository) {}
    // How often its end caps were renewed.
    int end_cap_updates = 0;
    // The descriptor that applies to the system and every part below it
    // (the door lookups' double); without one, the line of the collection id.
    zel::doors::doors_info* info = nullptr;
    // How often its chain was updated and its vertical brush seals renewed,
    // and the last frame height given to its chain (-1: none).
    int chain_updates = 0;
    int brush_seal_updates = 0;
    int chain_height = -1;
};

class wall_attachment_double : public model_stubs::object_stub<zel::doors::wall_attachment>
{
public:
    explicit wall_attachment_double(translation_repository* repository = nullptr) : object_stub(repository) {}
    void follow_system() override {}
};

class dummy_wall_attachment_double : public model_stubs::object_stub<zel::doors::dummy_wall_attachment>
{
public:
    explicit dummy_wall_attachment_double(translation_repository* repository = nullptr)
        : object_stub(repository)
    {
    }
    void follow_system() override {}
};

class closing_post_double : public model_stubs::object_stub<zel::doors::closing_post>
{
public:
    explicit closing_post_double(translation_repository* repository = nullptr) : object_stub(repository) {}
    int get_post_width() const override { return 450; }
    int get_post_depth() const override { return 380; }
    int get_post_height(int side_height) const override { return side_height - 450; }
    int get_lane_gap(const zel::doors::floor_rail*) const override { return 0; }
};

// ---- turning doors and drawers ----

// A value of the turning door that a test reads and assigns as a field of
// the double: the door's own getter and setter stand behind it.
template <class T> class door_state
{
public:
    door_state(std::function<T()> get, std::function<void(const T&)> set) : m_get(std::move(get)), m_set(std::move(set))
    {
    }
    door_state(const door_state&) = default;
    door_state& operator=(const door_state& other)
    {
        m_set(other.m_get());
        return *this;
    }
    door_state& operator=(const T& value)
    {
        m_set(value);
        return *this;
    }
    operator T() const { return m_get(); }
    T get() const { return m_get(); }
    // For a pointer or a vector: its members through the value.
    T operator->() const { return m_get(); }
    // A colour tests as set or not.
    explicit operator bool() const
        requires requires(T t) { t.get(); }
    {
        return m_get().get() != nullptr;
    }

private:
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
};

// A turning door of the real class. Its state fields stand for the door's
// own values: the hinge side and the lock are stored as a design holds them
// (without the validation their setters start), the others go through the
// door's setters; "sloped" gives the door a slope cut on its left. The hinge
// count, link colour and slope text answer what a test gives them, when it
// gives one; place_grip counts its calls. The door starts without
// aluminium frame.
class turning_door_double : public zel::turning_door
{
public:
    explicit turning_door_double(translation_repository* repository = nullptr) : zel::turning_door(repository)
    {
        set_has_alu_frame(false);
    }
    turning_door_double(const turning_door_double& other)
        : zel::turning_door(other), hinges(other.hinges), link_color(other.link_color), slope_text(other.slope_text),
          grips_placed(other.grips_placed)
    {
    }
    object* do_clone() const override { return new turning_door_double(*this); }

    door_state<int> hinge_side{[this] { return get_hinge_side(); }, [this](const int& v) { store_hinge_side(v); }};
    door_state<vector3<int>> reference_position{[this] { return get_reference_position(); },
                                                [this](const vector3<int>& v) { set_reference_position(v); }};
    door_state<vector3<int>> reference_size{[this] { return get_reference_size(); },
                                            [this](const vector3<int>& v) { set_reference_size(v); }};
    door_state<bool> sloped{[this] { return is_sloped(); }, [this](const bool& v) { cut_left(v); }};
    door_state<bool> lock{[this] { return has_lock(); }, [this](const bool& v) { store_lock(v); }};
    // Wide-angle (155 degree) hinges.
    door_state<bool> wide_hinges{[this] { return uses_155_degree_hinges(); },
                                 [this](const bool& v) { set_155_degree_hinges(v); }};
    door_state<bool> hinges_165{[this] { return has_165_degree_hinges(); },
                                [this](const bool& v) { set_165_degree_hinges(v); }};
    door_state<bool> link{[this] { return has_link(); }, [this](const bool& v) { set_link(v); }};
    // The extensions at the top (code 2) and the bottom (code 3).
    door_state<bool> extend_top{[this] { return has_extra_extend(2); },
                                [this](const bool& v) { set_extra_extend(2, v); }};
    door_state<bool> extend_bottom{[this] { return has_extra_extend(3); },
                                   [this](const bool& v) { set_extra_extend(3, v); }};
    door_state<int> door_variant{[this] { return get_door_variant(); },
                                 [this](const int& v) { set_door_variant(v); }};
    door_state<bool> alu_frame{[this] { return has_alu_frame(); }, [this](const bool& v) { set_has_alu_frame(v); }};
    door_state<refcount_ptr<zel::object_color>> back_color{
        [this] { return get_back_color(); }, [this](const refcount_ptr<zel::object_color>& v) { set_back_color(v); }};

    // Given (above 0): the hinge count the door answers.
    int hinges = 0;
    refcount_ptr<zel::object_color> link_color;
    std::string slope_text;
    int grips_placed = 0;
    bool place_grip(zel::interior_grip* grip, vector3<int>& position, vector3<int>& size) override;
    int get_number_of_hinges() const override { return hinges > 0 ? hinges : zel::turning_door::get_number_of_hinges(); }
    refcount_ptr<zel::object_color> get_link_color() const override
    {
        return link_color ? link_color : zel::turning_door::get_link_color();
    }
    std::string get_slope_text() const override
    {
        return slope_text.empty() ? zel::turning_door::get_slope_text() : slope_text;
    }

private:
    void cut_left(bool cut)
    {
        zel::slope_record record;
        if (cut) {
            record.height = 2000;
            record.depth = 1000;
            record.ratio = 2.0;
            record.rest_height = get_height() - 2000;
        }
        edit_slope_fit().set_record(0, record);
    }
};

// The interiors handed to zel::assign_torva_start_panel_flags, in call order.
extern std::vector<zel::torva_interior*> torva_start_panel_assignments;

class drawer_box_variable_double
    : public model_stubs::drawer_box_stub<
          model_stubs::grip_holder_stub<model_stubs::drawer_stub<zel::drawer_box_variable>>>
{
public:
    explicit drawer_box_variable_double(translation_repository* repository = nullptr)
        : drawer_box_stub(repository)
    {
    }
};

// The built variable-size drawer with the front kind given; without a line
// its side overlaps are 90 (wide 180).
inline zel::variable_size_drawer* new_variable_drawer(bool onlaying = false,
                                                      translation_repository* repository = nullptr)
{
    auto* drawer = new zel::variable_size_drawer(repository);
    if (onlaying) {
        drawer->set_onlaying(true);
    }
    return drawer;
}

// Puts a part at a position with a size; a drawer, which keeps its height
// when only its size is set, takes the height through its height setter.
inline void set_box(zel::sized_object* part, const vector3<int>& position, const vector3<int>& size)
{
    if (auto* drawer = dynamic_cast<zel::variable_size_drawer*>(part)) {
        drawer->set_front_height(size.y);
    } else if (auto* single = dynamic_cast<zel::single_drawer*>(part)) {
        single->set_height_value(size.y);
    }
    part->set_position(position);
    part->set_size(size);
}

class double_vardrawer_set_double
    : public model_stubs::variable_size_drawer_stub_of<zel::double_vardrawer_set>
{
public:
    explicit double_vardrawer_set_double(translation_repository* repository = nullptr)
        : variable_size_drawer_stub_of(repository)
    {
    }
};

class variable_size_drawer_blende_double
    : public model_stubs::interior_object_stub<zel::variable_size_drawer_blende>
{
public:
    explicit variable_size_drawer_blende_double(translation_repository* repository = nullptr)
        : interior_object_stub(repository)
    {
    }
};

// A second-generation sub-module as a plain holder of drawers for the
// framework's tests: it stays wherever it is put (its own placing rules and
// its check are tested with the drawers).
class drawer_sub_module_double : public model_stubs::interior_object_stub<zel::drawer_sub_module_v2>
{
public:
    explicit drawer_sub_module_double(translation_repository* repository = nullptr)
        : interior_object_stub(repository)
    {
    }
    bool adapt_placing_position(zel::sized_object*, vector3<int>&, object*) override { return true; }
    bool adapt_placing_size(zel::sized_object*, vector3<int>&, object*) override { return true; }
    void calc_env_dependencies() override { interior_object::calc_env_dependencies(); }
};

// ---- carcass parts ----

class backpanel_double : public zel::backpanel
{
public:
    explicit backpanel_double(translation_repository* repository = nullptr) : backpanel(repository)
    {
        set_id("backpanel");
    }
    object* do_clone() const override { return new backpanel_double(*this); }
    std::string class_id() const override { return "test_backpanel"; }
};

// A shelf of a given type for the framework's tests: the real shelf whose
// own rules the framework does not drive stay neutral (its size is taken as
// given, it publishes only what an interior part publishes, a type 3 is a
// sliding top), and readapting it in its module counts and succeeds.
class shelf_double : public model_stubs::interior_object_stub<zel::shelf>
{
public:
    explicit shelf_double(int type = 1, translation_repository* repository = nullptr)
        : interior_object_stub(repository), shelf_type(type)
    {
        set_id("shelf");
    }
    object* do_clone() const override { return new shelf_double(*this); }
    int get_shelf_type() const override { return shelf_type; }
    void set_shelf_type(int type) override { shelf_type = type; }
    bool is_sliding_top() const override { return shelf_type == 3; }
    zel::edge_band get_edge_band(int) const override { return zel::edge_band(); }
    bool adapt_size(vector3<int>&) override { return true; }
    void do_publish(unsigned flags) override { zel::interior_object::do_publish(flags); }
    bool readapt_in_parent() override
    {
        ++readapted;
        return true;
    }
    int shelf_type;
    int readapted = 0;
};

class steel_shelf_double : public model_stubs::interior_object_stub<zel::steel_shelf>
{
public:
    explicit steel_shelf_double(translation_repository* repository = nullptr)
        : interior_object_stub(repository)
    {
        set_id("steel_shelf");
    }
};

// An internal side of a line whose sides stand where they are put (at any
// level, of any size): the carcass parts' own rules are not driven.
class module_internal_side_double : public model_stubs::interior_object_stub<zel::module_internal_side>
{
public:
    explicit module_internal_side_double(translation_repository* repository = nullptr)
        : interior_object_stub(repository)
    {
        set_id("internal_side");
    }
    bool adapt_position(vector3<int>&, int) override { return true; }
    bool adapt_size(vector3<int>&) override { return true; }
    int get_bottom_level(const object* module) const override { return module ? get_position().y : 0; }
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override
    {
        return zel::interior_object::adapt_placing_position(placed, position, reference);
    }
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override
    {
        return zel::interior_object::adapt_placing_size(placed, size, reference);
    }
};

class module_side_double : public model_stubs::module_side_stub<zel::module_side>
{
public:
    explicit module_side_double(translation_repository* repository = nullptr) : module_side_stub(repository)
    {
        set_id("module_side");
    }
    object* do_clone() const override { return new module_side_double(*this); }
    std::string class_id() const override { return "test_module_side"; }
    zel::edge_band get_edge_band(int code) const override
    {
        auto found = bands.find(code);
        return found == bands.end() ? zel::edge_band() : found->second;
    }
    bool set_edge_band_type(int code, int type) override
    {
        auto found = bands.find(code);
        const auto t = static_cast<zel::edge_band::edge_band_type>(type);
        return found != bands.end() && found->second.is_type_allowed(t) && found->second.set_type(t);
    }

    void update_height() override { ++height_fits; }
    bool has_slope_record(int record) const override { return record == 0 ? sloped_left : false; }
    bool is_cut_full_width() const override { return cut_full_width; }

    // The bands by edge code; a code not listed answers an empty band.
    std::map<int, zel::edge_band> bands;
    int height_fits = 0;
    bool sloped_left = false;
    bool cut_full_width = false;
};

// ---- walled interior and walled modules ----

// A walled module that refits nothing on a resize and records its fillings.
class walled_module_double : public model_stubs::walled_module_stub<zel::walled_module>
{
public:
    explicit walled_module_double(translation_repository* repository = nullptr);
    object* do_clone() const override { return new walled_module_double(*this); }
    std::string class_id() const override { return "test_walled_module"; }
    // The module's own rules, not the empty answers of the stub.
    const interior_info* get_interior_info() const override { return zel::module::get_interior_info(); }
    bool check_standard_width() override { return zel::module::check_standard_width(); }
    int adapt_to_parent_interior(const vector3<int>& size) override
    {
        return zel::module::adapt_to_parent_interior(size);
    }
    int get_max_height(int room_height) const override
    {
        return zel::walled_module::get_max_height(room_height);
    }
    void rebuild_filling(int room_height, bool with_back_panel, bool steel_shelves) override;
    // (room height, back panel, steel shelves) of every rebuilt filling.
    std::vector<std::vector<int>> fillings;
};

class corner_module_double : public model_stubs::corner_module_stub
{
public:
    explicit corner_module_double(translation_repository* repository = nullptr)
        : corner_module_stub_of(repository)
    {
        set_id("corner_module");
    }
    object* do_clone() const override { return new corner_module_double(*this); }
    std::string class_id() const override { return "test_corner_module"; }
    int adapt_to_parent_interior(const vector3<int>& size) override
    {
        return zel::module::adapt_to_parent_interior(size);
    }
};

// A walled interior whose module list is kept by the doubled interior
// operations, and which records the sides it connects and removes.
class walled_interior_double : public model_stubs::walled_interior_stub
{
public:
    explicit walled_interior_double(translation_repository* repository = nullptr);
    object* do_clone() const override { return nullptr; }
    std::string class_id() const override { return "test_walled_interior"; }
    const interior_info* get_interior_info() const override
    {
        return zel::walled_interior::get_interior_info();
    }
    zel::module* create_module(int index) override;
    zel::module_side* create_module_side() override { return new module_side_double(get_repository()); }
    std::vector<zel::module*> get_modules() const override { return zel::walled_interior::get_modules(); }
    void relayout_modules() override { ++layouts; }

    int layouts = 0;
};

// A door system in a room, with its inner system, frame and door group, and
// doors of the given widths placed side by side from x 0 of the group.
struct door_system_fixture
{
    system_double* system;
    frame_double* frame;
    door_group_double* group;
    std::vector<door_double*> doors;
};
door_system_fixture make_door_system(const std::vector<int>& door_widths, int depth = 600);

} // namespace catalogue_doubles
