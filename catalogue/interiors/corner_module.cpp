// The corner module's leg depths, corner type and design keys.
#include "catalogue/interiors/corner_module.h"

#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr char left_depth_key[] = "left_depth";
constexpr char right_depth_key[] = "right_depth";
constexpr char left_shift_key[] = "left_shift_depth";
constexpr char right_shift_key[] = "right_shift_depth";
constexpr char std_width_key[] = "std_width";
constexpr char type_key[] = "type";
constexpr char extended_side_key[] = "extended_corner_side";
constexpr char plinth_key[] = "plinth_at_front";
constexpr int largest_length = 1000000;

} // namespace

corner_module::corner_module(translation_repository* repository) : walled_module(repository)
{
    make_error_box(m_error_outline);
}

void corner_module::recalc_primitives()
{
    walled_module::recalc_primitives();
    const double w = get_width();
    const double d = get_depth();
    m_error_outline.clear();
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(w, 0.0, 0.0),
                                     vector3<double>(w, 0.0, m_right_depth),
                                     vector3<double>(m_left_depth, 0.0, m_right_depth),
                                     vector3<double>(m_left_depth, 0.0, d), vector3<double>(0.0, 0.0, d)}) {
        m_error_outline.add_point(p);
    }
    m_error_outline.set_extrusion(vector3<double>(0.0, get_height(), 0.0));
    set_need_prim_update();
}

void corner_module::do_publish(unsigned flags)
{
    walled_module::do_publish(flags);
    if (get_error_state() != 0) {
        add_primitive(&m_error_outline, CATEGORY_ALL_VIEWS, flags);
    }
}

void corner_module::do_set_error_state(int state)
{
    walled_module::do_set_error_state(state);
    m_error_outline.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
}

void corner_module::do_reset_error_state()
{
    walled_module::do_reset_error_state();
    m_error_outline.set_pen(graphics::pen(graphics::color(0, 0, 0)));
}

void corner_module::do_read_from_xml(const xml::tag& element, const version& application,
                                     const version& collection)
{
    walled_module::do_read_from_xml(element, application, collection);
    m_left_depth = read_int_value(element, left_depth_key, m_left_depth, 0, largest_length);
    m_right_depth = read_int_value(element, right_depth_key, m_right_depth, 0, largest_length);
    m_left_shift_depth = read_int_value(element, left_shift_key, 0, -largest_length, largest_length);
    m_right_shift_depth = read_int_value(element, right_shift_key, 0, -largest_length, largest_length);
    m_std_width = read_int_value(element, std_width_key, m_std_width, 0, largest_length);
    m_type = read_int_value(element, type_key, 0, 0, 1);
    m_extended_corner_side = read_bool_value(element, extended_side_key, false);
    m_plinth_at_front = read_bool_value(element, plinth_key, false);
}

void corner_module::do_write_to_xml(xml::tag& element) const
{
    walled_module::do_write_to_xml(element);
    add_value(element, left_depth_key, m_left_depth);
    add_value(element, right_depth_key, m_right_depth);
    add_value(element, left_shift_key, m_left_shift_depth);
    add_value(element, right_shift_key, m_right_shift_depth);
    add_value(element, std_width_key, m_std_width);
    add_value(element, type_key, m_type);
    add_value(element, extended_side_key, m_extended_corner_side);
    add_value(element, plinth_key, m_plinth_at_front);
}

bool corner_module::check_standard_width()
{
    module::check_standard_width();
    return true;
}

int corner_module::get_left_depth() const
{
    return m_left_depth;
}

void corner_module::set_left_depth(int depth)
{
    if (depth == m_left_depth) {
        return;
    }
    const int old = m_left_depth;
    m_left_depth = depth;
    prepare_resize_visitor(old, m_right_depth, depth, m_right_depth);
}

int corner_module::get_right_depth() const
{
    return m_right_depth;
}

void corner_module::set_right_depth(int depth)
{
    if (depth == m_right_depth) {
        return;
    }
    const int old = m_right_depth;
    m_right_depth = depth;
    prepare_resize_visitor(m_left_depth, old, m_left_depth, depth);
}

int corner_module::get_left_shift_depth() const
{
    return m_left_shift_depth;
}

int corner_module::get_right_shift_depth() const
{
    return m_right_shift_depth;
}

int corner_module::get_left_shift_depth_total() const
{
    const interior_info* policy = get_interior_info();
    return m_left_shift_depth +
           (policy && policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0);
}

