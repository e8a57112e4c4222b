// The fittings hung under a shelf (chrome trouser rack, turnable pin,
// pull-out rod), the trouser carousel and the wire part holder.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/measure_obj.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zel {

namespace {

// Fits hanging and standing wardrobe fittings into a module and draws them from simple shapes.
// While a part is being placed, its adapt_placing methods overwrite the wanted position and size
// with ones that fit a shelf and the inner range, or refuse with false; place then turns negative
// sizes round and takes over the line of the parent. The recalc_primitives methods lay the shapes
// out from the current size, so a constructor sets the size before it calls them, and do_publish
// hands the shapes to the views. The line matters most to the wire part holder, whose inner width
// depends on it.
constexpr char measured_flag[] = "FLAG_MEASUREMENTS_NOT_FROM_CURSOR";
constexpr char top_type_key[] = "top_type";
constexpr char bottom_type_key[] = "bottom_type";
constexpr char std_alu_key[] = "STD_ALU";

// Enters the pin's layout in the constructor and again the hanger offset, so both move together
// when it changes.
constexpr int pin_plate_radius = 250;
constexpr int pullout_rod_least_depth = 3300;
// Compared with the length of the width, whatever its sign; a holder below it is marked for
// deletion in on_set_size.
constexpr int holder_least_width = 4000;
constexpr int holder_least_module_depth = 5900;
constexpr int holder_upper_level = 1920;
constexpr int holder_basket_height = 1100;
// Equal to the radius of the frame's wire section, so the wire's outer side lies flush with the
// edge of the box.
constexpr int holder_frame_inset = 50;

// A round wire section of seven corners in the x-z plane.
void add_heptagon(primitives::path_extrusion& wire, double radius)
{
    // Corners are added to whatever section the wire already has, so call this once per wire. The
    // first corner lies at (0, 0, radius), the others follow in steps of 360 / 7 degrees.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.0 * std::numbers::pi / 7.0;
        wire.add_polygon_vertex(vector3<double>(radius * std::sin(a), 0.0, radius * std::cos(a)));
    }
}

// Negative sizes normalised, placed; under a shelf (or in a module, when
// asked) the part takes its parent's line.
object* place_under(interior_object& part, const vector3<int>& position, const vector3<int>& size, bool of_module)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, &part);
    // The qualified call goes straight to the base version. The overrides of place call this
    // helper, so a virtual call would lead back here without end.
    object* placed = part.interior_object::place(at, extent);
    // The parent is looked up after the base placement. With any other kind of parent the part
    // keeps the line it had.
    if (auto* s = dynamic_cast<shelf*>(part.get_parent())) {
        part.set_interior_info(s->get_interior_info());
    } else if (auto* m = dynamic_cast<module*>(part.get_parent()); m && of_module) {
        part.set_interior_info(m->get_interior_info());
    }
    return placed;
}

// x kept inside the inner range: first off its right end, then off its left.
void clamp_to_range(int& x, int width, int x0, int x1)
{
    // The left end is tested last and so wins when the part is wider than the range: width 1060 in
    // 0 to 500 gives first -560, then 0. The part then still sticks out on the right, which is why
    // a caller that must refuse such a place tests the right end afterwards.
    if (x + width > x1) {
        x = x1 - width;
    }
    if (x < x0) {
        x = x0;
    }
}

} // namespace

// ---- Hanging under a shelf ----

under_shelf_object::under_shelf_object(translation_repository* repository) : interior_object(repository)
{
    set_id("under_shelf_object");
    // Only x is free to move: height and depth follow from the shelf and the module in
    // adapt_placing_position.
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(true, true, true));
}

std::string under_shelf_object::get_display_name() const
{
    return carcass_text(*this, "ODN_PANTS_RACK_CHROME");
}

bool under_shelf_object::adapt_size(vector3<int>& size)
{
    // The wanted size is dropped whatever it was; the size comes from get_fixed_size, which the
    // concrete fitting overrides.
    size = get_fixed_size();
    return true;
}

object* under_shelf_object::place(const vector3<int>& position, const vector3<int>& size)
{
    // With false, a module as parent does not pass on its line; only a shelf does.
    return place_under(*this, position, size, false);
}

