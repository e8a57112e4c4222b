// The LED strip under a shelf, the light set at a module's plinth and the
// light profile its module sides carry.
#include "catalogue/fittings/fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/data/feedback.h"
#include "catalogue/drawers/double_vardrawer_set.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/carcass/carcass_support.h"
#include "catalogue/interiors/corner_module.h"
#include "catalogue/interiors/corner_parts.h"
#include "catalogue/fittings/fitting_light_support.h"
#include "catalogue/fittings/fitting_support.h"
#include "catalogue/fittings/light_host.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/model/find_in_object_space.h"
#include "catalogue/part_base/interior_util.h"
#include "catalogue/policies/interior_info.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/factories.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/messaging_object.h"
#include "modelbase/objects/view_filter.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

namespace zel {

namespace {

constexpr char side_light_temp_key[] = "light_temp";
constexpr char side_wire_side_key[] = "wire_side";
constexpr char side_motion_sensor_key[] = "motion_sensor";
constexpr char side_show_left_key[] = "show_left";
constexpr char side_show_right_key[] = "show_right";
constexpr char side_passive_coloring_flag[] = "FLAG_PASSIVE_COLORING";
constexpr char lit_side_lighting_channel[] = "MSG_CHANNEL_SIDE_LIGHTING_UPDATE";
constexpr char lit_side_light_group_code[] = "V002";
// The narrowest shelf that takes a strip. The test lets exactly 4500 through.
constexpr int side_strip_least_width = 4500;
constexpr int side_standard_plinth_height = 670;
// The strip starts this far in from the shelf's origin in width and depth, and adapt_placing_size
// takes the same amount off its size, so it ends level with the shelf's far edges.
constexpr int side_torva_inset = 5000;
const vector3<int> side_light_size(200, 200, 1000);
const graphics::color side_beam_colour(255, 255, 192, 64);

void side_paint_beam(primitives::basic_object& beam)
{
    beam.set_brush(graphics::brush(side_beam_colour));
    beam.set_pen(graphics::pen(side_beam_colour, 1, 1));
}

// The profile path of an extrusion, point by point.
void side_add_polygon(primitives::path_extrusion& e, std::initializer_list<vector3<double>> points)
{
    for (const vector3<double>& p : points) {
        e.add_polygon_vertex(p);
    }
}

// Makes an upright path from the origin. The old path is cleared first because this runs on each
// recalculation and the vertices would otherwise pile up.
void side_set_path(primitives::path_extrusion& e, double length)
{
    e.clear_path();
    e.add_path_vertex(vector3<double>(0, 0, 0));
    e.add_path_vertex(vector3<double>(0, length, 0));
    e.add_path_vertex(vector3<double>(0, length + 1, 0));
}

// The shelf or corner sub-shelf an LED strip hangs under; null for another part.
interior_object* side_strip_shelf(object* o)
{
    // A null object passes through the casts and comes back as null. The Torva corner shelf is not
    // covered, so callers ask side_is_torva_corner_shelf separately.
    if (auto* s = dynamic_cast<shelf*>(o)) {
        return s;
    }
    if (auto* s = dynamic_cast<corner_sub_shelf_short*>(o)) {
        return s;
    }
    return dynamic_cast<corner_sub_shelf_long*>(o);
}

// The Torva corner shelf is known by its class id until its line's class is built.
bool side_is_torva_corner_shelf(const object* o)
{
    return o && o->class_id() == qrv_torva_corner_shelf;
}

// An onlaying variable drawer standing in the module itself (not in a
// drawer sub-module) that is no double drawer set, or a turning door.
bool side_has_onlaying_front(walled_module* m)
{
    // A missing neighbour counts as having no front. This is what lets side_light_set pass in the
    // results of its casts unchecked.
    if (!m) {
        return false;
    }
    for (object* child : m->get_child_objects()) {
        if (auto* d = dynamic_cast<variable_size_drawer*>(child);
            d && d->is_onlaying() && !dynamic_cast<double_vardrawer_set*>(d)) {
            return true;
        }
    }
    // Unlike the drawers above, turning doors count wherever they sit inside the module.
    return !collect_turning_doors_deep(m).empty();
}

} // namespace

// ---- LED strip ----

shelf_led_strip::shelf_led_strip(translation_repository* repository) : interior_object(repository)
{
    set_id("shelf_led_strip");
    set_move_axes(vector3b(false, false, false));
    set_resize_axes(vector3b(true, false, false));
    set_size(vector3<int>(8000, 100, 100));
    m_beam.set_name("bottom_light");
    // The beam's outline lies across the x axis, along which recalc_primitives draws it out to the
    // strip's width.
    side_add_polygon(m_beam, {{0, 0, 0}, {0, -400, -40}, {0, -400, 40}, {0, 0, 40}});
    m_beam.reverse_polygon_vertices();
    side_paint_beam(m_beam);
    m_beam.set_capped(true);
    m_beam.set_backface_culling(true);
}

shelf_led_strip::~shelf_led_strip()
{
    // For a Torva strip this runs after the derived part is already destroyed, so the call sees a
    // plain shelf_led_strip.
    light_left_design(*this);
}

object* shelf_led_strip::do_clone() const
{
    return new shelf_led_strip(*this);
}

std::string shelf_led_strip::class_id() const
{
    return qrv_shelf_led_strip;
}

void shelf_led_strip::on_set_color(const refcount_ptr<object_color>& old_color,
                                   const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
}

void shelf_led_strip::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    // A strip read without a temperature gets 2, whereas the light set and the profile fall back
    // to 1.
    m_light_temp = read_int_value(element, side_light_temp_key, 2, 1, 2);
    m_wire_side = static_cast<std::int16_t>(read_int_value(element, side_wire_side_key, 0, 0, 2));
}

