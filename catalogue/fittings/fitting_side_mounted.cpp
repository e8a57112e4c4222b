// The parts hung on a module's inner side: hooks panel, pull-out tie rack,
// pull-out trouser holder and the small Servetto pull-outs.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <cmath>
#include <numbers>

namespace zel {

namespace {

// Builds the fittings that hang on one side of a module and works out where they may go. Two base
// classes share the placing: each picks a side or a corner wing, snaps the height with
// mount_on_raster and tests the depth, while the derived classes supply get_default_size and their
// own primitives. wall_mounted_object keeps the chosen side in m_reversed, whereas
// small_servetto_extendable works it out from its position. recalc_primitives positions the parts
// only under a walled parent, and do_publish hands out what was laid out last.
constexpr char reversed_key[] = "reversed";
// Both keys belong to the stored format, as they are used for reading and writing alike. Under a
// changed key, parts stored before would come back with the flag off.
constexpr char thickener_key[] = "has_thickener";

constexpr int hooks_rail_width = 60;
constexpr int hooks_rail_height = 80;
constexpr int hooks_first_z = 300;
constexpr double hooks_wire_radius = 25.0;

constexpr double tie_rack_2_profile_width = 220.0;
constexpr double tie_rack_2_profile_height = 500.0;
constexpr double tie_rack_2_profile_length = 4740.0;
constexpr double tie_rack_2_loop_length = 5300.0;
constexpr int tie_rack_2_stop_length = 300;
constexpr int tie_rack_2_peg_length = 750;

constexpr int pants_rack_2_bar_count = 10;

constexpr int servetto_thickener_width = 110;
constexpr int servetto_plate_width = 60;
constexpr int servetto_plate_height = 820;
constexpr int servetto_plate_depth = 1000;
constexpr int servetto_rail_width = 150;
constexpr int servetto_rail_height = 420;
constexpr int servetto_bar_radius = 50;
const graphics::color servetto_thickener_colour(244, 244, 244, 128);

// The room in front of the pull-out tie rack and trouser holder.
constexpr int pull_out_room = 4000;

// A round wire section of seven corners in the plane the two axes give.
void add_wire_section(primitives::path_extrusion& wire, double radius, bool in_x_z)
{
    // The corners lie 360 / 7 degrees apart, starting on the z axis, and the first is not repeated
    // at the end. The plane has to stand across the wire's first stretch: x-z for the hooks, which
    // set out along y, and y-z for the tie rack's loop, which sets out along x.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.0 * std::numbers::pi / 7.0;
        if (in_x_z) {
            wire.add_polygon_vertex(vector3<double>(radius * std::sin(a), 0.0, radius * std::cos(a)));
        } else {
            wire.add_polygon_vertex(vector3<double>(0.0, radius * std::sin(a), radius * std::cos(a)));
        }
    }
}

} // namespace

// The lower edge one board below a raster level of the module (a Rundvik
// module's lower raster below its switch height): position.y moved there;
// false when no level fits the module.
bool mount_on_raster(const carcass_module& m, const interior_info& policy, const object*, int& y)
{
    const int t = policy.get_default_thickness(nullptr, nullptr);
    // The snapping works on the edge one board higher. With t = 220 and y = 1000 it asks for 1220;
    // a level at 1300 puts y at 1080. When no level fits, y keeps its old value.
    int snapped = y + t;
    if (!policy.snap_part_position(y + t, snapped, 0, m.get_height(), &m, 0)) {
        return false;
    }
    y = snapped - t;
    return true;
}

// ---- Side-mounted parts ----

wall_mounted_object::wall_mounted_object(translation_repository* repository) : interior_object(repository)
{
    set_id("wall_mounted_object");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, true));
}

void wall_mounted_object::do_read_from_xml(const xml::tag& element, const version& application,
                                           const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // A part stored without this value comes back as not reversed, that is, on the left.
    m_reversed = read_bool_value(element, reversed_key, false);
}

void wall_mounted_object::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, reversed_key, m_reversed);
}

std::string wall_mounted_object::get_display_name() const
{
    return "_generic wall mounhted object";
}

bool wall_mounted_object::adapt_size(vector3<int>& size)
{
    // Whatever size is asked for is dropped, as these parts come in one size only.
    size = get_default_size();
    return true;
}

object* wall_mounted_object::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_taking_module_line(*this, position, size);
}