bool under_shelf_object::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    // Refuses any reference other than a walled module, and any point at which that module finds
    // no shelf.
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> s = get_fixed_size();
    // The part carries the flag while it is placed from typed measures (its
    // placing box is handed in as `placed`) or re-placed after a resize.
    const bool measured = get_flag(measured_flag) || (placed && placed->get_flag(measured_flag));
    vector3<int> point = position;
    if (measured) {
        // A measured position is the part's lower corner, one part height below the shelf, so the
        // search point is raised by that height. The copy keeps the position itself unchanged.
        point.y += s.y;
    }
    const shelf* carrier = m->find_shelf_at_position(point);
    if (!carrier) {
        return false;
    }
    if (!measured) {
        // A cursor points at the middle of the part, a typed measure at its left edge. For a part
        // 1060 wide, a cursor at x 2000 gives a left edge of 1470.
        position.x -= s.x / 2;
    }
    // The part's top meets the shelf's lower edge, and its far z side meets the module's depth. A
    // part 500 high and 1060 deep, under a shelf at y 10000 in a module 5800 deep, lands at y 9500
    // and z 4740.
    position.y = carrier->get_position().y - s.y;
    position.z = m->get_depth() - s.z;
    // Asked after y and z are set, so that the range is the one at the height where the part will
    // hang.
    const auto [x0, x1] = m->get_internal_x_range(position);
    clamp_to_range(position.x, s.x, x0, x1);
    // Refuses a part that starts left of its shelf, is wider than the range, or is deeper than the
    // module (z below 0). The position has already been rewritten by then, so it means nothing
    // after a false.
    return position.x >= carrier->get_position().x && position.x + s.x <= x1 && position.z >= 0;
}

bool under_shelf_object::adapt_placing_size(sized_object*, vector3<int>& size, object*)
{
    size = get_fixed_size();
    return true;
}

int under_shelf_object::uses_hanging_add_handler() const
{
    return 1;
}

// ---- Chrome trouser rack ----

shelf_pants_rack::shelf_pants_rack(translation_repository* repository) : under_shelf_object(repository)
{
    set_id("shelf_pants_rack");
    const double half = shelf_pants_rack_size.x / 2.0;
    fitting_paint_grey(m_holder);
    for (primitives::cylinder& bar : m_left_bars) {
        bar.set_radius(50.0);
        bar.set_height(half);
        // The axis leans by one in ten, and the right bars flip both the lean and the turn to
        // mirror the left ones. The trousers' angle in recalc_primitives uses the same slope
        // through atan(10), so change them together.
        bar.set_orientation(vector3<double>(0.1, 0.0, 1.0), 90.0);
        fitting_paint_grey(bar);
    }
    for (primitives::cylinder& bar : m_right_bars) {
        bar.set_radius(50.0);
        bar.set_height(half);
        bar.set_orientation(vector3<double>(-0.1, 0.0, 1.0), -90.0);
        fitting_paint_grey(bar);
    }
    for (primitives::pants_shape& pants : m_trousers) {
        pants.set_brush(fitting_trousers_colour);
    }
    // The size must stand before the shapes are laid out, because recalc_primitives reads it back
    // with get_size.
    set_size(get_fixed_size());
    recalc_primitives();
}

object* shelf_pants_rack::do_clone() const
{
    return new shelf_pants_rack(*this);
}

std::string shelf_pants_rack::class_id() const
{
    return qrv_shelf_pants_rack;
}

vector3<int> shelf_pants_rack::get_fixed_size() const
{
    return shelf_pants_rack_size;
}

void shelf_pants_rack::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    m_holder.set_size(vector3<double>(200.0, 500.0, size.z));
    m_holder.set_position(vector3<int>(w / 2 - 100, size.y - 500, 0));
    // Needs a depth of at least 400, as a smaller one would wrap round in the unsigned cast. A
    // depth of 4600 gives a step of 600, with bars at z 50, 650, 1250 and so on.
    const unsigned f = static_cast<unsigned>(size.z - 400) / 7u;
    // One index runs over both sides, so the right bars must be no fewer than the left ones.
    for (std::size_t i = 0; i < m_left_bars.size(); ++i) {
        const int z = static_cast<int>(i * f + 50);
        m_left_bars[i].set_position(vector3<int>(w / 2 - 50, size.y - 400, z));
        m_right_bars[i].set_position(vector3<int>(w / 2 + 50, size.y - 400, z));
    }
    // About 84.29 degrees, so the trousers are turned by -174.29 on the left and -5.71 on the
    // right, which is 5.71 degrees off the straight, like the bars.
    const double a = std::atan(10.0) * 180.0 / std::numbers::pi;
    const int fi = static_cast<int>(f);
    const struct
    {
        double angle;
        // Each z is a bar's own z (step times index plus 50) and 20 or 25 more: bars 2 and 6 on
        // the left, bar 5 on the right, counted from 0. The table has three rows, so there may be
        // no more than three trousers.
        vector3<int> at;
    } laid[] = {{-a - 90.0, {w / 2 - 200, 210, fi * 2 + 70}},
                {-a - 90.0, {w / 2 - 250, 210, fi * 6 + 75}},
                {a - 90.0, {w / 2 + 200, 210, fi * 5 + 70}}};
    for (std::size_t i = 0; i < m_trousers.size(); ++i) {
        m_trousers[i].set_orientation(vector3<double>(0.0, 1.0, 0.0), laid[i].angle);
        m_trousers[i].set_position(laid[i].at);
    }
}

