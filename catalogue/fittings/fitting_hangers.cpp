// The hanger carriers' shared answers, the clothes hanger set and the
// pull-out clothes hanger.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/shapes/circle_polygon.h"
#include "graphics/primitives/polygon.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Draws rows of clothes hangers and the pull-out rail that can carry one, and answers where each
// may be placed. A hanger set goes only onto a hanger_carrier: it asks the carrier for position,
// width and rotation, and takes the number of hangers from it in place. The set keeps one neck and
// one body as prototypes and draws copies of them, which recalc_primitives lays out anew from the
// width and the amount. The pull-out rail answers the same carrier questions for itself; it hangs
// under a shelf of a carcass_module and takes its depth from the module's depth.
constexpr char hanger_amount_key[] = "amount";
constexpr int hanger_default_amount = 5;
// More hangers than this on one carrier are not drawn apart any more.
constexpr int hanger_max_amount = 100;
// The hanger's body reaches three quarters of the set's drop, its neck the rest.
constexpr int hanger_drop = 1500;
// The division comes first and leaves no remainder: 1500 / 4 * 3 gives 1125, the neck gets 375,
// and together they make up the whole drop.
constexpr int hanger_body_height = hanger_drop / 4 * 3;
constexpr int hanger_neck_height = hanger_drop / 4;

// The pull-out hanger's plate height, its height in a line and the depths it comes in.
constexpr int extendable_plate_height = 200;
constexpr int extendable_line_height = 400;
constexpr int extendable_min_module_depth = 3500;
constexpr int extendable_x_step = 500;
constexpr int extendable_centre_offset = 100;
constexpr int extendable_depths[] = {3300, 3800, 4800};
constexpr int extendable_bar_radius = 25;

} // namespace

// ---- Hanger carriers ----

double hanger_carrier::get_hanger_rotation() const
{
    return 0.0;
}

int hanger_carrier::get_default_hanger_amount() const
{
    return hanger_default_amount;
}

// ---- Clothes hanger set ----

clothes_hanger::clothes_hanger(translation_repository* repository) : interior_object(repository)
{
    set_id("clothes_hanger");
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(false, false, false));
    const double h = hanger_body_height;
    const double d = clothes_hanger_size.z;
    m_neck.set_name("neck");
    m_neck.set_height(hanger_neck_height);
    m_neck.set_radius(20.0);
    m_neck.set_position(vector3<double>(1000.0, h, d / 2.0));
    // Despite its name this is two thirds of the body's height: 1125 / 3 * 2 = 750.
    const double third = static_cast<double>(hanger_body_height / 3 * 2);
    // Pairs of y and z, mirrored around z = 0. The first three points and the last two form the
    // outer edge, the five between them the inner edge about 100 further in, so the result is a
    // roof-shaped band open at the bottom and not a filled triangle.
    const double outline[][2] = {{h, 0.0},
                                 {third, 0.3 * d},
                                 {100.0, 0.5 * d},
                                 {0.0, 0.5 * d - 100.0},
                                 {third - 100.0, 0.3 * d - 100.0},
                                 {h - 100.0 * std::sqrt(2.0), 0.0},
                                 {third - 100.0, -(0.3 * d - 100.0)},
                                 {0.0, -(0.5 * d - 100.0)},
                                 {100.0, -0.5 * d},
                                 {third, -0.3 * d}};
    for (const auto& point : outline) {
        m_body.add_point(vector3<double>(-50.0, point[0], point[1]));
    }
    m_body.reverse_points();
    // The outline lies at x = -50 and is extruded by 100, which centres the body's thickness on
    // its position.
    m_body.set_extrusion(vector3<double>(100.0, 0.0, 0.0));
    m_body.set_position(vector3<double>(1000.0, 0.0, d / 2.0));
    m_body.set_orientation(vector3<double>(0.0, 1.0, 0.0), 30.0);
    m_neck.set_brush(graphics::brush(fitting_dark_grey));
    m_body.set_brush(graphics::brush(fitting_dark_grey));
    // recalc_primitives divides the width among the hangers, so the size must be set before it
    // runs.
    set_size(clothes_hanger_size);
    recalc_primitives();
}