// Besides changing the position, this sets m_reversed on the object it is called on, even when the
// place is then refused. The layout reads that flag through is_reversed(), so it has to run after
// this call. The placed object only lends its rotation.
bool wall_mounted_object::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const vector3<int> s = get_default_size();
    const int front = policy->get_front_inset();
    bool answer = true;
    int depth = m->get_depth();
    if (const carcass_corner* corner = m->get_corner()) {
        if (fitting_is_turned(placed ? placed->get_rotation() : get_rotation())) {
            // A turned part has its depth along x, so s.z is taken off the left wing's depth here.
            // The shift is in both sides of the next test and cancels out: the wing has to hold
            // s.z plus the front inset.
            position.x = corner->get_left_depth() - s.z - front + corner->get_left_shift_depth();
            answer = corner->get_left_shift_depth() <= position.x;
            position.z = m->get_depth();
            depth = corner->get_left_depth();
            m_reversed = false;
        } else {
            position.z = corner->get_right_depth() - s.z - front + corner->get_right_shift_depth();
            answer = corner->get_right_shift_depth() <= position.z;
            // In the right wing the part hangs on the module's far wall, so it counts as reversed.
            position.x = m->get_width() - s.x;
            depth = corner->get_right_depth();
            m_reversed = true;
        }
    } else {
        const auto [left, right] = m->get_internal_x_range(position);
        // The half in which x falls decides the side, and the exact middle counts as right. This
        // must be read before the next line overwrites x. In a range from 200 to 5200 an x of 2699
        // goes left to 200, while 2700 goes right, where a part 450 wide lands at 4750.
        m_reversed = position.x >= (left + right) / 2;
        position.x = m_reversed ? right - s.x : left;
        // Some parts need more room than their own width. The trouser holder is 4770 wide and asks
        // for 230 more, so the range has to be at least 5000. A refusal here does not return at
        // once, and the raster and depth tests below still run.
        answer = right - left >= s.x + get_extra_width();
        if (!answer) {
            note_refusal(catalogue_text_with("ERR_PLACE_TOO_NARROW", {get_display_name(),
                                                                      whole_mm_text(s.x + get_extra_width()),
                                                                      whole_mm_text(right - left)}));
        }
        position.z = m->get_depth() - s.z - front;
        answer = answer && position.z >= 0;
    }
    if (!mount_on_raster(*m, *policy, placed, position.y)) {
        return false;
    }
    // depth is that of the wing in a corner module and of the whole module otherwise. A part 3500
    // deep behind a front inset of 200 needs 3700.
    if (depth - front < s.z) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_SHALLOW",
                                         {get_display_name(), whole_mm_text(s.z + front), whole_mm_text(depth)}));
        return false;
    }
    return answer;
}

// Fills in the size before it looks at the reference, so size is changed even when the answer is
// false. Being a module of some kind is enough here; width and depth are tested with the position.
bool wall_mounted_object::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    size = get_default_size();
    return dynamic_cast<module*>(reference) != nullptr;
}

// Room needed beside the part beyond its own width; a derived class overrides it where the default
// of none is too little.
int wall_mounted_object::get_extra_width() const
{
    return 0;
}

bool wall_mounted_object::is_reversed() const
{
    return m_reversed;
}

// ---- Hooks panel ----

wall_hooks::wall_hooks(translation_repository* repository) : wall_mounted_object(repository)
{
    set_id("wall_hooks");
    m_rail.set_size(vector3<double>(hooks_rail_width, hooks_rail_height, get_default_size().z));
    fitting_paint_grey(m_rail);
    for (primitives::path_extrusion& hook : m_hooks) {
        add_wire_section(hook, hooks_wire_radius, true);
        fitting_paint_grey(hook);
    }
    // The layout below reads this size, so the order matters.
    set_size(get_default_size());
    recalc_primitives();
}

object* wall_hooks::do_clone() const
{
    return new wall_hooks(*this);
}

std::string wall_hooks::class_id() const
{
    return qrv_wall_hooks;
}

vector3<int> wall_hooks::get_default_size() const
{
    return {450, 480, 3500};
}

// Half of what the rail leaves of the panel's width: (450 - 60) / 2 = 195. The 450 repeats the
// width in get_default_size, and the two have to change together.
int wall_hooks::get_hook_radius()
{
    return (450 - hooks_rail_width) / 2;
}