void shelf_pants_rack::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (auto* bars : {&m_left_bars, &m_right_bars}) {
        for (primitives::cylinder& bar : *bars) {
            add_primitive(&bar, CATEGORY_ALL_VIEWS, flags);
        }
    }
    add_primitive(&m_holder, CATEGORY_ALL_VIEWS, flags);
    for (primitives::pants_shape& pants : m_trousers) {
        // A pair of trousers is made of several primitives, which are published one by one.
        for (primitives::basic_object* p : pants.get_primitives()) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    }
}

std::string shelf_pants_rack::get_display_name() const
{
    return under_shelf_object::get_display_name();
}

void shelf_pants_rack::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

std::string shelf_pants_rack::get_qtx_group_code() const
{
    // With false the line's own code is not asked for; the line only decides whether there is a
    // code at all.
    return fitting_group_code(*this, "I005", false);
}

// ---- Turnable pin ----

turnable_pin::turnable_pin(translation_repository* repository) : under_shelf_object(repository)
{
    set_id("turnable_pin");
    const vector3<int> s = get_fixed_size();
    // The z of the pin's middle line, here 1060 - 250 - 50 = 760. get_hanger_offset repeats this
    // sum and must stay in step with it.
    const int z0 = s.z - pin_plate_radius - 50;
    m_plate.set_radius(pin_plate_radius);
    m_plate.set_height(15.0);
    m_stem.set_radius(60.0);
    m_stem.set_height(185.0);
    m_pin.set_radius(50.0);
    m_pin.set_height(800.0);
    m_pin.set_orientation(vector3<double>(0.0, 0.0, 1.0), 270.0);
    m_tip.set_radius(95.0);
    m_tip.set_height(90.0);
    m_tip.set_orientation(vector3<double>(0.0, 0.0, 1.0), 90.0);
    // Stacked downwards from the top at y 500: the plate from 485, the stem below it from 300. The
    // pin lies at y 380, runs from x 250 and ends at 1050. The tip starts at the right edge 1060
    // and, turned the other way, runs back to 970 over the pin's end.
    m_plate.set_position(vector3<int>(250, s.y - 15, z0));
    m_stem.set_position(vector3<int>(250, s.y - 15 - 185, z0));
    m_pin.set_position(vector3<int>(250, s.y - 120, z0));
    m_tip.set_position(vector3<int>(s.x, s.y - 120, z0));
    for (primitives::basic_object* p : {static_cast<primitives::basic_object*>(&m_plate),
                                        static_cast<primitives::basic_object*>(&m_stem),
                                        static_cast<primitives::basic_object*>(&m_pin),
                                        static_cast<primitives::basic_object*>(&m_tip)}) {
        fitting_paint_grey(*p);
    }
    set_size(s);
}

object* turnable_pin::do_clone() const
{
    return new turnable_pin(*this);
}

std::string turnable_pin::class_id() const
{
    return qrv_turnable_pin;
}

vector3<int> turnable_pin::get_fixed_size() const
{
    return {1060, 500, 1060};
}

bool turnable_pin::adapt_color(refcount_ptr<object_color>& color)
{
    // A wanted colour is replaced by the default for this key, so the pin cannot be recoloured
    // through here.
    color = get_default_color(std_alu_key);
    return true;
}

void turnable_pin::recalc_primitives()
{
    // The shapes need no new layout: adapt_size holds the size fixed, so the places set in the
    // constructor stay right.
    interior_object::recalc_primitives();
}

void turnable_pin::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_plate, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_stem, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_pin, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_tip, CATEGORY_ALL_VIEWS, flags);
}

std::string turnable_pin::get_display_name() const
{
    return carcass_text(*this, "ACC_TURNABLE_PIN");
}

bool turnable_pin::accept_object(object* o)
{
    return dynamic_cast<clothes_hanger*>(o) != nullptr || interior_object::accept_object(o);
}

void turnable_pin::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

std::string turnable_pin::get_qtx_group_code() const
{
    return "I005";
}

bool turnable_pin::get_hanger_offset(vector3<int>& position)
{
    const vector3<int> size = get_size();
    // The hanger's upper edge comes to the height of the pin, 120 below the top. Its z starts 2200
    // before the pin's middle line, 760 - 2200 = -1440, so it reaches out of the part's own box.
    position = vector3<int>(320, size.y - clothes_hanger_size.y - 120,
                            size.z - pin_plate_radius - 50 - 2200);
    return true;
}

