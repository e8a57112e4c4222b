// The turning door's construction, copying, visitor and parent answers, and
// its form in designs and undo snapshots.
#include "catalogue/turning_doors/turning_door.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/grips/interior_grip.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/turning_door_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <cmath>

namespace zel {

namespace {

constexpr char turning_door_profile_key[] = "DEFAULT_TURNING_DOOR_PROFILE";
// Coordinates of the design files: far beyond any room.
constexpr int turning_door_coordinate_limit = 100000000;

// The keyhole: a circle of radius 80 about (0, 300) over a slit 80 wide whose
// foot is a half circle of radius 40 about (0, 40); the points as the door
// lists them (two of them doubled), first and last at the origin.
std::vector<vector3<double>> keyhole_outline()
{
    const double pi = std::acos(-1.0);
    const double s30 = std::sin(pi / 6), c30 = std::cos(pi / 6);
    const double s60 = std::sin(pi / 3), c60 = std::cos(pi / 3);
    const std::vector<std::pair<double, double>> xy = {
        {0, 0},
        {40 * s30, 40 * (1 - c30)},
        {40 * s60, 40 * (1 - c60)},
        {40, 40},
        {40, 300 - 80 * c30},
        {40, 300 - 80 * c30},
        {80 * s60, 300 - 80 * c60},
        {80, 300},
        {80 * s60, 300 + 80 * c60},
        {80 * s30, 300 + 80 * c30},
        {0, 380},
        {-80 * s30, 300 + 80 * c30},
        {-80 * s60, 300 + 80 * c60},
        {-80, 300},
        {-80 * s60, 300 - 80 * c60},
        {-40, 300 - 80 * c30},
        {-40, 300 - 80 * c30},
        {-40, 40},
        {-40 * s60, 40 * (1 - c60)},
        {-40 * s30, 40 * (1 - c30)},
        {0, 0},
    };
    std::vector<vector3<double>> points;
    points.reserve(xy.size());
    for (const auto& [x, y] : xy) {
        points.emplace_back(x, y, 0.0);
    }
    return points;
}

} // namespace

turning_door::turning_door(translation_repository* repository) : interior_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_id("turning_door");
    set_size(vector3<int>(5000, 250, 4000));
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, true));
    m_front_board.set_brush(graphics::brush(graphics::color(244, 220, 186)));
    set_profile_polygon({{0, 0}, {0, 235}, {80, 235}, {80, 225}, {15, 225}, {15, 60}, {510, 60}, {510, 0}});
    m_alu_profile.clear_path();
    set_profile_color(get_default_color(turning_door_profile_key));
    m_front_board.set_position(vector3<int>(15, 15, 140));
    m_back_board.set_position(vector3<int>(15, 15, 100));
    m_back_color_marker.set_position(vector3<int>(515, 515, 220));
    m_back_color_marker.set_size(vector3<double>(1500, 1500, 20));
    for (int i = 0; i < 6; ++i) {
        const std::string base = "hinge_symbol" + std::to_string(i);
        m_hinge_symbols[i][0].set_name(base + "_line1");
        m_hinge_symbols[i][1].set_name(base + "_line2");
    }
    m_link_symbol.set_name("link_symbol");
    m_link_symbol.set_position(vector3<double>(500.0, -100.0, 4000.0));
    graphics::pen dashed;
    dashed.set_style(1);
    m_link_symbol.set_pen(dashed);
    m_lock_symbol.set_brush(graphics::brush(graphics::color(10, 10, 10)));
    for (const vector3<double>& p : keyhole_outline()) {
        m_lock_symbol.add_point(p);
    }
    m_lock_symbol.reverse_points();
    m_lock_symbol.set_extrusion(vector3<double>(0, 0, 20));
    m_lock_symbol.set_name("lock");
}

turning_door::turning_door(const turning_door& other) = default;