void wall_hooks::recalc_primitives()
{
    interior_object::recalc_primitives();
    // Without a walled parent there is no side to lay the parts out for, and they stay as they
    // were.
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const bool reversed = is_reversed();
    // Mirrors the hook in x; the heights are the same on both sides.
    const double direction = reversed ? -1.0 : 1.0;
    const int hook_x = reversed ? size.x - 30 : 30;
    m_rail.set_position(vector3<int>(reversed ? size.x - hooks_rail_width : 0, size.y - hooks_rail_height, 0));
    const double r = get_hook_radius();
    // Length of the hook's straight part before the bend: 480 - 195 - 25 = 260 at the default
    // size.
    const double c = size.y - r - 25.0;
    for (std::size_t i = 0; i < m_hooks.size(); ++i) {
        primitives::path_extrusion& hook = m_hooks[i];
        hook.clear_path();
        hook.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
        // Half a circle in steps of 30 degrees. It starts at the end of the straight part, reaches
        // its lowest point, r further down, at step 3, and ends at step 6 a full 2r = 390 away in
        // x. The vertex after the loop turns the end upwards by 1 unit.
        for (int step = 0; step <= 6; ++step) {
            const double a = step * 30.0 * std::numbers::pi / 180.0;
            hook.add_path_vertex(vector3<double>(direction * (r - r * std::cos(a)), -c - r * std::sin(a), 0.0));
        }
        hook.add_path_vertex(vector3<double>(direction * 2.0 * r, -c + 1.0, 0.0));
        // Spreads the hooks evenly, with 300 left at each end. For a depth of 3500 the step is
        // 2900 / 4 = 725, so the first is at 300, the second at 1025, and an index of 4 comes to
        // 3200.
        hook.set_position(vector3<double>(hook_x, size.y - hooks_rail_height,
                                          hooks_first_z + static_cast<double>(i) * (size.z - 600) / 4.0));
    }
}

void wall_hooks::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_rail, CATEGORY_ALL_VIEWS, flags);
    for (primitives::path_extrusion& hook : m_hooks) {
        add_primitive(&hook, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string wall_hooks::get_display_name() const
{
    return carcass_text(*this, "ACC_PANEL_HOOKS");
}

void wall_hooks::calc_env_dependencies()
{
    interior_object::calc_env_dependencies();
}

std::string wall_hooks::get_qtx_group_code() const
{
    return "I005";
}

// ---- Pull-out tie rack ----

tie_rack_2::tie_rack_2(translation_repository* repository) : wall_mounted_object(repository)
{
    set_id("tie_rack_2");
    m_bracket.set_size(vector3<double>(30.0, 430.0, 1050.0));
    const double w = tie_rack_2_profile_width;
    const double h = tie_rack_2_profile_height;
    // Outline of 220 by 500 with a flat bottom. Each upper corner is cut off in three short
    // stretches that take up 50 in both directions.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{0.0, h - 50.0}, std::pair{7.0, h - 25.0},
                               std::pair{25.0, h - 7.0}, std::pair{50.0, h}, std::pair{w - 50.0, h},
                               std::pair{w - 25.0, h - 7.0}, std::pair{w - 7.0, h - 25.0},
                               std::pair{w, h - 50.0}, std::pair{w, 0.0}}) {
        m_profile.add_polygon_vertex(vector3<double>(x, y, 0.0));
    }
    for (double z : {0.0, tie_rack_2_profile_length, tie_rack_2_profile_length + 1.0}) {
        m_profile.add_path_vertex(vector3<double>(0.0, 0.0, z));
    }
    m_profile.set_capped(true);
    m_profile.set_closed(false);
    add_wire_section(m_loop, 38.0, false);
    const double l = tie_rack_2_loop_length;
    // Three sides of a rectangle, 800 wide and 5300 long, drawn towards negative x from its
    // origin. The open side is at x = 0, which recalc_primitives puts on the edge away from the
    // wall.
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(-800.0, 0.0, 0.0),
                                     vector3<double>(-800.0, 0.0, l), vector3<double>(0.0, 0.0, l),
                                     vector3<double>(1.0, 0.0, l)}) {
        m_loop.add_path_vertex(p);
    }
    for (primitives::cylinder& stop : m_stops) {
        stop.set_radius(40.0);
        stop.set_height(tie_rack_2_stop_length);
        stop.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        fitting_paint_grey(stop);
    }
    for (primitives::cylinder& peg : m_pegs) {
        peg.set_radius(30.0);
        peg.set_height(tie_rack_2_peg_length);
        peg.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        fitting_paint_grey(peg);
    }
    fitting_paint_grey(m_bracket);
    fitting_paint_grey(m_profile);
    fitting_paint_grey(m_loop);
    set_size(get_default_size());
    recalc_primitives();
}