void shelf_led_strip::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, side_light_temp_key, m_light_temp);
    add_value(element, side_wire_side_key, m_wire_side);
}

void shelf_led_strip::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    m_body.set_size(vector3<double>(size));
    // Without the clearing, each change of size would add its vertices to the old path.
    m_beam.clear_path();
    m_beam.add_path_vertex(vector3<double>(0, 0, 0));
    m_beam.add_path_vertex(vector3<double>(size.x, 0, 0));
    m_beam.add_path_vertex(vector3<double>(size.x + 1, 0, 0));
}

void shelf_led_strip::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&m_beam, CATEGORY_ALL_VIEWS, flags);
}

std::string shelf_led_strip::get_strip_name() const
{
    return carcass_text(*this, "ODN_SHELF_LED_STRIP");
}

std::string shelf_led_strip::get_wiring_text() const
{
    std::string text = carcass_text(*this, "ODN_WIRING_DIRECTION") + ": ";
    static const char* const sides[] = {"GT_BACK", "GT_LEFT", "GT_RIGHT"};
    // The wire side is an index here: 0 is back, 1 left and 2 right. A value outside that range
    // leaves the text without a direction instead of reading past the table.
    if (m_wire_side >= 0 && m_wire_side <= 2) {
        text += carcass_text(*this, sides[m_wire_side]);
    }
    return text;
}

std::string shelf_led_strip::get_display_name() const
{
    return get_strip_name() + " (" + fitting_light_temp_text(*this, m_light_temp) + ")" + ", " +
           get_wiring_text();
}

std::string shelf_led_strip::get_extra_text() const
{
    return fitting_light_extra_text(*this);
}

void shelf_led_strip::calc_env_dependencies()
{
    fitting_check_light_space(*this);
}

// Takes the side as given. Callers that need a permitted one check it with accepts_wire_side, as
// fix_wire_side does.
void shelf_led_strip::set_wire_side(std::int16_t side)
{
    m_wire_side = side;
    fitting_flag_depth_shift(*this);
}