bool turnable_pin::get_hanger_span(const vector3<int>&, vector3<int>& size)
{
    // From the offset's x 320 a span of 1060 - 380 = 680 ends at x 1000, which is 60 short of the
    // right edge.
    size = vector3<int>(get_size().x - 380, clothes_hanger_size.y, clothes_hanger_size.z);
    return true;
}

int turnable_pin::get_default_hanger_amount() const
{
    return 1;
}

// ---- Pull-out rod ----

pullout_rod::pullout_rod(translation_repository* repository) : interior_object(repository)
{
    set_id("pullout_rod");
    set_move_axes(vector3b(true, false, false));
    set_resize_axes(vector3b(true, true, true));
    fitting_paint_grey(m_carriage);
    for (primitives::path_extrusion* wire : {&m_front_hanger, &m_back_hanger, &m_rail}) {
        // The section is set here once; recalc_primitives clears and rebuilds only the paths, so
        // the corners do not pile up.
        add_heptagon(*wire, 25.0);
        fitting_paint_grey(*wire);
    }
    set_size(pullout_rod_size);
    recalc_primitives();
}

object* pullout_rod::do_clone() const
{
    return new pullout_rod(*this);
}

std::string pullout_rod::class_id() const
{
    return qrv_pullout_rod;
}

int pullout_rod::snap_depth(int depth)
{
    // Rounds down to one of three depths, 3300, 3800 or 4800, so that the rod still fits: 3799
    // gives 3300, 4799 gives 3800 and 6000 gives 4800. Less than 3300 gives -1, which callers must
    // treat as a refusal and not as a depth.
    if (depth < pullout_rod_least_depth) {
        return -1;
    }
    if (depth < 3800) {
        return 3300;
    }
    return depth < 4800 ? 3800 : 4800;
}

bool pullout_rod::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(std_alu_key);
    return true;
}

bool pullout_rod::adapt_size(vector3<int>&)
{
    // Any size is accepted as it comes; the depth is snapped in adapt_placing_size instead.
    return true;
}

object* pullout_rod::place(const vector3<int>& position, const vector3<int>& size)
{
    return place_under(*this, position, size, false);
}

bool pullout_rod::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const shelf* carrier = m->find_shelf_at_position(position);
    if (!carrier) {
        return false;
    }
    const vector3<int> size = get_size();
    // Here x is taken as the left edge and not moved by half a width, unlike the parts built on
    // under_shelf_object.
    position.y = carrier->get_position().y - size.y;
    const auto [x0, x1] = m->get_internal_x_range(position);
    clamp_to_range(position.x, size.x, x0, x1);
    if (position.x < carrier->get_position().x || position.x + size.x > x1) {
        return false;
    }
    // The free depth is read at the clamped x. With 5200 free in a module 5800 deep the rod
    // becomes 4800 deep and starts at z 1000.
    const int depth = snap_depth(m->get_part_depth(position));
    position.z = m->get_depth() - depth;
    // For a refused depth of -1 the z just set is meaningless, and the false tells the caller so.
    return depth >= 0;
}

bool pullout_rod::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    size = pullout_rod_size;
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        // Without a walled module there is no depth to snap to, so the standard size stands and is
        // accepted.
        return true;
    }
    // Without a placing box the rod's own position is used to look up the depth.
    const int depth = snap_depth(m->get_part_depth(placed ? placed->get_position() : get_position()));
    if (depth < 0) {
        return false;
    }
    size.z = depth;
    return true;
}

void pullout_rod::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const int w = size.x;
    const int h = size.y;
    const int d = size.z;
    m_carriage.set_size(vector3<double>(w, 180.0, d));
    m_carriage.set_position(vector3<int>(0, h - 180, 0));
    // The wire has radius 25 and starts 25 inside the box, so its outer sides are flush with the
    // edges and its two legs stand w - 50 apart. The legs go down by t and a half circle of radius
    // q closes them. For w 550 and h 1200, q is 250 and t is 745; the lowest point is 1020 - 745 -
    // 250 = 25, where the wire just touches the bottom of the box.
    const int p = w - 50;
    const int q = p / 2;
    const int t = h - 205 - q;
    for (primitives::path_extrusion* hanger : {&m_front_hanger, &m_back_hanger}) {
        hanger->clear_path();
        hanger->add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
        // Seven steps need eight points. The first and last lie at the lower ends of the two legs,
        // so the arc joins them without a gap.
        for (int i = 0; i <= 7; ++i) {
            const double a = i * std::numbers::pi / 7.0;
            hanger->add_path_vertex(vector3<double>(q - q * std::cos(a), -t - q * std::sin(a), 0.0));
        }
        hanger->add_path_vertex(vector3<double>(p, 0.0, 0.0));
        hanger->add_path_vertex(vector3<double>(p, 1.0, 0.0));
    }
    m_front_hanger.set_position(vector3<int>(25, h - 180, 25));
    m_back_hanger.set_position(vector3<int>(25, h - 180, d - 25));
    m_rail.clear_path();
    for (const vector3<double>& v :
         {vector3<double>(0, 0, 0), vector3<double>(0, -965, 0), vector3<double>(0, -975, 10),
          vector3<double>(0, -975, 3840), vector3<double>(0, -965, 3850), vector3<double>(0, 0, 3850),
          vector3<double>(0, 1, 3850)}) {
        m_rail.add_path_vertex(v);
    }
    // The rail has a fixed length of 3850 whatever the depth, and is centred on it: at depth 4800
    // it runs from z 475 to 4325.
    m_rail.set_position(vector3<int>(w / 2, h - 180, (d - 3850) / 2));
}