clothes_hanger::clothes_hanger(const clothes_hanger& other)
    : interior_object(other), m_neck(other.m_neck), m_body(other.m_body), m_amount(other.m_amount)
{
    // The drawn copies in m_hangers are not taken over from the other set. They are held by
    // reference count and tied to their owner's orientation primitive and id, so the new set
    // builds its own from the copied prototypes.
    recalc_primitives();
}

object* clothes_hanger::do_clone() const
{
    return new clothes_hanger(*this);
}

std::string clothes_hanger::class_id() const
{
    return qrv_clothes_hanger;
}

void clothes_hanger::set_amount(int amount)
{
    // The lower bound also keeps the divisor in recalc_primitives at 1 or more.
    m_amount = std::clamp(amount, 0, hanger_max_amount);
    recalc_primitives();
}

void clothes_hanger::recalc_primitives()
{
    interior_object::recalc_primitives();
    m_hangers.clear();
    // N hangers leave N + 1 gaps. A width of 4000 with 5 hangers gives 4000 / 6 = 666, so they
    // hang at 666, 1332 and so on to 3330, and the last gap takes the rounding rest. An amount of
    // 0 leaves the list empty.
    const int spacing = get_size().x / (m_amount + 1);
    for (int i = 0; i < m_amount; ++i) {
        for (const primitives::basic_object* prototype : {static_cast<const primitives::basic_object*>(&m_neck),
                                                          static_cast<const primitives::basic_object*>(&m_body)}) {
            refcount_ptr<primitives::basic_object> copy(prototype->clone());
            const vector3<double> at = prototype->get_position();
            // Only x differs between the copies; height and depth come from the prototype, whose
            // own x of 1000 has no effect on what is drawn.
            copy->set_position(vector3<double>((i + 1) * spacing, at.y, at.z));
            // With the orientation primitive as parent the copies follow the rotation that
            // adapt_placing_position gives the set.
            copy->set_parent(get_orientation_primitive());
            copy->set_owner_id(get_id());
            m_hangers.push_back(copy);
        }
    }
}

void clothes_hanger::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    for (const refcount_ptr<primitives::basic_object>& hanger : m_hangers) {
        add_primitive(hanger.get(), CATEGORY_ALL_VIEWS, flags);
    }
}

bool clothes_hanger::adapt_color(refcount_ptr<object_color>& color)
{
    // Whatever colour is asked for is replaced by the default one and accepted, so a caller must
    // go on with the value handed back.
    color = get_default_color(qrv_clothes_hanger);
    return true;
}

// Left empty on purpose of the fixed look: the brushes from the constructor stay, whatever colour
// is set.
void clothes_hanger::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

void clothes_hanger::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_amount = read_int_value(element, hanger_amount_key, hanger_default_amount, 0, hanger_max_amount);
}

void clothes_hanger::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, hanger_amount_key, m_amount);
}

std::string clothes_hanger::get_display_name() const
{
    return fitting_line_text(*this, "ODN_CLOTHES_HANGER");
}

bool clothes_hanger::adapt_size(vector3<int>&)
{
    return true;
}

object* clothes_hanger::place(const vector3<int>& position, const vector3<int>& size)
{
    if (auto* parent = dynamic_cast<interior_object*>(get_parent())) {
        set_interior_info(parent->get_interior_info());
    }
    // Placing on a carrier overwrites the present amount with the carrier's default, also when the
    // set had another amount before.
    if (auto* carrier = dynamic_cast<hanger_carrier*>(get_parent())) {
        set_amount(carrier->get_default_hanger_amount());
    }
    return interior_object::place(position, size);
}

bool clothes_hanger::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    auto* carrier = dynamic_cast<hanger_carrier*>(reference);
    if (!carrier) {
        return false;
    }
    // One call does two things: it replaces the wished position with the carrier's hanging point
    // and tells whether the carrier takes a set at all.
    const bool hangs = carrier->get_hanger_offset(position);
    // A refusal turns the object back to 0, so no rotation from an earlier carrier stays behind.
    // Without an object only the position is worked out.
    if (placed) {
        placed->set_rotation(hangs ? carrier->get_hanger_rotation() : 0.0);
    }
    return hangs;
}