// Without a policy no side is accepted, so callers must tell that case apart from a real refusal.
bool shelf_led_strip::accepts_wire_side(int side) const
{
    const interior_info* policy = get_interior_info();
    return policy && policy->allows_shelf_led_strip(get_parent(), side);
}

// Brings the wire side back in line with the policy: a permitted side stays, otherwise the
// policy's own choice is taken. Without a policy nothing changes, because accepts_wire_side would
// then turn down any side and the strip would be lost.
void shelf_led_strip::fix_wire_side()
{
    const interior_info* policy = get_interior_info();
    if (!policy || accepts_wire_side(m_wire_side)) {
        return;
    }
    set_wire_side(static_cast<std::int16_t>(policy->get_led_strip_kind(this)));
    // When even the policy's choice is not allowed under this parent, the strip has no valid
    // wiring left and is marked for removal.
    if (!accepts_wire_side(m_wire_side)) {
        mark_for_delete(true);
    }
}

void shelf_led_strip::on_interior_info_changed()
{
    interior_object::on_interior_info_changed();
    const interior_info* policy = get_interior_info();
    // While a design is being read, the wire side from the file must stand, so the policy's
    // default is not applied then.
    if (!policy || is_reading_from_xml()) {
        return;
    }
    set_wire_side(static_cast<std::int16_t>(policy->get_led_strip_kind(dynamic_cast<shelf*>(get_parent()))));
}

// Finds the strip's place in the frame of the shelf that is to carry it. The size comes from the
// placed object where there is one, from this strip otherwise.
bool shelf_led_strip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const sized_object& me = placed ? *placed : *this;
    if (interior_object* s = side_strip_shelf(reference)) {
        // These conditions concern plain shelves; the corner sub-shelves have no such test here
        // and go straight on to the position.
        if (const auto* board = dynamic_cast<const shelf*>(s);
            board &&
            (!board->is_free_for_lights() || board->get_shelf_type() == 2 || board->has_side_below())) {
            return false;
        }
        // The negative height hangs the strip beneath the shelf's underside. In depth it keeps 910
        // from the front edge: a shelf 5000 deep and a strip 100 deep give 5000 - 100 - 910 =
        // 3990.
        position = vector3<int>(0, -me.get_height(), s->get_depth() - me.get_depth() - 910);
        return true;
    }
    if (side_is_torva_corner_shelf(reference)) {
        position = vector3<int>(side_torva_inset, -me.get_height(), side_torva_inset);
        return true;
    }
    return false;
}

// Stretches the strip over the full width of the shelf while its height and depth stay. The size
// is filled in before the policy and the least width are checked, so it can be set although the
// answer is false.
bool shelf_led_strip::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const sized_object& me = placed ? *placed : *this;
    if (interior_object* s = side_strip_shelf(reference)) {
        // The policy comes from the shelf, because the strip is handed it later, in place.
        const interior_info* policy = s->get_interior_info();
        if (!policy) {
            return false;
        }
        size = vector3<int>(s->get_width(), me.get_height(), me.get_depth());
        const int side = policy->get_led_strip_kind(s);
        return policy->allows_shelf_led_strip(s, side) && s->get_width() >= side_strip_least_width;
    }
    if (auto* torva = dynamic_cast<sized_object*>(reference);
        torva && side_is_torva_corner_shelf(reference)) {
        // A Torva shelf 9000 wide and 8000 deep gives a strip of 4000 by 3000. Neither the policy
        // nor the least width is asked in this case.
        size = vector3<int>(torva->get_width() - side_torva_inset, me.get_height(),
                            torva->get_depth() - side_torva_inset);
        return true;
    }
    return false;
}