void pullout_rod::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_carriage, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_front_hanger, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_back_hanger, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_rail, CATEGORY_ALL_VIEWS, flags);
}

std::string pullout_rod::get_display_name() const
{
    return carcass_text(*this, "ODN_PULLOUT_ROD");
}

bool pullout_rod::accept_object(object* o)
{
    return dynamic_cast<clothes_hanger*>(o) != nullptr || interior_object::accept_object(o);
}

void pullout_rod::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

std::string pullout_rod::get_qtx_group_code() const
{
    return "I006";
}

bool pullout_rod::get_hanger_offset(vector3<int>& position)
{
    // The hangers hang entirely below the rod's box, hence the negative y. As the row is turned by
    // 270 degrees, the 2200 that turnable_pin takes off z is added to x here.
    position = vector3<int>(get_size().x / 2 + 2200, -clothes_hanger_size.y, 750);
    return true;
}

bool pullout_rod::get_hanger_span(const vector3<int>&, vector3<int>& size)
{
    // The row runs along the depth, so the span's x comes from the rod's z. The 1500 taken off
    // leaves 750 free at either end: depth 4800 gives 3300, from z 750 to 4050.
    size = vector3<int>(get_size().z - 1500, clothes_hanger_size.y, clothes_hanger_size.z);
    return true;
}

double pullout_rod::get_hanger_rotation() const
{
    return 270.0;
}

// ---- Trouser carousel ----

pants_caroussel::pants_caroussel(translation_repository* repository) : interior_object(repository)
{
    set_id("pants_carroussel");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    m_pole.set_radius(150.0);
    m_pole.set_height(pants_caroussel_size.y);
    fitting_paint_grey(m_pole);
    for (primitives::cylinder& arm : m_arms) {
        arm.set_radius(50.0);
        arm.set_height(pants_caroussel_size.x);
        arm.set_orientation(vector3<double>(1.0, 0.0, 0.0), 90.0);
        fitting_paint_grey(arm);
    }
    set_size(pants_caroussel_size);
    recalc_primitives();
}

object* pants_caroussel::do_clone() const
{
    return new pants_caroussel(*this);
}

std::string pants_caroussel::class_id() const
{
    return qrv_pants_caroussel;
}

bool pants_caroussel::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_pants_rack);
    return true;
}

bool pants_caroussel::adapt_size(vector3<int>& size)
{
    size = pants_caroussel_size;
    return true;
}

object* pants_caroussel::place(const vector3<int>& position, const vector3<int>& size)
{
    // With true, a module as parent passes on its line as well as a shelf.
    return place_under(*this, position, size, true);
}

bool pants_caroussel::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const vector3<int> s = get_size();
    vector3<int> point = position;
    // The shelf is looked for half a height below the given point, with the x and z not yet moved,
    // while the position itself is shifted by half the size on the three axes.
    point.y -= s.y / 2;
    position = vector3<int>(position.x - s.x / 2, position.y - s.y / 2, position.z - s.z / 2);
    const shelf* carrier = m->find_shelf_at_position(point);
    if (!carrier) {
        return false;
    }
    // The height found from the point is replaced: the part's top meets the shelf's lower edge.
    position.y = carrier->get_position().y - s.y;
    const auto [x0, x1] = m->get_internal_x_range(position);
    clamp_to_range(position.x, s.x, x0, x1);
    // In the module's own frame: its depth alone (D-959).
    position.z = m->get_depth() - s.z;
    return true;
}

bool pants_caroussel::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<module*>(reference);
    if (!m) {
        return false;
    }
    size = pants_caroussel_size;
    // A module exactly as wide as the carousel is still accepted. The size is overwritten even
    // when the answer is false.
    return m->get_size().x >= pants_caroussel_size.x;
}