object* tie_rack_2::do_clone() const
{
    return new tie_rack_2(*this);
}

std::string tie_rack_2::class_id() const
{
    return qrv_tie_rack_2;
}

vector3<int> tie_rack_2::get_default_size() const
{
    return {1150, 930, 5400};
}

void tie_rack_2::recalc_primitives()
{
    interior_object::recalc_primitives();
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const double w = size.x;
    // The loop's length in 18 equal parts of about 294.4. Peg i stands at i + 1 parts from the
    // loop's start at z = 40, so the first is at about 334.4 and clear of the loop's cross wire.
    const double s = tie_rack_2_loop_length / 18.0;
    // Keeps the stops 50 away from the mounted side. Reversed, that is 1150 - 300 - 50 = 800, so
    // they end at 1100.
    const double stop_x = is_reversed() ? w - tie_rack_2_stop_length - 50.0 : 50.0;
    if (is_reversed()) {
        m_bracket.set_position(vector3<double>(w - 50.0, 0.0, 0.0));
        m_profile.set_position(vector3<double>(w - tie_rack_2_profile_width, size.y - tie_rack_2_profile_height, 0.0));
        // The half turn makes the loop run towards positive x from an origin at 0, so it covers 0
        // to 800; on the other side it covers 350 to 1150. Its path has no height of its own, so
        // the turn does not move it up or down.
        m_loop.set_orientation(vector3<double>(0.0, 0.0, 1.0), 180.0);
        m_loop.set_position(vector3<double>(0.0, 380.0, 40.0));
    } else {
        m_bracket.set_position(vector3<double>(20.0, 0.0, 0.0));
        m_profile.set_position(vector3<double>(0.0, size.y - tie_rack_2_profile_height, 0.0));
        m_loop.set_orientation(vector3<double>(0.0, 0.0, 1.0), 0.0);
        m_loop.set_position(vector3<double>(w, 380.0, 40.0));
    }
    m_stops[0].set_position(vector3<double>(stop_x, 380.0, 150.0));
    m_stops[1].set_position(vector3<double>(stop_x, 380.0, 150.0 + 1050.0 - 300.0));
    // The pegs are 750 long and begin or end at the free edge: 0 to 750 when reversed, 400 to 1150
    // otherwise.
    const double peg_x = is_reversed() ? 0.0 : w - tie_rack_2_peg_length;
    for (std::size_t i = 0; i < m_pegs.size(); ++i) {
        m_pegs[i].set_position(vector3<double>(peg_x, 380.0, 40.0 + static_cast<double>(i + 1) * s));
    }
}