turning_door::~turning_door()
{
    // The door leaves its module: the drawer sub-modules re-lay without it.
    try {
        update_drawer_sub_modules();
    } catch (...) {
        // A destructor lets nothing out; the sub-modules recheck at their next update.
    }
}

void turning_door::set_profile_polygon(const std::vector<std::pair<double, double>>& points)
{
    m_alu_profile.clear_polygon();
    for (const auto& [x, z] : points) {
        m_alu_profile.add_polygon_vertex(vector3<double>(x, 0.0, z));
    }
}

object* turning_door::do_clone() const
{
    return new turning_door(*this);
}

std::string turning_door::class_id() const
{
    return qrv_turning_door;
}

bool turning_door::accept(visitor& v, bool go_up)
{
    return accept_as<turning_door, interior_object>(*this, v, go_up);
}

drag_handler* turning_door::get_drag_handler(const vector3<double>&)
{
    return nullptr;
}

bool turning_door::is_turning_door() const
{
    return true;
}

void turning_door::on_set_parent(object* old_parent, object* new_parent)
{
    interior_object::on_set_parent(old_parent, new_parent);
    if (new_parent) {
        get_messenger()->register_object(new_parent, MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
    if (old_parent) {
        get_messenger()->unregister_object(old_parent, MSG_CHANNEL_ADD_REMOVE_OBJECT);
    }
}

interior_grip* turning_door::get_grip() const
{
    for (object* child : get_child_objects()) {
        if (auto* grip = dynamic_cast<interior_grip*>(child)) {
            return grip;
        }
    }
    return nullptr;
}

bool turning_door::adapt_grip_position(interior_grip* grip, vector3<int>& position, const vector3<int>&,
                                       sized_object*)
{
    vector3<int> size;
    return place_grip(grip, position, size);
}

const turning_door_info* turning_door::get_turning_door_info() const
{
    const interior_info* line = get_interior_info();
    return line ? line->get_turning_door_info(this) : nullptr;
}

bool turning_door::texture_rotated() const
{
    const interior_info* line = get_interior_info();
    return line && !line->links_front_colors();
}

const primitives::line& turning_door::get_hinge_symbol(int pair, int line) const
{
    return m_hinge_symbols.at(static_cast<std::size_t>(pair)).at(static_cast<std::size_t>(line));
}

bool turning_door::has_extra_extend(int code) const
{
    if (code == 2) {
        return m_extra_extend_top != 0;
    }
    if (code == 3) {
        return m_extra_extend_bottom != 0;
    }
    return false;
}

void turning_door::set_extra_extend(int code, bool value)
{
    if (code == 2) {
        m_extra_extend_top = value ? 1 : 0;
    } else if (code == 3) {
        m_extra_extend_bottom = value ? 1 : 0;
    }
}

std::string turning_door::get_qtx_group_code() const
{
    return "F034";
}

int turning_door::get_depth_type() const
{
    if (const auto* parent = dynamic_cast<const sized_object*>(get_parent())) {
        return parent->get_depth();
    }
    return get_depth();
}

// ---- Design keys ----

void turning_door::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, "door_variant", m_door_variant);
    add_value(element, "door_style", m_door_style);
    add_value(element, "hinge_side", m_hinge_side);
    add_value(element, "has_alu_frame", m_has_alu_frame);
    add_value(element, "deg_165_hinges", m_deg_165_hinges);
    add_value(element, "deg_155_hinges", m_deg_155_hinges);
    add_value(element, "link", m_link);
    add_value(element, "lock", m_lock);
    add_value(element, "bugle_grip", m_bugle_grip);
    add_value(element, "internal_grip", m_internal_grip);
    add_value(element, "d_grip_160", m_d_grip_160);
    add_value(element, "d_grip_320", m_d_grip_320);
    add_value(element, "tip_on", m_tip_on);
    add_value(element, "profile_color", m_profile_color);
    add_value(element, "reference_pos", m_reference_pos);
    add_value(element, "reference_size", m_reference_size);
    add_value(element, "extra_extend_bottom", m_extra_extend_bottom);
    add_value(element, "extra_extend_top", m_extra_extend_top);
    if (m_back_color) {
        add_value(element, "back_color", m_back_color->get_id());
    }
}