bool clothes_hanger::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* carrier = dynamic_cast<hanger_carrier*>(reference);
    if (!carrier) {
        return false;
    }
    return carrier->get_hanger_span(placed ? placed->get_position() : get_position(), size);
}

// ---- Pull-out clothes hanger ----

extendable_clothes_hanger::extendable_clothes_hanger(translation_repository* repository)
    : interior_object(repository)
{
    set_id("extendable_clothes_hanger");
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(false, false, false));
    set_size(extendable_hanger_size);
    const vector3<int> size = get_size();
    m_plate.set_size(vector3<double>(size.x, extendable_plate_height, size.z));
    // The plate fills the top 200 of the height; the bar starts at its underside.
    m_plate.set_position(vector3<double>(0.0, size.y - extendable_plate_height, 0.0));
    primitives::polygon profile;
    // The profile lies flat in x and z because the path in recalc_primitives sets out straight
    // down. Its centre is the path's first point, at z = 300 under the plate, so the two have to
    // be moved together.
    primitives::make_circle_polygon(profile, vector3<double>(0.0, size.y - extendable_plate_height, 300.0),
                                    vector3<double>(extendable_bar_radius, 0.0, 0.0),
                                    vector3<double>(0.0, 0.0, extendable_bar_radius), 6);
    for (const vector3<double>& p : profile.get_points()) {
        m_bar.add_polygon_vertex(p);
    }
    m_bar.set_position(vector3<double>(size.x / 2.0, 0.0, 0.0));
    m_plate.set_brush(graphics::brush(fitting_grey));
    m_bar.set_brush(graphics::brush(fitting_grey));
    recalc_primitives();
}

object* extendable_clothes_hanger::do_clone() const
{
    return new extendable_clothes_hanger(*this);
}

std::string extendable_clothes_hanger::class_id() const
{
    return qrv_extendable_clothes_hanger;
}

void extendable_clothes_hanger::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    const double h = size.y;
    const double d = size.z;
    const double plate_depth = d - 150.0;
    m_plate.set_depth(plate_depth);
    // This method runs again after changes, and add_path_vertex appends, so without the clearing
    // the old bar would remain in the path.
    m_bar.clear_path();
    // Seen from the side, the bar drops from the plate, runs forward along y = 0, rises at full
    // depth and bends back to the plate's front edge, with corners cut by 50. At a depth of 3800
    // the plate ends at 3650 and the bar reaches 150 beyond it.
    for (const vector3<double>& p :
         {vector3<double>(0.0, h - m_plate.get_height(), 300.0), vector3<double>(0.0, 50.0, 300.0),
          vector3<double>(0.0, 0.0, 350.0), vector3<double>(0.0, 0.0, d - 50.0), vector3<double>(0.0, 50.0, d),
          vector3<double>(0.0, h - 200.0, d), vector3<double>(0.0, h - 150.0, d - 50.0),
          vector3<double>(0.0, h - 150.0, plate_depth), vector3<double>(0.0, h - 150.0, plate_depth - 1.0)}) {
        m_bar.add_path_vertex(p);
    }
}

void extendable_clothes_hanger::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_plate, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_bar, CATEGORY_ALL_VIEWS, flags);
}

bool extendable_clothes_hanger::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_extendable_clothes_hanger);
    return true;
}

void extendable_clothes_hanger::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&)
{
}

void extendable_clothes_hanger::do_read_from_xml(const xml::tag& element, const version& application,
                                                 const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_amount = read_int_value(element, hanger_amount_key, hanger_default_amount, 0, hanger_max_amount);
}

void extendable_clothes_hanger::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, hanger_amount_key, m_amount);
}

std::string extendable_clothes_hanger::get_display_name() const
{
    return carcass_text(*this, "ODN_EXTENDABLE_CLOTHES_HANGER");
}

bool extendable_clothes_hanger::accept_object(object* o)
{
    return dynamic_cast<clothes_hanger*>(o) != nullptr || interior_object::accept_object(o);
}