void pants_caroussel::recalc_primitives()
{
    interior_object::recalc_primitives();
    const carcass_module* m = fitting_walled_parent(*this);
    // Without a walled parent there is no side to choose, so the shapes keep the places they had.
    // This holds for the constructor's call as long as no parent is set.
    if (!m) {
        return;
    }
    const vector3<int> size = get_size();
    const int w = size.x;
    const int h = size.y;
    const int d = size.z;
    const double r = m_pole.get_radius();
    const int n = static_cast<int>(m_arms.size());
    // The arms fan out over a quarter turn while climbing by half the height, so there must be at
    // least two, or the steps divide by zero. Four arms at height 6000 would turn by 30 degrees
    // and rise by 1000 each, from y 2000 to 5000.
    const double a = (std::numbers::pi / 2.0) / (n - 1);
    const int dy = static_cast<int>(static_cast<unsigned>(h / 2) / static_cast<unsigned>(n - 1));
    const vector3<int> position = get_position();
    const auto [x0, x1] = m->get_internal_x_range(position);
    const int c = w / 2 + position.x;
    // The middle of the inner range, wherever it starts (D-958).
    const bool left = c < (x0 + x1) / 2;
    m_pole.set_position(vector3<double>(left ? r : w - r, 0.0, d - r));
    for (int i = 0; i < n; ++i) {
        const double s = std::sin(i * a);
        const double k = std::cos(i * a);
        primitives::cylinder& arm = m_arms[static_cast<std::size_t>(i)];
        // The first arm points along x, away from the pole's side, and the last one towards lower
        // z. Flipping the sign of k mirrors the fan for a pole on the right.
        arm.set_orientation(vector3<double>(-s, 0.0, left ? -k : k), 90.0);
        // Each arm begins on the pole's surface, one radius from its axis in the arm's own
        // direction. With radius 150 on the left, arm 0 starts at x 300 and the last one at x 150.
        arm.set_position(vector3<double>(left ? r * k + r : w - r * k - r, i * dy + h / 3, (d - r) - r * s));
    }
}

void pants_caroussel::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (primitives::cylinder& arm : m_arms) {
        add_primitive(&arm, CATEGORY_ALL_VIEWS, flags);
    }
    add_primitive(&m_pole, CATEGORY_ALL_VIEWS, flags);
}

std::string pants_caroussel::get_display_name() const
{
    return fitting_line_text(*this, "ODN_PANTS_CAROUSSEL");
}

void pants_caroussel::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

// ---- Wire part holder ----

wire_part_holder::wire_part_holder(translation_repository* repository) : interior_object(repository)
{
    set_id("wire_part_holder");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, true, false));
    for (primitives::shoe_rack_shape* rack : {&m_lower_rack, &m_upper_rack}) {
        rack->set_brush(fitting_grey);
        rack->set_wire_thickness(100);
        rack->set_profile_vertices(6);
        rack->set_side_inset(50);
        rack->set_rail_size(150);
        rack->build();
    }
    for (primitives::wire_drawer_shape* basket : {&m_lower_basket, &m_upper_basket}) {
        basket->set_brush(fitting_grey);
        // A starting size that holds while the part has no line; size_baskets replaces it as soon
        // as there is one.
        basket->set_size({500, 1250, 500});
        basket->set_wire_parameter_b(50);
        basket->set_post_offset(150);
        basket->set_wire_parameter_c(6);
        basket->set_bar_size(100);
        basket->build();
    }
    m_lower_rack.set_position({350, 0, 0});
    m_lower_basket.set_position({350, 0, 0});
    m_upper_rack.set_position({350, holder_upper_level, 0});
    m_upper_basket.set_position({350, holder_upper_level, 0});
    fitting_paint_grey(m_left_frame);
    fitting_paint_grey(m_right_frame);
    set_size(wire_part_holder_size);
    recalc_primitives();
}

object* wire_part_holder::do_clone() const
{
    return new wire_part_holder(*this);
}

std::string wire_part_holder::class_id() const
{
    return qrv_wire_part_holder;
}

bool wire_part_holder::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_wire_part_holder);
    return true;
}

std::string wire_part_holder::get_holder_kind() const
{
    // Type 0 is a basket and any other value a shoe rack. The mixed kind does not tell which of
    // the two is on top.
    const int baskets = (m_top_type == 0 ? 1 : 0) + (m_bottom_type == 0 ? 1 : 0);
    if (baskets == 0) {
        return "HCT_DOUBLE_SHOERACK";
    }
    return baskets == 1 ? "HCT_DRAWER_SHOERACK" : "HCT_DOUBLE_DRAWER";
}

int wire_part_holder::get_inner_width() const
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        // Zero means that no line is set yet. With a line that finds no fitting width the full
        // width is used instead.
        return 0;
    }
    const int w = get_size().x;
    int snapped = w;
    return policy->snap_width(w, snapped, 0, w) ? snapped : w;
}

