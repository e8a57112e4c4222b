// The sloped shoe shelf and the newer shoe rack.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"

#include <cmath>
#include <numbers>

namespace zel {

namespace {

// Builds two fittings from primitives, fits them into a carcass module and marks them when the
// result does not fit. The placing methods take position, width and depth from the module's ranges
// and its interior_info. recalc_primitives lays out the member primitives from get_size(), and
// do_publish hands out those same members, so a size has to be set before the layout, as both
// constructors do. The main colour goes to the boards, while the lip or the bars take the
// secondary colour through a separate method. calc_env_dependencies clears the last verdict before
// it checks again.
constexpr int shoe_shelf_height = 2420;
constexpr int shoe_shelf_board = 220;
// The board rises this much over its depth.
constexpr double shoe_shelf_rise = 1400.0;
constexpr char shoe_shelf_profile_key[] = "DEFAULT_PROFILE_COLOR";

constexpr int shoe_rack_new_board = 220;
constexpr int shoe_rack_new_min_depth = 4000;
constexpr int shoe_rack_new_min_width = 4000;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The board thickness of a fitting: its line's for the part in its parent, else the default.
int fitting_board(const interior_object& part, int fallback)
{
    // A part without an interior_info gets the fallback, so the layout has a board thickness even
    // when no policy applies.
    const interior_info* policy = part.get_interior_info();
    return policy ? policy->get_default_thickness(&part, part.get_parent()) : fallback;
}

} // namespace

// ---- Sloped shoe shelf ----

shoe_shelf::shoe_shelf(translation_repository* repository) : interior_object(repository)
{
    set_id("shoe_shelf");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    // Six corners of an L that is 10 thick, with one leg 200 long along z and one 500 long along
    // y. The pairs go in as y and z, so the section stands across the x axis, along which
    // recalc_primitives runs the path.
    const double profile[][2] = {{0.0, 0.0}, {0.0, -200.0}, {10.0, -200.0}, {10.0, -10.0}, {500.0, -10.0}, {500.0, 0.0}};
    for (const auto& p : profile) {
        m_lip.add_polygon_vertex(vector3<double>(0.0, p[0], p[1]));
    }
    m_lip.set_brush(graphics::brush(fitting_grey));
    set_default_secondary_color_key(shoe_shelf_profile_key);
    set_secondary_color(get_default_secondary_color());
    set_size({6000, shoe_shelf_height, 5000});
    recalc_primitives();
}

object* shoe_shelf::do_clone() const
{
    return new shoe_shelf(*this);
}

std::string shoe_shelf::class_id() const
{
    return qrv_shoe_shelf;
}

void shoe_shelf::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double d = size.z;
    // Kept in degrees because set_orientation takes degrees; radians() turns it back for the sine
    // and cosine. The division is in floating point, so a depth of 0 gives 90 degrees.
    const double a = std::atan(shoe_shelf_rise / d) * 180.0 / std::numbers::pi;
    const double sin_a = std::sin(radians(a));
    const double cos_a = std::cos(radians(a));
    // The lip's path is built anew for the present width. Without the clearing, each layout would
    // add three more vertices to the old ones.
    m_lip.clear_path();
    // The path ends with a short piece of 1 unit. With the lip placed at x = 5 it runs from 5 to w
    // - 4.
    for (const vector3<double>& p : {vector3<double>(0.0, 0.0, 0.0), vector3<double>(w - 10.0, 0.0, 0.0),
                                     vector3<double>(w - 9.0, 0.0, 0.0)}) {
        m_lip.add_path_vertex(p);
    }
    m_lip.set_orientation(vector3<double>(1.0, 0.0, 0.0), a);
    m_lip.set_position(vector3<double>(5.0, 50.0, d - sin_a * 500.0));
    const double s = fitting_board(*this, shoe_shelf_board);
    m_board.set_size(vector3<double>(w, s, d));
    m_board.set_orientation(vector3<double>(1.0, 0.0, 0.0), a);
    // Puts the turned board's origin up and back along the slope, clear of the lip. For a depth of
    // 5000, with sine 0.2696 and cosine 0.9630, y is about 9.6 + 1350.9 + 50 = 1410.5 and z about
    // 5000 - 4824.5 - 134.8 = 40.7.
    m_board.set_position(vector3<double>(0.0, cos_a * 10.0 + sin_a * (d + 10.0) + 50.0,
                                         d - cos_a * (d + 10.0) - sin_a * 500.0));
}