// Under an ordinary shelf the strip places itself. Under a Torva corner shelf it puts a strip of
// another class in its stead, so the caller has to go on with the returned object and not with the
// one it called.
object* shelf_led_strip::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    object* parent = get_parent();
    if (interior_object* s = side_strip_shelf(parent)) {
        if (auto* board = dynamic_cast<shelf*>(s)) {
            board->set_shelf_type(1);
        }
        set_interior_info(s->get_interior_info());
        interior_object::place(at, extent);
        if (object_space* space = get_object_space()) {
            int temperature = 0;
            // A design that already has a light passes its temperature on to the new strip. A
            // found temperature of 0 is not taken over, and the strip then keeps its own.
            if (find_first_light_temp(space, temperature, this) && temperature != 0) {
                m_light_temp = temperature;
            }
            mark_light_accessories_for_evaluation(space);
        }
        // The shift is flagged on each way out that returns this strip; on the Torva way out the
        // strip is given up instead.
        fitting_flag_depth_shift(*this);
        return this;
    }
    if (side_is_torva_corner_shelf(parent)) {
        // The Torva strip comes from the registry; without its class nothing is placed.
        auto* torva_strip = dynamic_cast<shelf_led_strip*>(create_object(qrv_torva_corner_shelf_led_strip));
        if (!torva_strip) {
            fitting_flag_depth_shift(*this);
            return this;
        }
        torva_strip->set_position(at);
        // Width and depth come from the adapted size, the height from this strip.
        torva_strip->set_size(vector3<int>(extent.x, get_height(), extent.z));
        parent->add_object(torva_strip);
        // The replacement is added to the parent before this strip is marked, so the shelf does
        // not go without a strip in between.
        mark_for_delete(true);
        return torva_strip;
    }
    fitting_flag_depth_shift(*this);
    return this;
}

void shelf_led_strip::set_light_temp_of_all(int temperature)
{
    set_light_temp_of_all_lights(get_object_space(), temperature);
}

// ---- Torva corner LED strip ----

torva_corner_shelf_led_strip::torva_corner_shelf_led_strip(translation_repository* repository)
    : shelf_led_strip(repository)
{
    set_id("torva_corner_shelf_led_strip");
    m_corner_strip.set_name("corner_strip");
    side_add_polygon(m_corner_strip, {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}});
    m_corner_strip.set_capped(true);
    m_corner_strip.set_backface_culling(false);
    primitives::path_extrusion& light = beam();
    // The base constructor has already given the beam its outline, and new vertices would be added
    // to it.
    light.clear_polygon();
    // This outline lies across the z axis, where the base one lies across x, because the path set
    // in recalc_primitives starts out along the depth.
    side_add_polygon(light, {{0, 0, 0}, {-40, -400, 0}, {40, -400, 0}, {40, 0, 0}});
    light.reverse_polygon_vertices();
}

object* torva_corner_shelf_led_strip::do_clone() const
{
    return new torva_corner_shelf_led_strip(*this);
}

std::string torva_corner_shelf_led_strip::class_id() const
{
    return qrv_torva_corner_shelf_led_strip;
}

std::string torva_corner_shelf_led_strip::get_strip_name() const
{
    return carcass_text(*this, "ODN_CORNER_SHELF_LED_STRIP");
}

void torva_corner_shelf_led_strip::on_set_color(const refcount_ptr<object_color>& old_color,
                                                const refcount_ptr<object_color>& new_color)
{
    shelf_led_strip::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_corner_strip, new_color, false);
}