void tie_rack_2::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_profile, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_bracket, CATEGORY_ALL_VIEWS, flags);
    for (primitives::cylinder& stop : m_stops) {
        add_primitive(&stop, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_loop, CATEGORY_ALL_VIEWS, flags);
    for (primitives::cylinder& peg : m_pegs) {
        add_primitive(&peg, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string tie_rack_2::get_display_name() const
{
    return carcass_text(*this, "ACC_TIE_RACK_PULL");
}

int tie_rack_2::get_pull_out_reach() const
{
    return pull_out_room;
}

void tie_rack_2::calc_env_dependencies()
{
    check_blocked_at(pull_out_room, 0, 0);
    interior_object::calc_env_dependencies();
}

std::string tie_rack_2::get_qtx_group_code() const
{
    return "I005";
}

// ---- Pull-out trouser holder ----

pants_rack_2::pants_rack_2(translation_repository* repository) : wall_mounted_object(repository)
{
    set_id("pants_rack_2");
    const vector3<int> s = get_default_size();
    m_side_plate.set_size(vector3<double>(30.0, 500.0, s.z));
    m_runner.set_size(vector3<double>(250.0, 500.0, s.z));
    m_carrier.set_size(vector3<double>(s.x - 100.0, 500.0, 30.0));
    for (primitives::box* b : {&m_side_plate, &m_runner, &m_carrier}) {
        fitting_paint_grey(*b);
    }
    for (primitives::cylinder& bar : m_bars) {
        bar.set_radius(30.0);
        bar.set_height(3500.0);
        // A quarter turn about x lays the bar along z, reaching from its position towards the
        // front.
        bar.set_orientation(vector3<double>(1.0, 0.0, 0.0), 90.0);
        fitting_paint_grey(bar);
    }
    for (primitives::pants_shape& pants : m_trousers) {
        pants.set_brush(fitting_trousers_colour);
    }
    set_size(s);
    recalc_primitives();
}

object* pants_rack_2::do_clone() const
{
    return new pants_rack_2(*this);
}

std::string pants_rack_2::class_id() const
{
    return qrv_pants_rack_2;
}

vector3<int> pants_rack_2::get_default_size() const
{
    return {4770, 6300, 5050};
}

int pants_rack_2::get_extra_width() const
{
    return 230;
}

void pants_rack_2::recalc_primitives()
{
    interior_object::recalc_primitives();
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const double carrier_width = m_carrier.get_size().x;
    // Ten bars leave nine gaps, with 100 kept free at both ends of the carrier. At the default
    // size this is (4670 - 200) / 9, about 496.7. It holds only while pants_rack_2_bar_count
    // matches the bars laid out below.
    const double sp = (carrier_width - 200.0) / (pants_rack_2_bar_count - 1);
    for (primitives::pants_shape& pants : m_trousers) {
        pants.set_orientation(vector3<double>(0.0, 1.0, 0.0), 270.0);
    }
    double x0 = 0.0;
    int first_pair = 0;
    if (is_reversed()) {
        m_side_plate.set_position(vector3<double>(size.x - 30.0, size.y - 1000.0, 0.0));
        m_runner.set_position(vector3<double>(size.x - 250.0, size.y - 500.0, 0.0));
        m_carrier.set_position(vector3<double>(0.0, size.y - 1000.0, 0.0));
        x0 = 100.0;
        // The trousers hang on bars 2 and 6 here, and on 3 and 7 on the other side. Counted from
        // the opposite end these are the same bars, as 9 - 7 = 2 and 9 - 3 = 6, so the two layouts
        // mirror each other.
        first_pair = 2;
    } else {
        m_side_plate.set_position(vector3<double>(0.0, size.y - 1000.0, 0.0));
        m_runner.set_position(vector3<double>(0.0, size.y - 500.0, 0.0));
        m_carrier.set_position(vector3<double>(size.x - carrier_width, size.y - 1000.0, 0.0));
        // The carrier starts 100 in from the wall here, so the first bar comes to 4770 - 4670 +
        // 100 = 200.
        x0 = size.x - carrier_width + 100.0;
        first_pair = 3;
    }
    m_trousers[0].set_position(vector3<int>(static_cast<int>(x0 + first_pair * sp), 210, 100));
    m_trousers[1].set_position(vector3<int>(static_cast<int>(x0 + (first_pair + 4) * sp), 210, 100));
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        m_bars[i].set_position(vector3<double>(x0 + static_cast<double>(i) * sp, size.y - 550.0, 30.0));
    }
}

void pants_rack_2::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_runner, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_side_plate, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_carrier, CATEGORY_ALL_VIEWS, flags);
    for (primitives::cylinder& bar : m_bars) {
        add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::pants_shape& pants : m_trousers) {
        // A pair of trousers is made of several primitives, which have to be published one by one.
        for (primitives::basic_object* p : pants.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

std::string pants_rack_2::get_display_name() const
{
    return carcass_text(*this, "ACC_TROUSER_HOLDER_PULL");
}

int pants_rack_2::get_pull_out_reach() const
{
    return pull_out_room;
}

void pants_rack_2::calc_env_dependencies()
{
    check_blocked_at(pull_out_room, 0, 0);
    reset_error_state(4);
    const auto* parent = dynamic_cast<const interior_object*>(get_parent());
    // A parent exactly as wide as the holder passes. With no parent, or one that is no
    // interior_object, the width is not tested.
    if (parent && parent->get_size().x < get_size().x) {
        set_error_msg_id(ERR_OTHER_OBJECT_BLOCKING);
        set_error_state(4);
    }
    interior_object::calc_env_dependencies();
}

std::string pants_rack_2::get_qtx_group_code() const
{
    return "I005";
}

// ---- Small Servetto pull-outs ----

small_servetto_extendable::small_servetto_extendable(translation_repository* repository)
    : interior_object(repository)
{
    // No size is set and nothing is laid out here. A virtual call from this constructor would not
    // reach the get_default_size of a derived class, so tie_rack and pants_rack do both in their
    // own constructors.
    set_id("small_servetto_extendable");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    m_plate.set_size(vector3<double>(servetto_plate_width, servetto_plate_height, servetto_plate_depth));
    m_rail.set_size(vector3<double>(servetto_rail_width, servetto_rail_height, servetto_tie_rack_size.z));
    m_thickener.set_size(vector3<double>(servetto_rail_width, servetto_plate_height, servetto_plate_depth));
    fitting_paint_grey(m_plate);
    fitting_paint_grey(m_rail);
    m_thickener.set_brush(graphics::brush(servetto_thickener_colour));
}

int small_servetto_extendable::get_thickener_width() const
{
    return m_has_thickener ? servetto_thickener_width : 0;
}

// Wall to inner edge of the rail, 60 + 150 = 210, without the thickener; callers add
// get_thickener_width() themselves.
int small_servetto_extendable::get_mount_width() const
{
    return servetto_plate_width + servetto_rail_width;
}

// The flag is changed first because the placing and the layout ask get_thickener_width(). Without
// a parent the placing answers false, and only the size and the layout are renewed.
void small_servetto_extendable::set_has_thickener(bool on)
{
    m_has_thickener = on;
    const vector3<int> old_position = get_position();
    vector3<int> position = old_position;
    // The placing picks the side from x alone, so it is given the part's middle. In a range from 0
    // to 5000 a part 3000 wide on the right has its edge at 2000, which would count as left; its
    // middle at 3500 counts as right.
    position.x += get_size().x / 2;
    // Placed anew at its side; a refused place keeps the part where it was.
    if (adapt_placing_position(this, position, get_parent())) {
        // The placing has also snapped y to the raster; the old height is put back so that only
        // the distance from the side changes.
        position.y = old_position.y;
        set_position(position);
    }
    set_size(get_size());
    recalc_primitives();
}

// Derived from the position each time, so it follows a moved part. The part's middle decides, a
// tie counts as right, and a part without a walled parent counts as left.
bool small_servetto_extendable::is_mounted_left() const
{
    const carcass_module* m = fitting_walled_parent(*this);
    if (!m) {
        return true;
    }
    const vector3<int> position = get_position();
    const auto [left, right] = m->get_internal_x_range(position);
    return position.x + get_size().x / 2 < (left + right) / 2;
}

void small_servetto_extendable::do_read_from_xml(const xml::tag& element, const version& application,
                                                 const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_has_thickener = read_bool_value(element, thickener_key, false);
}

void small_servetto_extendable::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, thickener_key, m_has_thickener);
}

void small_servetto_extendable::recalc_primitives()
{
    interior_object::recalc_primitives();
    const int t = get_thickener_width();
    // Comes before the parent test, so the thickener's width follows the flag even when the parts
    // cannot be positioned.
    m_thickener.set_size(vector3<double>(t, servetto_plate_height, servetto_plate_depth));
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const int y = size.y - servetto_plate_height;
    const int z = size.z - servetto_plate_depth - 150;
    // Centres the rail on the plate's height: (820 - 420) / 2 = 200 above the plate's lower edge.
    const int rail_y = y + (servetto_plate_height - servetto_rail_height) / 2;
    if (is_mounted_left()) {
        // From the wall inwards come thickener, plate and rail. With a thickener they cover 0 to
        // 110, 110 to 170 and 170 to 320; without one, plate and rail start at the wall. The other
        // branch mirrors this from size.x.
        m_thickener.set_position(vector3<int>(0, y, z));
        m_plate.set_position(vector3<int>(t, y, z));
        m_rail.set_position(vector3<int>(t + servetto_plate_width, rail_y, 0));
    } else {
        const int plate_x = size.x - t - servetto_plate_width;
        m_thickener.set_position(vector3<int>(size.x - t, y, z));
        m_plate.set_position(vector3<int>(plate_x, y, z));
        m_rail.set_position(vector3<int>(plate_x - servetto_rail_width, rail_y, 0));
    }
}

void small_servetto_extendable::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_plate, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_rail, CATEGORY_ALL_VIEWS, flags);
    if (m_has_thickener) {
        add_primitive(&m_thickener, CATEGORY_ALL_VIEWS, flags);
    }
}