void shoe_shelf::on_set_color(const refcount_ptr<object_color>& old_color,
                              const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_board, new_color, false);
}

void shoe_shelf::set_secondary_colors(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_lip, new_color, false);
}

void shoe_shelf::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_lip, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_board, CATEGORY_ALL_VIEWS, flags);
}

bool shoe_shelf::has_secondary_color() const
{
    return true;
}

std::string shoe_shelf::get_secondary_color_name() const
{
    return carcass_text(*this, "ODN_PROFILE_COLOR");
}

// Has to name the same primitive that set_secondary_colors paints, or the lip would be coloured by
// one method and denied by the other.
bool shoe_shelf::is_secondary_color_primitive(const primitives::basic_object* primitive) const
{
    return primitive == &m_lip;
}

std::string shoe_shelf::get_display_name() const
{
    return carcass_text(*this, "ODN_SHOE_SHELF");
}

// Works out the depth at the top of the shelf, size.y above the lower edge of the placed part, or
// of this one if none is given. size.z is overwritten before the verdict, so a caller that ignores
// a false answer, as adapt_size does, still keeps the shallow depth. Only a reference that is no
// carcass module leaves size alone.
bool shoe_shelf::fit_depth(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const int y = placed ? placed->get_position().y : get_position().y;
    const auto [front, back] = m->get_depth_under_slope(size.y + y);
    size.z = static_cast<int>(front - back);
    const interior_info* policy = m->get_interior_info();
    // Without a policy there is no minimum, and whatever depth the module has is accepted.
    return !policy || size.z >= policy->get_shoe_shelf_depth();
}

bool shoe_shelf::adapt_size(vector3<int>& size)
{
    // The height is fixed whatever was asked for. It has to be set before fit_depth, which
    // measures the depth at this height under a slope.
    size.y = shoe_shelf_height;
    // The depth the module gives, also when it is too little: the check
    // shows that (D-783); outside a module the size is kept as given.
    if (dynamic_cast<carcass_module*>(get_parent())) {
        fit_depth(this, size, get_parent());
    }
    return true;
}

// Gives a height of 500 in place of the real 2420; width and depth are the present ones.
vector3<int> shoe_shelf::get_catalog_size() const
{
    return {get_size().x, 500, get_size().z};
}

// Answers with the board thickness, not with size.y: 220 when the shelf has no policy.
int shoe_shelf::get_height_type() const
{
    return fitting_board(*this, shoe_shelf_board);
}

object* shoe_shelf::place(const vector3<int>& position, const vector3<int>& size)
{
    return carcass_place(*this, position, size);
}

// Settles x, then y, then z, as the later values build on the earlier ones. A refusal can come
// after x and y have been changed, so the caller must not use the position when the answer is
// false.
bool shoe_shelf::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    const int t = policy->get_default_thickness(placed, m);
    // Two refusals in one test: no board level fits, or the snapped level lies lower than one
    // board above the base height.
    if (!carcass_snap_board(*m, *policy, t, position.y) || position.y < t + policy->get_base_height()) {
        return false;
    }
    // Uses the y already snapped above, so the back edge belongs to the final level and not to the
    // spot first asked for.
    position.z = static_cast<int>(m->get_depth_under_slope(t + position.y).second);
    return true;
}

bool shoe_shelf::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const auto [x0, x1] = m->get_internal_x_range(placed ? placed->get_position() : get_position());
    size.x = x1 - x0;
    size.z = m->get_depth_for_range(x0, x1);
    size.y = shoe_shelf_height;
    // Relies on the full height set just above, and turns the module down if the depth at the
    // shelf's top is less than the policy's minimum.
    return fit_depth(placed, size, reference);
}