// The base call lays a straight beam path along x; it is replaced here by one that runs back along
// the side, round the corner and on to the full width. Strip and beam follow the same path.
void torva_corner_shelf_led_strip::recalc_primitives()
{
    shelf_led_strip::recalc_primitives();
    const int w = get_width();
    const int d = get_depth();
    constexpr double c = 100; // the Torva parts' corner radius
    // The distance from either edge to the middle of a quarter circle of radius 100: 100 - 100 *
    // sin 45° = 29.29.
    const double s = c - c * std::sin(std::numbers::pi / 4);
    // Whole numbers, cut toward zero: the arc's middle point is (29, 0, 30 - d).
    const auto whole = [](double v) { return static_cast<double>(static_cast<int>(v)); };
    for (primitives::path_extrusion* e : {&m_corner_strip, &beam()}) {
        e->clear_path();
        // For a depth of 4000 the path runs from the origin to z = -3900, over (29, 0, -3970)
        // round the corner to (100, 0, -4000), and from there along x.
        for (const vector3<double>& v :
             {vector3<double>(0, 0, 0), vector3<double>(0, 0, whole(-(d - c))), vector3<double>(whole(s), 0, whole(-(d - s))),
              vector3<double>(c, 0, -d), vector3<double>(w, 0, -d), vector3<double>(w + 1, 0, -d)}) {
            e->add_path_vertex(v);
        }
        // The path runs toward negative z, so it is moved forward by the depth and then lies
        // between z = d and z = 0 of the strip.
        e->set_position(vector3<int>(0, 0, d));
    }
    set_need_prim_update();
}

void torva_corner_shelf_led_strip::do_publish(unsigned flags)
{
    // Calls the base of shelf_led_strip on purpose: going through shelf_led_strip would draw the
    // straight body as well and add the beam twice.
    interior_object::do_publish(flags);
    add_primitive(&m_corner_strip, CATEGORY_ALL_VIEWS, flags);
    add_primitive(&beam(), CATEGORY_ALL_VIEWS, flags);
}

// ---- Side light set ----

side_light_set::side_light_set(translation_repository* repository) : interior_object(repository)
{
    set_id("side_light_set");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    set_size(side_light_size);
    m_disc.set_name("side_light_set_1");
    m_disc.set_height(10.0);
    m_disc.set_radius(200.0);
    // A quarter turn about x makes the flat disc face along z, toward the front of the plinth.
    m_disc.set_orientation(vector3<double>(1, 0, 0), 90.0);
    fitting_paint_grey(m_disc);
}

object* side_light_set::do_clone() const
{
    return new side_light_set(*this);
}

std::string side_light_set::class_id() const
{
    return qrv_side_light_set;
}

// Overrides whatever colour was asked for with the default one for interior lights and agrees to
// it.
bool side_light_set::adapt_color(refcount_ptr<object_color>& color)
{
    color = get_default_color(qrv_interior_light);
    return true;
}

void side_light_set::do_read_from_xml(const xml::tag& element, const version& application,
                                      const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_light_temp = read_int_value(element, side_light_temp_key, 1, 1, 2);
    m_motion_sensor = read_bool_value(element, side_motion_sensor_key, true);
}

void side_light_set::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, side_light_temp_key, m_light_temp);
    add_value(element, side_motion_sensor_key, m_motion_sensor);
}

void side_light_set::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    // Keeps the disc in the middle of the front face: a set 4000 wide and 700 high has it at
    // (2000, 350).
    m_disc.set_position(vector3<int>(size.x / 2, size.y / 2, size.z));
}

void side_light_set::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_disc, CATEGORY_ALL_VIEWS, flags);
}

std::string side_light_set::get_display_name() const
{
    return carcass_text(*this, m_motion_sensor ? "ODN_SIDE_LIGHT_SET_WITH_MOTION_SENSOR"
                                               : "ODN_SIDE_LIGHT_SET_WITHOUT_MOTION_SENSOR") +
           " (" + fitting_light_temp_text(*this, m_light_temp) + ")";
}

std::string side_light_set::get_extra_text() const
{
    return {};
}

std::string side_light_set::get_qtx_group_code() const
{
    return fitting_group_code(*this, lit_side_light_group_code, false);
}

// Picks the plinth that carries the light: the widest one, but the narrowest in a corner module.
// Of equally wide plinths the first found is kept, and the result is null without a module or
// without plinths.
plinth* side_light_set::find_plinth(walled_module* module)
{
    if (!module) {
        return nullptr;
    }
    const bool corner = dynamic_cast<corner_module*>(module) != nullptr;
    plinth* found = nullptr;
    for (plinth* p : collect_plinths(module)) {
        if (!found || (corner ? p->get_width() < found->get_width() : p->get_width() > found->get_width())) {
            found = p;
        }
    }
    return found;
}