// Reads the side from where plate and rail were last laid out, so recalc_primitives has to run
// before it. The thickener's width goes to the wall side and 0 to the other.
std::pair<int, int> small_servetto_extendable::get_pull_out_insets() const
{
    const int t = get_thickener_width();
    const bool plate_left = m_plate.get_position().x < m_rail.get_position().x;
    return {plate_left ? t : 0, plate_left ? 0 : t};
}

void small_servetto_extendable::calc_env_dependencies()
{
    const auto [left, right] = get_pull_out_insets();
    check_blocked_at(get_pull_out_reach(), left, right);
    interior_object::calc_env_dependencies();
}

bool small_servetto_extendable::adapt_size(vector3<int>& size)
{
    size = get_default_size();
    // The thickener widens the part, so the rack behind it keeps its full width.
    size.x += get_thickener_width();
    return true;
}

object* small_servetto_extendable::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_taking_module_line(*this, position, size);
}

bool small_servetto_extendable::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                       object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const vector3<int> s = get_default_size();
    const int front = policy->get_front_inset();
    int depth = m->get_depth();
    if (const carcass_corner* corner = m->get_corner()) {
        if (fitting_is_turned(placed ? placed->get_rotation() : get_rotation())) {
            position.x = corner->get_left_depth() - s.z - front;
            position.z = m->get_depth();
            depth = corner->get_left_depth();
        } else {
            position.z = corner->get_right_depth() - s.z - front;
            position.x = m->get_width() - s.x;
            depth = corner->get_right_depth();
        }
    } else {
        const auto [left, right] = m->get_internal_x_range(position);
        // s is the size without the thickener, so on the right its width has to come off as well.
        // With a range ending at 5000, a part 3000 wide and a thickener of 110, x becomes 1890. An
        // x in the exact middle goes right, as in is_mounted_left.
        position.x = position.x < (left + right) / 2 ? left : right - s.x - get_thickener_width();
        position.z = m->get_depth() - s.z - front;
    }
    if (!mount_on_raster(*m, *policy, placed, position.y)) {
        return false;
    }
    // Also turns down a negative z from the plain branch above. With a depth of 4000, a front
    // inset of 200 and a part 5000 deep, z would be -1200, and 3800 is less than 5000.
    return depth - front >= s.z;
}