int corner_module::get_right_shift_depth_total() const
{
    const interior_info* policy = get_interior_info();
    return m_right_shift_depth +
           (policy && policy->shift_depth_includes_backpanel() ? policy->get_backpanel_space() : 0);
}

void corner_module::set_std_width(int width)
{
    m_std_width = width;
}

int corner_module::get_corner_type() const
{
    return m_type;
}

bool corner_module::has_extended_corner_side() const
{
    return m_extended_corner_side;
}

bool corner_module::has_plinth_at_front() const
{
    return m_plinth_at_front;
}

} // namespace zel

// ---- Depth rules ----

namespace zel {

int corner_module::get_corner_option_a() const
{
    return 0;
}

int corner_module::get_corner_option_b() const
{
    return 0;
}

bool corner_module::allows_corner_shelf() const
{
    return true;
}

int corner_module::get_corner_side_width() const
{
    const interior_info* policy = get_interior_info();
    return !policy || m_extended_corner_side ? 220 : policy->get_side_thickness();
}

bool corner_module::has_extended_side_backpanel() const
{
    return has_back_panel() && m_extended_corner_side;
}

int corner_module::get_right_total_depth() const
{
    const interior_info* policy = get_interior_info();
    if (m_type != 0 || !policy) {
        return m_right_depth + get_corner_side_width();
    }
    return policy->get_corner_depth() + policy->get_backpanel_space() + m_right_depth;
}

int corner_module::get_left_total_depth() const
{
    const interior_info* policy = get_interior_info();
    if (m_type != 1 || !policy) {
        return m_left_depth + get_corner_side_width();
    }
    return policy->get_corner_depth() + policy->get_backpanel_space() + m_left_depth;
}

int corner_module::get_left_corner_width() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return get_corner_side_width();
    }
    return m_type != 0 ? policy->get_corner_width_type0() + get_corner_side_width()
                       : policy->get_corner_width_type1();
}

int corner_module::get_right_corner_width() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return get_corner_side_width();
    }
    return m_type == 1 ? policy->get_corner_width_type1() : policy->get_corner_width_type0() + get_corner_side_width();
}

int corner_module::get_info_depth_a() const
{
    const interior_info* policy = get_interior_info();
    return policy ? policy->get_min_depth(this) : 0;
}

int corner_module::get_info_depth_b() const
{
    return get_info_depth_a();
}

namespace {

int largest_standard_depth(const interior_info& policy)
{
    std::vector<int> depths = policy.get_standard_depths();
    return depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
}

} // namespace

int corner_module::get_max_left_depth() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    const int v = m_type == 1 ? get_width() - policy->get_backpanel_space() - policy->get_corner_depth()
                              : get_width() - policy->get_outer_side_thickness();
    return std::min(v, largest_standard_depth(*policy));
}

int corner_module::get_max_right_depth() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return 0;
    }
    const int v = m_type != 0 ? get_depth() - policy->get_outer_side_thickness()
                              : get_depth() - policy->get_backpanel_space() - policy->get_corner_depth();
    return std::min(v, largest_standard_depth(*policy));
}

// ---- Size, parts and checks ----

bool corner_module::adapt_size(vector3<int>& size)
{
    object_space* space = get_object_space();
    const interior_info* policy = get_interior_info();
    if (!space || !policy) {
        return true;
    }
    const vector3<int> origin = local_to_world(vector3<int>(0, 0, 0));
    const bool off_raster = get_flag("FLAG_HEIGHTS_NOT_ON_RASTER");
    const int c = off_raster ? policy->get_off_raster_ceiling_clearance() : policy->get_ceiling_clearance();
    // The size's height is the module's own above its origin, so that
    // setting the size again keeps it.
    int h = origin.y + size.y + c;
    const vector3<int> floor_points[] = {{0, 0, 0},
                                         {0, 0, size.z},
                                         {size.x, 0, 0},
                                         {m_left_depth, 0, size.z},
                                         {size.x, 0, m_right_depth},
                                         {m_left_depth, 0, m_right_depth}};
    for (const vector3<int>& local : floor_points) {
        const vector3<int> world = local_to_world(local);
        h = space->limit_height_at(world.x, world.z, h);
    }
    h -= c;
    if (!policy->adapts_side_positions() || off_raster) {
        size.y = h - origin.y;
    } else {
        int snapped = h - origin.y;
        if (policy->snap_module_position(h - origin.y, snapped, 0, h, this, nullptr)) {
            size.y = snapped;
        } else {
            size.y = h - origin.y;
        }
    }
    return true;
}