bool side_light_set::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    // A provisional place at the module's front, which the caller is left with when no plinth is
    // found.
    position = vector3<int>(0, 0, m->get_depth());
    plinth* p = find_plinth(m);
    if (!p) {
        note_refusal(catalogue_text_with("ERR_SIDE_LIGHT_NEEDS_PLINTH", {get_display_name()}));
        return false;
    }
    // The origin of the plinth's front face, carried into the module's frame, so a plinth that is
    // set back or turned still gets the light on its face.
    position = transform_coords(vector3<int>(0, 0, p->get_depth()), p, m);
    // The neighbours are checked too, since a front on either of them also rules the light out. A
    // neighbour that is missing or no walled module does not stand in the way.
    const bool free = !side_has_onlaying_front(m) &&
                      !side_has_onlaying_front(dynamic_cast<walled_module*>(m->get_left_module())) &&
                      !side_has_onlaying_front(dynamic_cast<walled_module*>(m->get_right_module()));
    if (!free) {
        note_refusal(catalogue_text_with("ERR_SIDE_LIGHT_FRONT_IN_FRONT", {get_display_name()}));
    }
    return free;
}

// Takes the plinth's width and height with a depth of 10. It also turns the object to the plinth's
// rotation, so a call changes more than the size passed in.
bool side_light_set::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    auto* m = dynamic_cast<walled_module*>(reference);
    if (!m) {
        return false;
    }
    // This size stays with the caller when the module has no plinth.
    size = vector3<int>(4000, 700, 10);
    plinth* p = find_plinth(m);
    if (!p) {
        return false;
    }
    (placed ? static_cast<object*>(placed) : this)->set_rotation(p->get_rotation());
    size = p->get_size();
    size.z = 10;
    return true;
}

bool side_light_set::adapt_size(vector3<int>& size)
{
    size.y = side_standard_plinth_height;
    return true;
}

// Joins the set to its module and to the lights already in the design. Under a parent that is no
// walled module it returns at once and leaves position and size as they were.
object* side_light_set::place(const vector3<int>& position, const vector3<int>& size)
{
    vector3<int> at = position;
    vector3<int> extent = size;
    correct_for_negative_size(at, extent, this);
    auto* m = dynamic_cast<walled_module*>(get_parent());
    if (!m) {
        return this;
    }
    set_interior_info(m->get_interior_info());
    interior_object::place(at, extent);
    if (object_space* space = get_object_space()) {
        // The design's one temperature: a shelf light's wins over a set's.
        // Another set's, as the shelf light takes another light's (D-963).
        for (side_light_set* set : find_in_object_space<side_light_set>(space, false)) {
            // The set itself can turn up in the search and must be skipped, or it would take its
            // own temperature and stop looking.
            if (set != this) {
                m_light_temp = set->get_light_temp();
                break;
            }
        }
        // This loop runs second so that it overrides the one above: with another set at 1 and a
        // shelf light at 2, the new set ends up with 2. The first light found decides.
        for (shelf_light* light : find_in_object_space<shelf_light>(space, false)) {
            m_light_temp = light->get_light_temp();
            break;
        }
        // Sent after the temperature is settled, so receivers that look at the sender find the
        // final value.
        space->get_messenger()->send_message(
            refcount_ptr<object_message>(new object_message(this, "LIGHT_ADDED")), lit_side_lighting_channel);
    }
    return this;
}