// Leaves size alone when the reference is no module, unlike wall_mounted_object.
bool small_servetto_extendable::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (!dynamic_cast<module*>(reference)) {
        return false;
    }
    size = get_default_size();
    size.x += get_thickener_width();
    return true;
}

// ---- Servetto tie rack ----

tie_rack::tie_rack(translation_repository* repository) : tie_rack(repository, servetto_tie_rack_size) {}

tie_rack::tie_rack(translation_repository* repository, const vector3<int>& size)
    : small_servetto_extendable(repository)
{
    set_id("tie_rack");
    // Fixed here for good, as the layout moves the bars but does not change their length. It
    // leaves out the thickener, which adds as much to the part's width as it moves the bars'
    // start.
    const double length = size.x - get_mount_width() - 50;
    for (primitives::cylinder& bar : m_bars) {
        bar.set_radius(servetto_bar_radius);
        bar.set_height(length);
        bar.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        fitting_paint_grey(bar);
    }
    set_size(get_default_size());
    recalc_primitives();
}

object* tie_rack::do_clone() const
{
    return new tie_rack(*this);
}

std::string tie_rack::class_id() const
{
    return qrv_tie_rack;
}

vector3<int> tie_rack::get_default_size() const
{
    return servetto_tie_rack_size;
}

// Replaces whatever colour is offered with the default and accepts it, so the rack cannot be given
// another one.
bool tie_rack::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_tie_rack);
    return true;
}