// Catches what adapt_size lets through: that method keeps a depth below the minimum, and here the
// shelf is marked for it. Clearing first lets the mark go once the depth is enough again. A depth
// equal to the minimum passes, and without a policy there is nothing to check.
void shoe_shelf::calc_env_dependencies()
{
    reset_error_state();
    const auto* m = dynamic_cast<const carcass_module*>(get_parent());
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (policy && get_size().z < policy->get_shoe_shelf_depth()) {
        set_error_state(4);
        set_error_msg_id(ERR_SHOE_SHELF_NOT_DEEP_ENOUGH);
    }
}

std::string shoe_shelf::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I005", false);
}

// ---- The newer shoe rack ----

shoe_rack_new::shoe_rack_new(translation_repository* repository) : interior_object(repository)
{
    set_id("shoe_rack_new");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    m_front_bar.set_name("front_bar");
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        m_bars[i].set_name("bar" + std::to_string(i + 1));
    }
    for (primitives::cylinder* bar : get_bars_mutable()) {
        bar->set_radius(100.0);
        // The turn lays the cylinder along x, so its height becomes the bar's length between the
        // two sides.
        bar->set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
        bar->set_brush(graphics::brush(fitting_grey));
    }
    set_default_secondary_color_key(shoe_shelf_profile_key);
    set_secondary_color(get_default_secondary_color());
    set_size({5000, shoe_shelf_height, 4780});
    recalc_primitives();
}

// The one list of the parts in the secondary colour, with the front bar first. It holds pointers
// to members, which are good only as long as this rack lives.
std::vector<primitives::cylinder*> shoe_rack_new::get_bars_mutable()
{
    std::vector<primitives::cylinder*> all{&m_front_bar};
    for (primitives::cylinder& bar : m_bars) {
        all.push_back(&bar);
    }
    return all;
}

object* shoe_rack_new::do_clone() const
{
    return new shoe_rack_new(*this);
}

std::string shoe_rack_new::class_id() const
{
    return qrv_shoe_rack_new;
}

// Leaves out the front bar, unlike get_bars_mutable. These too are pointers to members of this
// rack.
std::vector<const primitives::cylinder*> shoe_rack_new::get_bars() const
{
    std::vector<const primitives::cylinder*> bars;
    for (const primitives::cylinder& bar : m_bars) {
        bars.push_back(&bar);
    }
    return bars;
}

void shoe_rack_new::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int t = fitting_board(*this, shoe_rack_new_board);
    // The sides grow in one step: a depth of 5999 still gives 1200, and 6000 gives 1500.
    // calc_env_dependencies repeats this rule for its box, so both places have to change together.
    const int side = size.z > 5999 ? 1500 : 1200;
    m_left_side.set_size(vector3<double>(t, side, size.z));
    m_left_side.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_right_side.set_size(vector3<double>(t, side, size.z));
    m_right_side.set_position(vector3<double>(size.x - t, 0.0, 0.0));
    m_front_bar.set_name("rod");
    m_front_bar.set_height(size.x - 2 * t);
    m_front_bar.set_position(vector3<double>(t, 600.0, size.z - 250.0));
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        // The index is made an int so that the z below can fall under zero. In unsigned arithmetic
        // it would wrap to a huge value, and do_publish would take the bar for one inside the
        // rack.
        const int n = static_cast<int>(i);
        m_bars[i].set_height(size.x - 2 * t);
        // Each bar lies 120 higher and 710 further back than the one before. At a depth of 4780
        // the first has z 3980 and the second z 3270.
        m_bars[i].set_position(vector3<double>(t, 300 + 120 * n, size.z - 800 - 710 * n));
    }
}

void shoe_rack_new::on_set_color(const refcount_ptr<object_color>& old_color,
                                 const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_left_side, new_color, false);
    apply_color_to_primitive(&m_right_side, new_color, false);
}

void shoe_rack_new::set_secondary_colors(const refcount_ptr<object_color>&,
                                         const refcount_ptr<object_color>& new_color)
{
    for (primitives::cylinder* bar : get_bars_mutable()) {
        apply_color_to_primitive(bar, new_color, false);
    }
}