int wire_part_holder::snap_width(int width, int limit)
{
    static const measure_obj widths = [] {
        measure_obj m;
        // Negative widths are listed too, because a holder at the module's right edge grows to the
        // left until place turns it round. The list is built once, on the first call.
        for (int v : {5300, 7700, -5300, -7700}) {
            m.add_value(v);
        }
        return m;
    }();
    int snapped = width;
    // When no listed width lies within the limit the width is handed back unchanged, so the result
    // need not be one of the four.
    return widths.snap_between(width, snapped, -limit, limit) ? snapped : width;
}

void wire_part_holder::do_read_from_xml(const xml::tag& element, const version& application,
                                        const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // The whole range of int is allowed, since any value but 0 stands for a shoe rack. No shape
    // has to be laid out again for a new type: do_publish picks among shapes that are there
    // already.
    m_top_type = read_int_value(element, top_type_key, 0, INT_MIN, INT_MAX);
    m_bottom_type = read_int_value(element, bottom_type_key, 0, INT_MIN, INT_MAX);
}

void wire_part_holder::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, top_type_key, m_top_type);
    add_value(element, bottom_type_key, m_bottom_type);
}

std::string wire_part_holder::get_display_name() const
{
    const std::string kind = get_holder_kind();
    // Compares the exact texts of get_holder_kind; a kind that is not named here would be shown as
    // a double drawer.
    const char* key = kind == "HCT_DOUBLE_SHOERACK"   ? "ODN_WIRE_DOUBLE_SHOERACK"
                      : kind == "HCT_DRAWER_SHOERACK" ? "ODN_WIRE_DRAWER_SHOERACK"
                                                      : "ODN_WIRE_DOUBLE_DRAWER";
    return fitting_line_text(*this, key);
}

bool wire_part_holder::accept_object(object* o)
{
    return dynamic_cast<wire_drawer*>(o) != nullptr || dynamic_cast<shoe_rack*>(o) != nullptr ||
           interior_object::accept_object(o);
}

void wire_part_holder::calc_env_dependencies()
{
    check_blocked_at(get_size().z, 0, 0);
}

bool wire_part_holder::adapt_size(vector3<int>& size)
{
    const auto* parent = dynamic_cast<const sized_object*>(get_parent());
    // Without a sized parent the width is not limited. INT_MAX can be negated in snap_width
    // without overflow.
    const int limit = parent ? parent->get_size().x : INT_MAX;
    size = vector3<int>(snap_width(size.x, limit), wire_part_holder_size.y, wire_part_holder_size.z);
    return true;
}

void wire_part_holder::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    // A width growing to the left while it is placed counts by its length.
    if (std::abs(new_size.x) < holder_least_width) {
        // The base class does not hear of the refused size. A width of 3900 or -3900 ends here,
        // while -5300 goes on.
        mark_for_delete(true);
        return;
    }
    interior_object::on_set_size(old_size, new_size);
}

void wire_part_holder::size_baskets()
{
    const interior_info* policy = get_interior_info();
    if (!policy) {
        return;
    }
    const vector3<int> size = get_size();
    int width = size.x;
    // The same rule as get_inner_width, so the baskets fill exactly the space that
    // recalc_primitives centres.
    if (!policy->snap_width(size.x, width, 0, size.x)) {
        width = size.x;
    }
    for (primitives::wire_drawer_shape* basket : {&m_lower_basket, &m_upper_basket}) {
        basket->set_size({width, holder_basket_height, size.z});
        // The wires are built anew after the new size is set.
        basket->build();
    }
}

object* wire_part_holder::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    object* placed = interior_object::place(at, extent);
    if (auto* m = dynamic_cast<module*>(get_parent())) {
        // The line is taken over after the base placement, and the inner width depends on it, so
        // the baskets are sized again here. At width 5300 and inner width 5000 the upper basket
        // then starts at x 150.
        set_interior_info(m->get_interior_info());
        size_baskets();
        const int y = m_upper_basket.get_position().y >= holder_upper_level ? holder_upper_level : 0;
        m_upper_basket.set_position({(get_size().x - get_inner_width()) / 2, y, 0});
    }
    return placed;
}

bool wire_part_holder::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    const interior_info* policy = m ? m->get_interior_info() : nullptr;
    if (!policy) {
        return false;
    }
    const int width = m->get_size().x;
    position.z = m->get_depth() - wire_part_holder_size.z - policy->get_front_inset();
    if (width < wire_part_holder_size.x) {
        return false;
    }
    // The holder stands against one side of the module. On the right, x becomes the module's
    // width, which adapt_placing_size recognises as the sign to let the width grow to the left.
    position.x = position.x < width / 2 ? 0 : width;
    const shelf* below = nullptr;
    for (object* child : m->get_child_objects()) {
        const auto* s = dynamic_cast<const shelf*>(child);
        // Looks for the highest shelf at or below the point. A shelf exactly at that height
        // counts, and of two at the same height the first one stays.
        if (s && s->get_position().y <= position.y &&
            (!below || position.y - s->get_position().y < position.y - below->get_position().y)) {
            below = s;
        }
    }
    if (!below) {
        return false;
    }
    // The holder stands on the shelf: the shelf's lower edge plus the line's default thickness.
    // The final test then checks that its full height still fits into the module.
    position.y = below->get_position().y + policy->get_default_thickness(placed, m);
    if (m->get_depth() - m->get_backpanel_space() < holder_least_module_depth) {
        return false;
    }
    return m->get_size().y >= position.y + wire_part_holder_size.y;
}