bool corner_module::do_add_object(object* child, bool& handled)
{
    auto* panel = dynamic_cast<backpanel_base*>(child);
    if (!panel) {
        handled = false;
        return true;
    }
    handled = true;
    const bool turned = std::lround(panel->get_rotation()) == 90;
    const bool fits = m_type == 1 ? turned : !turned;
    // A refused panel goes with the design's next removal of marked objects.
    add_child_object(panel);
    if (fits) {
        set_back_panel(panel);
    } else {
        panel->mark_for_delete(true);
        m_extended_corner_side = true;
    }
    const auto* left_run = get_left_side() ? get_left_side()->get_parent() : nullptr;
    const auto* right_run = get_right_side() ? get_right_side()->get_parent() : nullptr;
    if (!dynamic_cast<const walled_interior*>(left_run) && !dynamic_cast<const walled_interior*>(right_run)) {
        on_set_size(get_size(), get_size());
    }
    return true;
}

void corner_module::calc_env_dependencies()
{
    if (get_flag("FLAG_RECALC_SHELF_DEPTHS")) {
        update_shelf_sizes();
        remove_flag("FLAG_RECALC_SHELF_DEPTHS");
    }
    if (backpanel_base* panel = get_back_panel()) {
        panel->reset_error_state();
    }
    reset_error_state();
    const module_side* side = get_left_side() ? get_left_side() : get_right_side();
    if (const auto* run = side ? dynamic_cast<const walled_interior*>(side->get_parent()) : nullptr) {
        if (run->get_standard_height(this, true) < get_height()) {
            set_error_state(1);
        }
    }
    if (!floor_corners_in_room()) {
        set_error_msg_id("ERR_NOT_IN_ROOM");
        set_error_state(2);
    }
    get_fronts_over_side(0);
    get_fronts_over_side(1);
    update_backpanels();
}

namespace {

void collect_corner_shelves(object* o, std::vector<interior_object*>& shelves)
{
    for (object* child : o->get_child_objects()) {
        if (child->class_id() == "qrv_corner_shelf") {
            if (auto* shelf = dynamic_cast<interior_object*>(child)) {
                shelves.push_back(shelf);
            }
        }
        collect_corner_shelves(child, shelves);
    }
}

} // namespace

void corner_module::distribute_shelves()
{
    const interior_info* policy = get_interior_info();
    object_space* space = get_object_space();
    if (!policy || !space) {
        return;
    }
    std::vector<interior_object*> shelves;
    collect_corner_shelves(this, shelves);
    const int base = policy->get_base_height();
    const std::vector<int> levels = distributed_shelf_levels(static_cast<int>(shelves.size()), base,
                                                             get_max_height(space->get_height()) - base);
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        vector3<int> position = shelves[i]->get_position();
        position.y = levels[i];
        shelves[i]->set_position(position);
        shelves[i]->readapt_in_parent();
    }
}

bool corner_module::allow_delete(const vector3<double>&) const
{
    return false;
}

std::pair<int, int> corner_module::get_internal_x_range(const vector3<int>&) const
{
    return {0, get_width()};
}

bool corner_module::is_toplevel_objecttype() const
{
    return true;
}

std::string corner_module::get_display_name() const
{
    translation_repository* repository = get_repository();
    const std::string own = repository ? repository->get_string("ODN_CORNER_CABINET") : "ODN_CORNER_CABINET";
    return get_interior_info_name() + " " + own;
}

void corner_module::on_xml_read(const version& application, const version& collection)
{
    module::on_xml_read(application, collection);
    on_set_size(get_size(), get_size());
}

bool corner_module::use_detailed_collision_boxes_for_remarks() const
{
    return true;
}

int corner_module::get_remark_detailed_collision_box_front_offset() const
{
    return 600;
}

std::vector<front_height_range> corner_module::get_fronts_over_side(int side) const
{
    // Every drawer of the corner counts, onlaying or not.
    std::vector<variable_size_drawer*> drawers;
    for (object* child : get_child_objects()) {
        if (auto* d = dynamic_cast<variable_size_drawer*>(child)) {
            drawers.push_back(d);
        }
    }
    return fronts_over_side(side, drawers);
}

} // namespace zel