// Runs the placing checks again against the module as it is now. The light follows a plinth that
// moved or changed size, and is removed when the plinth is gone or a front now stands before it.
void side_light_set::calc_env_dependencies()
{
    auto* m = dynamic_cast<walled_module*>(get_parent());
    if (!m) {
        return;
    }
    vector3<int> position = get_position();
    vector3<int> size = get_size();
    // The checks work on copies, so a refusal leaves the position and size untouched. The size
    // check runs after the position was accepted.
    if (adapt_placing_position(this, position, m) && adapt_placing_size(this, size, m)) {
        set_position(position);
        set_size(size);
        return;
    }
    // This has to stay the last statement: the set may no longer exist after its parent deletes
    // it.
    m->delete_child(this);
}

void side_light_set::set_light_temp_of_all(int temperature)
{
    set_light_temp_of_all_lights(get_object_space(), temperature);
}

void side_light_set::set_motion_sensor_of_all(bool on)
{
    object_space* space = get_object_space();
    // Outside an object space nothing is changed, not even this set's own sensor.
    if (!space) {
        return;
    }
    // Walks the whole design once, because light sets and light profiles share one sensor setting.
    // This set is reached through the map like the others.
    for (auto it = space->get_objectmap_begin(); it != space->get_objectmap_end(); ++it) {
        if (auto* set = dynamic_cast<side_light_set*>(it->second)) {
            set->set_motion_sensor(on);
        } else if (auto* profile = dynamic_cast<side_light_profile*>(it->second)) {
            profile->set_motion_sensor(on);
        }
    }
}

// ---- Side light profile ----

side_light_profile::side_light_profile(translation_repository* repository) : interior_object(repository)
{
    set_id("side_light_profile");
    set_move_axes(vector3b(false, true, false));
    set_resize_axes(vector3b(true, false, false));
    set_size(side_light_size);
    set_size(vector3<int>(215, 212, 1000));
    // The outline lies flat in x and z and is drawn out upward: 215 wide and 210 deep, with the
    // two front corners cut off by 23.
    side_add_polygon(m_body,
                     {{0, 0, 0}, {0, 0, 187}, {23, 0, 210}, {192, 0, 210}, {215, 0, 187}, {215, 0, 0}});
    m_body.set_capped(true);
    m_left_beam.set_name("left_light");
    side_add_polygon(m_left_beam, {{0, 0, 0}, {0, 0, -40}, {-486, 0, -121}, {-497, 0, 51}});
    m_right_beam.set_name("right_light");
    // The mirror image of the left beam. Mirroring reverses the direction in which the points run,
    // so they are listed the other way round to give both beams the same one.
    side_add_polygon(m_right_beam, {{486, 0, -121}, {0, 0, -40}, {0, 0, 0}, {497, 0, 51}});
    for (primitives::path_extrusion* beam : {&m_left_beam, &m_right_beam}) {
        side_paint_beam(*beam);
        beam->set_capped(true);
    }
    m_body.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
    set_color(get_default_color("DEFAULT_PROFILE"));
}

object* side_light_profile::do_clone() const
{
    return new side_light_profile(*this);
}

std::string side_light_profile::class_id() const
{
    return qrv_side_light_profile;
}

void side_light_profile::do_set_error_state(int state)
{
    interior_object::do_set_error_state(state);
    // An error shows as a red outline twice as thick. Both this branch and do_reset_error_state go
    // back to the black pen the constructor sets.
    m_body.set_pen(state >= 1 ? graphics::pen(graphics::color(255, 0, 0), 2, 1)
                              : graphics::pen(graphics::color(0, 0, 0), 1, 1));
}

void side_light_profile::do_reset_error_state()
{
    interior_object::do_reset_error_state();
    m_body.set_pen(graphics::pen(graphics::color(0, 0, 0), 1, 1));
}