void tie_rack::recalc_primitives()
{
    small_servetto_extendable::recalc_primitives();
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    // One seventh of the depth between margins of 50, rounded down. A depth of 5000 gives 700, and
    // an index of 7 comes to 4950. The difference is made unsigned, so the depth must be at least
    // 100.
    const unsigned sp = static_cast<unsigned>(size.z - 100) / 7u;
    const int m = get_mount_width();
    const int t = get_thickener_width();
    // The bars start where the rail ends and stop 50 short of the far edge. On the right side this
    // comes to x = 50, with or without the thickener.
    const double x = is_mounted_left() ? m + t : size.x - m - t - m_bars[0].get_height();
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        m_bars[i].set_position(vector3<double>(x, size.y / 2 + 50, 50.0 + static_cast<double>(i * sp)));
    }
}

void tie_rack::do_publish(unsigned flags)
{
    small_servetto_extendable::do_publish(flags);
    for (primitives::cylinder& bar : m_bars) {
        add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string tie_rack::get_display_name() const
{
    return carcass_text(*this, "ACC_SERVETTO_TIE_RACK_PULL");
}

std::string tie_rack::get_qtx_group_code() const
{
    return "I005";
}

// ---- Servetto trouser rack ----

pants_rack::pants_rack(translation_repository* repository) : small_servetto_extendable(repository)
{
    set_id("pants_rack");
    for (primitives::cylinder& bar : m_bars) {
        bar.set_radius(servetto_bar_radius);
        bar.set_height(4500.0);
        // Turned the opposite way to the bars of pants_rack_2, so they reach from their position
        // towards the back. That is why the layout places them near the front, at size.z - 250.
        bar.set_orientation(vector3<double>(1.0, 0.0, 0.0), 270.0);
        fitting_paint_grey(bar);
    }
    for (primitives::box& end : m_ends) {
        end.set_size(vector3<double>(200.0, servetto_pants_rack_size.y - get_mount_width(), 100.0));
        fitting_paint_grey(end);
    }
    set_size(get_default_size());
    recalc_primitives();
}

object* pants_rack::do_clone() const
{
    return new pants_rack(*this);
}

std::string pants_rack::class_id() const
{
    return qrv_pants_rack;
}

vector3<int> pants_rack::get_default_size() const
{
    return servetto_pants_rack_size;
}

// Leaves the colour as it is and only judges it: it has to be in the rack's own group, and if
// there is no such group every colour is refused.
bool pants_rack::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group(qrv_pants_rack);
    return group && group->contains_color(color);
}

void pants_rack::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    small_servetto_extendable::on_set_color(old_color, new_color);
    // With no new colour the bars, ends, plate and rail keep the brush they have.
    if (!new_color) {
        return;
    }
    const graphics::brush brush(new_color->get_draw_color());
    for (primitives::cylinder& bar : m_bars) {
        bar.set_brush(brush);
    }
    for (primitives::box& end : m_ends) {
        end.set_brush(brush);
    }
    // The base class paints these grey in its constructor; here they follow the rack's colour. The
    // thickener keeps its own brush.
    plate().set_brush(brush);
    rail().set_brush(brush);
}

void pants_rack::recalc_primitives()
{
    small_servetto_extendable::recalc_primitives();
    if (!fitting_walled_parent(*this)) {
        return;
    }
    const vector3<int> size = get_size();
    const int m = get_mount_width();
    const int t = get_thickener_width();
    // A quarter of the height less the mount width, rounded down. A height of 1210 gives 1000 / 4
    // = 250, so the bars lie at 50, 300, 550 and so on.
    const unsigned sp = static_cast<unsigned>(size.y - m) / 4u;
    const bool left = is_mounted_left();
    // The bars lie 50 in from the rail, within the 200 that the end pieces cover. On the left
    // without a thickener that is 260, with the ends from 210 to 410.
    const int bar_x = left ? m + t + 50 : size.x - m - t - 50;
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        m_bars[i].set_position(vector3<int>(bar_x, 50 + static_cast<int>(i * sp), size.z - 250));
    }
    const int end_x = left ? m + t : size.x - m - t - 200;
    m_ends[0].set_position(vector3<int>(end_x, 0, size.z - 150));
    m_ends[1].set_position(vector3<int>(end_x, 0, 250));
}

void pants_rack::do_publish(unsigned flags)
{
    small_servetto_extendable::do_publish(flags);
    for (primitives::cylinder& bar : m_bars) {
        add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
    }
    for (primitives::box& end : m_ends) {
        add_primitive(&end, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string pants_rack::get_display_name() const
{
    return fitting_line_text(*this, "ODN_PANTS_RACK");
}

} // namespace zel