void extendable_clothes_hanger::calc_env_dependencies()
{
    // The room in front must be clear for the whole pull-out reach and over the full width, hence
    // no side insets.
    check_blocked_at(get_pull_out_reach(), 0, 0);
}

bool extendable_clothes_hanger::adapt_size(vector3<int>& size)
{
    // With an interior policy the height is fixed at 400; width and depth pass through as asked.
    if (get_interior_info()) {
        size.y = extendable_line_height;
    }
    return true;
}

object* extendable_clothes_hanger::place(const vector3<int>& position, const vector3<int>& size)
{
    if (auto* parent = dynamic_cast<interior_object*>(get_parent())) {
        set_interior_info(parent->get_interior_info());
    }
    return interior_object::place(position, size);
}

int extendable_clothes_hanger::depth_in(int module_depth)
{
    measure_obj depths;
    for (int d : extendable_depths) {
        depths.add_value(d);
    }
    int out = 0;
    // The module's depth is both the wish and the upper limit, so the deepest size that fits wins:
    // 4000 gives 3800, 3500 gives 3300. Below 3300 nothing fits and the answer is 0, which callers
    // must check.
    return depths.snap_between(module_depth, out, 0, module_depth) ? out : 0;
}

bool extendable_clothes_hanger::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    const auto [x0, x1] = m->get_internal_x_range(position);
    const int mid = (x0 + x1) / 2;
    // Both the x range and the shelf are looked up with the position as asked, so this has to
    // happen before x and y are overwritten.
    const shelf* above = m->find_shelf_at_position(position);
    if (!above) {
        return false;
    }
    measure_obj places;
    // Two series of steps, the second starting afresh at 100 left of the middle, so that the
    // central place exists for any width. Between 200 and 4800 the middle is 2500: the first
    // series runs from 200 in steps of 500, the second from 2400.
    places.add_step(x0, mid - extendable_centre_offset, extendable_x_step);
    places.add_step(mid - extendable_centre_offset, x1, extendable_x_step);
    int x = position.x;
    places.snap(position.x, x);
    position.x = x;
    position.y = above->get_position().y - extendable_line_height;
    const int depth = depth_in(m->get_depth());
    // The part ends at the module's full depth and any rest stays behind it: a depth of 4000 takes
    // the 3800 size and starts at z = 200. If no size fits, z is 0.
    position.z = m->get_depth() - (depth > 0 ? depth : m->get_depth());
    return true;
}

bool extendable_clothes_hanger::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<carcass_module*>(reference);
    if (!m) {
        return false;
    }
    size = extendable_hanger_size;
    const int depth = depth_in(m->get_depth());
    if (depth > 0) {
        size.z = depth;
    }
    // The size is filled in even when the answer is no. A module between 3300 and 3499 deep has a
    // matching size but is still refused.
    return m->get_depth() >= extendable_min_module_depth;
}

std::string extendable_clothes_hanger::get_qtx_group_code() const
{
    return fitting_group_code(*this, "I006", false);
}

int extendable_clothes_hanger::uses_hanging_add_handler() const
{
    return 1;
}

bool extendable_clothes_hanger::get_hanger_offset(vector3<int>& position)
{
    // The set is turned by 270 degrees, so its width runs along the rail's depth and its own depth
    // towards smaller x. Half that depth is therefore added to centre it on the bar. Its top meets
    // y = 0, and z = 350 is where the bar's lower run begins.
    position = vector3<int>(get_size().x / 2 + clothes_hanger_size.z / 2, -clothes_hanger_size.y, 350);
    return true;
}

bool extendable_clothes_hanger::get_hanger_span(const vector3<int>&, vector3<int>& size)
{
    size = clothes_hanger_size;
    // The lower run goes from z = 350 to 50 before the full depth, which is 400 less than the
    // depth: 3800 leaves 3400 for the hangers.
    size.x = get_size().z - 400;
    return true;
}

double extendable_clothes_hanger::get_hanger_rotation() const
{
    return 270.0;
}

} // namespace zel