bool wire_part_holder::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<module*>(reference);
    if (!m) {
        return false;
    }
    const int module_width = m->get_size().x;
    const int x = (placed ? placed->get_position() : get_position()).x;
    int width = size.x;
    if (x == module_width) {
        // At the right edge the width must be negative: 0 becomes the standard width to the left,
        // a positive one is flipped and a negative one stays. In a module 9000 wide, 5300 becomes
        // -5300 and reaches from x 9000 to 3700.
        width = width == 0 ? -wire_part_holder_size.x : (width > 0 ? -width : width);
    }
    // Both ends are cut at the module before snapping: in a module 6000 wide, 7700 from x 0
    // becomes 6000, and -7700 from x 6000 becomes -6000.
    if (x + width > module_width) {
        width = module_width - x;
    }
    if (x + width < 0) {
        width = -x;
    }
    width = snap_width(width, module_width);
    // A width still at 0, as when nothing has been drawn out yet, becomes the standard one.
    if (width == 0) {
        width = wire_part_holder_size.x;
    }
    size = vector3<int>(width, wire_part_holder_size.y, wire_part_holder_size.z);
    return true;
}

void wire_part_holder::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double w = size.x;
    const double h = size.y;
    const double d = size.z;
    const int inner = get_inner_width();
    // Puts the wire's foot so that its side touches the inner space. For width 5300 and inner
    // width 4500 this is 300; with the inset of 50 the foot stands at x 350, and its radius of 50
    // reaches 400, where the racks and baskets begin.
    const double m = (size.x - inner) / 2 - 100;
    for (const double side : {1.0, -1.0}) {
        primitives::path_extrusion& frame = side > 0 ? m_left_frame : m_right_frame;
        const double x = side * m;
        // The section is drawn round the foot's x, which changes with the width, so it must be
        // cleared along with the path.
        frame.clear_polygon();
        for (int i = 0; i < 6; ++i) {
            const double a = i * 2.0 * std::numbers::pi / 6.0;
            frame.add_polygon_vertex(vector3<double>(x + 50.0 * std::sin(a), 0.0, 50.0 * std::cos(a)));
        }
        frame.reverse_polygon_vertices();
        frame.clear_path();
        // The wire rises from the foot, slants outwards over the last 500 of height to the box's
        // side, runs along the depth and comes down the same way. With the radius of 50 its top
        // ends exactly at the height of the box.
        for (const vector3<double>& v :
             {vector3<double>(x, 0, 0), vector3<double>(x, h - 550, 0), vector3<double>(0, h - 50, 0),
              vector3<double>(0, h - 50, d - 100), vector3<double>(x, h - 550, d - 100),
              vector3<double>(x, 0, d - 100), vector3<double>(x, -1, d - 100)}) {
            frame.add_path_vertex(v);
        }
        frame.set_position(vector3<double>(side > 0 ? holder_frame_inset : w - holder_frame_inset, 0.0,
                                           holder_frame_inset));
    }
    size_baskets();
    const int o = (size.x - inner) / 2;
    // Rack and basket of a level share one place, since do_publish shows just one of them.
    m_lower_rack.set_position({o, 0, 0});
    m_lower_basket.set_position({o, 0, 0});
    m_upper_rack.set_position({o, holder_upper_level, 0});
    m_upper_basket.set_position({o, holder_upper_level, 0});
}

void wire_part_holder::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    const auto publish_all = [this, flags](std::vector<primitives::basic_object*> parts) {
        for (primitives::basic_object* p : parts) {
            add_primitive(p, CATEGORY_ALL_VIEWS, flags);
        }
    };
    // Type 0 publishes the basket, any other value the rack, for each level on its own. This must
    // agree with get_holder_kind, or the name would not match the drawing.
    publish_all(m_bottom_type != 0 ? m_lower_rack.get_primitives() : m_lower_basket.get_primitives());
    publish_all(m_top_type != 0 ? m_upper_rack.get_primitives() : m_upper_basket.get_primitives());
    add_primitive(&m_left_frame, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_right_frame, CATEGORY_ALL_VIEWS, flags);
}

} // namespace zel