void turning_door::do_read_from_xml(const xml::tag& element, const version& application,
                                    const version& collection)
{
    const int limit = turning_door_coordinate_limit;
    m_door_variant = read_int_value(element, "door_variant", 0, 0, 2);
    m_hinge_side = read_int_value(element, "hinge_side", 0, 0, 1);
    m_has_alu_frame = read_bool_value(element, "has_alu_frame", true);
    m_deg_165_hinges = read_bool_value(element, "deg_165_hinges", false);
    m_deg_155_hinges = read_bool_value(element, "deg_155_hinges", false);
    m_link = read_bool_value(element, "link", false);
    m_lock = read_bool_value(element, "lock", false);
    m_bugle_grip = read_bool_value(element, "bugle_grip", false);
    m_internal_grip = read_bool_value(element, "internal_grip", false);
    m_d_grip_160 = read_bool_value(element, "d_grip_160", false);
    m_d_grip_320 = read_bool_value(element, "d_grip_320", false);
    m_tip_on = read_bool_value(element, "tip_on", false);
    const std::string profile = read_text_value(element, "profile_color", std::string());
    m_profile_color = profile;
    if (profile.empty()) {
        set_profile_color(get_default_color(turning_door_profile_key));
    } else {
        const refcount_ptr<object_color> found = find_color(profile);
        if (!found) {
            report_bad_value(element, "profile_color",
                             "unknown colour \"" + profile + "\"; the frame keeps its drawing colour");
        }
        set_profile_color(found);
    }
    m_reference_pos = read_vector3i_value(element, "reference_pos", vector3<int>(0, 0, 0), -limit, limit);
    m_reference_size =
        read_vector3i_value(element, "reference_size", vector3<int>(2000, 2000, 2000), -limit, limit);
    m_extra_extend_bottom = read_int_value(element, "extra_extend_bottom", 0, 0, 1);
    m_extra_extend_top = read_int_value(element, "extra_extend_top", 0, 0, 1);
    const std::string back = read_text_value(element, "back_color", std::string());
    if (!back.empty()) {
        m_back_color = find_color(back);
        if (!m_back_color) {
            report_bad_value(element, "back_color", "unknown colour \"" + back + "\"; the door has no back colour");
        }
    }
    interior_object::do_read_from_xml(element, application, collection);
    if (const refcount_ptr<object_color> front = get_color()) {
        m_front_board.apply_color(front, texture_rotated(), has_front_stripes());
    }
    if (m_back_color) {
        apply_back_color();
    }
    set_door_style(read_int_value(element, "door_style", 0, 0, 5));
    recalc_primitives();
}

void turning_door::on_xml_read(const version& application, const version& collection)
{
    interior_object::on_xml_read(application, collection);
    if (!get_color()) {
        // A door saved without a known colour takes its line's door colour.
        const turning_door_info* policy = get_turning_door_info();
        if (const refcount_ptr<object_color> start = policy ? policy->get_default_color()
                                                            : refcount_ptr<object_color>()) {
            set_color(start);
        }
    }
    rebuild_grips();
    if (get_flag(FLAG_PAT_SUNKEN_BORDERS)) {
        remove_flag(FLAG_PAT_SUNKEN_BORDERS);
        set_flag(FLAG_PAT_BORDERED);
    }
    // The hinge lists are not saved. The size is read before the alu-frame flag and the
    // reference area, so the lists the size change computed read stale values: compute
    // them again from the door as read, and draw the hinge marks where they now sit.
    calc_hinge_positions();
    recalc_primitives();
}

} // namespace zel