// Gives the profiles of one walled interior a common colour: the one coloured first passes it on
// to the others.
void side_light_profile::on_set_color(const refcount_ptr<object_color>& old_color,
                                      const refcount_ptr<object_color>& new_color)
{
    interior_object::on_set_color(old_color, new_color);
    apply_color_to_primitive(&m_body, new_color, false);
    // A profile coloured by another one stops here. Without this, two profiles would go on
    // colouring each other.
    if (get_flag(side_passive_coloring_flag)) {
        return;
    }
    walled_interior* run = find_walled_interior(this);
    if (!run) {
        return;
    }
    for (side_light_profile* other : find_descendants<side_light_profile>(run)) {
        if (other == this) {
            continue;
        }
        other->set_flag(side_passive_coloring_flag);
        other->set_color(new_color);
        // Taken off again at once, so that a later colour given directly to that profile spreads
        // to the rest.
        other->remove_flag(side_passive_coloring_flag);
    }
}

void side_light_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                          const version& collection)
{
    interior_object::do_read_from_xml(element, application, collection);
    m_light_temp = read_int_value(element, side_light_temp_key, 1, 1, 2);
    m_motion_sensor = read_bool_value(element, side_motion_sensor_key, true);
    // Both sides default to off, so a profile read without these entries draws its body and no
    // beam.
    m_show_left = read_bool_value(element, side_show_left_key, false);
    m_show_right = read_bool_value(element, side_show_right_key, false);
}

void side_light_profile::do_write_to_xml(xml::tag& element) const
{
    interior_object::do_write_to_xml(element);
    add_value(element, side_light_temp_key, m_light_temp);
    add_value(element, side_motion_sensor_key, m_motion_sensor);
    add_value(element, side_show_left_key, m_show_left);
    add_value(element, side_show_right_key, m_show_right);
}

void side_light_profile::recalc_primitives()
{
    interior_object::recalc_primitives();
    const vector3<int> size = get_size();
    side_set_path(m_body, size.y);
    // The beams start 50 above the foot and are 100 shorter than the body, which leaves 50 free at
    // both ends: at a height of 20000 they run from 50 to 19950. Both start from the same point in
    // the middle of the width.
    m_left_beam.set_position(vector3<int>(size.x / 2, 50, 120));
    side_set_path(m_left_beam, size.y - 100);
    m_right_beam.set_position(m_left_beam.get_position());
    side_set_path(m_right_beam, size.y - 100);
}

void side_light_profile::do_publish(unsigned flags)
{
    interior_object::do_publish(flags);
    add_primitive(&m_body, CATEGORY_ALL_VIEWS, flags);
    // With this flag set, the body alone is drawn.
    if ((flags & 0x10000u) != 0) {
        return;
    }
    const bool edges_only = (flags & 0x40u) != 0;
    // Set on each drawing, on as well as off, because the beams are members and keep the state
    // from the last one.
    m_left_beam.set_edges_only(edges_only);
    m_right_beam.set_edges_only(edges_only);
    if (m_show_left) {
        add_primitive(&m_left_beam, CATEGORY_ALL_VIEWS, flags);
    }
    if (m_show_right) {
        add_primitive(&m_right_beam, CATEGORY_ALL_VIEWS, flags);
    }
}

std::string side_light_profile::get_display_name() const
{
    std::string text = carcass_text(*this, "ODN_LIGHT_PROFILE") + " (" +
                       fitting_light_temp_text(*this, m_light_temp) + ") " + " - ";
    if (m_show_left) {
        text += carcass_text(*this, "GT_LEFT");
    }
    // The slash appears when both sides are lit. With neither lit, the name ends after the dash.
    if (m_show_left && m_show_right) {
        text += "/";
    }
    if (m_show_right) {
        text += carcass_text(*this, "GT_RIGHT");
    }
    return text;
}

// The cross-section is fixed, whatever was asked. On a module side the height follows that side;
// under another parent the height passed in stays.
bool side_light_profile::adapt_size(vector3<int>& size)
{
    size.x = 215;
    size.z = 212;
    if (const auto* side = dynamic_cast<const module_side*>(get_parent())) {
        size.y = side->get_height();
    }
    return true;
}

std::string side_light_profile::get_qtx_group_code() const
{
    return fitting_group_code(*this, lit_side_light_group_code, false);
}

} // namespace zel