void shoe_rack_new::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_left_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_side, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_front_bar, CATEGORY_ALL_VIEWS, flags);
    for (primitives::cylinder& bar : m_bars) {
        // Bars that fall behind the back edge are laid out but not drawn. At a depth of 4000 index
        // 4 has z 360 and is shown, while an index of 5 would come to -350.
        if (bar.get_position().z > 0.0) {
            add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

bool shoe_rack_new::has_secondary_color() const
{
    return true;
}

std::string shoe_rack_new::get_secondary_color_name() const
{
    return carcass_text(*this, "ODN_PROFILE_COLOR");
}

// Compares addresses, and has to cover the same bars that set_secondary_colors paints.
bool shoe_rack_new::is_secondary_color_primitive(const primitives::basic_object* primitive) const
{
    if (primitive == &m_front_bar) {
        return true;
    }
    for (const primitives::cylinder& bar : m_bars) {
        if (primitive == &bar) {
            return true;
        }
    }
    return false;
}

std::string shoe_rack_new::get_display_name() const
{
    return carcass_text(*this, "ODN_SHOE_RACK_NEW");
}

bool shoe_rack_new::accepts_module_depth(int depth) const
{
    return depth >= shoe_rack_new_min_depth;
}

// Takes the size as it is asked for; the limits on width and depth are held by the placing
// methods.
bool shoe_rack_new::adapt_size(vector3<int>&)
{
    return true;
}

bool shoe_rack_new::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int t = policy->get_default_thickness(placed, m);
    const int r = policy->get_raster_offset(placed, m);
    // Shifts y into the raster's own terms before snapping, and the line after the test shifts it
    // back. With r = 50, t = 220 and y = 1000 it asks for 830; if that snaps to 900, y becomes 900
    // + 220 - 50 = 1070.
    int snapped = position.y + r - t;
    if (!policy->snap_part_position(position.y + r - t, snapped, 0, m->get_height(), placed, 0)) {
        return false;
    }
    position.y = snapped + t - r;
    if ((m && m->is_corner_module())) {
        note_refusal(catalogue_text_with("ERR_PLACE_NOT_IN_CORNER", {get_display_name()}));
        return false;
    }
    position.x = m->get_internal_x_range(position).first;
    // Measured one board above the snapped lower edge, so it has to follow the snapping. The same
    // depth then serves the test, the refusal text and, through its back value, position.z.
    const auto [front, back] = m->get_depth_under_slope(t + position.y);
    if (!accepts_module_depth(static_cast<int>(front - back))) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_SHALLOW",
                                         {get_display_name(), whole_mm_text(shoe_rack_new_min_depth),
                                          whole_mm_text(static_cast<int>(front - back))}));
        return false;
    }
    position.z = static_cast<int>(back);
    return true;
}

bool shoe_rack_new::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m || !m->get_interior_info()) {
        return false;
    }
    const vector3<int> at = placed ? placed->get_position() : get_position();
    const auto [x0, x1] = m->get_internal_x_range(at);
    size.x = x1 - x0;
    // The height is not taken from the module: the rack keeps its own, and the depth below is
    // measured at that height.
    size.y = get_size().y;
    if ((m && m->is_corner_module())) {
        return false;
    }
    // Measured at the rack's top, while adapt_placing_position measures near its lower edge. Under
    // a slope the two depths can differ, so a rack may pass there and be turned down here.
    const auto [front, back] = m->get_depth_under_slope(at.y + size.y);
    size.z = static_cast<int>(front - back);
    // The new width is tested, not the rack's present one (D-778).
    if (size.x < shoe_rack_new_min_width) {
        note_refusal(catalogue_text_with("ERR_PLACE_TOO_NARROW", {get_display_name(),
                                                                  whole_mm_text(shoe_rack_new_min_width),
                                                                  whole_mm_text(size.x)}));
        return false;
    }
    return accepts_module_depth(size.z);
}

void shoe_rack_new::calc_env_dependencies()
{
    reset_error_state();
    const vector3<int> size = get_size();
    const int side = size.z > 5999 ? 1500 : 1200;
    // The box ends at the top of the sides, 1200 or 1500, and not at size.y, which the constructor
    // sets to 2420.
    if (has_hinge_conflict(vector3<int>(0, 0, 0), vector3<int>(size.x, side, size.z), this, false)) {
        set_error_state(2);
        set_error_msg_id(ERR_HINGE_CONFLICT);
    }
}

std::string shoe_rack_new::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I005", false);
}

} // namespace zel
