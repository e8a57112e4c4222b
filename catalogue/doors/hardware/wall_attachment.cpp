// The wall attachments: their links to a wall and a system, what they save,
// their sizes and sections, and the room they give back to their system
// when they go. Walls are found in the attachment's own object space (D-156),
// so that a design read into a fresh space never reaches into another.
#include "catalogue/doors/hardware/wall_attachment.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_rail.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/space/wall_obstacle.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace doors_wall_attachment {

constexpr double to_radians(double degrees)
{
    return degrees * std::numbers::pi * (1.0 / 180.0);
}

// The angle a wall obstacle's face adds to the obstacle's rotation.
double face_angle(int wall_side)
{
    // The index is the wall side: 0 is the obstacle's face at z = 0, 1 the one at its full width,
    // 2 the one at x = 0 and 3 the one at its full depth. release_diagonal_wall_attachment
    // measures its distances by the same numbering, so a change here needs one there.
    static const double angles[4] = {180.0, 90.0, 270.0, 0.0};
    return wall_side >= 0 && wall_side < 4 ? angles[wall_side] : 0.0;
}

int depth_for_tracks(int tracks, const char* kind)
{
    static const int depths[3] = {840, 1300, 1780};
    // One track gives 840, two 1300 and three 1780. Another count is logged and answered with 0,
    // which callers have to take as no depth.
    if (tracks < 1 || tracks > 3) {
        get_debug().log(DEBUG_ERROR, std::string(kind) + " wall attachment: no depth for " +
                                         std::to_string(tracks) + " tracks");
        return 0;
    }
    return depths[tracks - 1];
}

// The draw colour of an attachment's colour; neutral grey without one.
graphics::color draw_color(const refcount_ptr<zel::object_color>& color)
{
    return color ? color->get_draw_color() : graphics::color(160, 160, 160);
}

// The path of a straight or aluminium profile: up the height, bent along the
// wall's slope at the top when the wall is sloped.
void build_path(const zel::doors::wall_attachment& a, primitives::path_extrusion& profile, bool cap_first)
{
    const int height = a.get_height();
    // The floor of 1 keeps the upright stretch from shrinking to nothing, and the default
    // direction r continues it straight up. Both stand unless the link leads to a wall; an
    // obstacle does not change them.
    double h = std::max(1, height);
    vector3<double> r(0.0, 1.0, 0.0);
    if (const auto* w = dynamic_cast<const zel::wall*>(a.get_wall())) {
        h = cap_first ? std::min(h, static_cast<double>(w->get_slope_startheight()))
                      : std::min(w->get_slope_startheight(), height);
        const int sd = w->get_slope_depth();
        // Without a slope depth the direction stays upright. The test also keeps a zero vector,
        // from a rise and a depth of 0, away from normalize.
        if (sd > 0) {
            const double rise = w->get_height() - w->get_slope_startheight();
            vector3<double> d(-rise, sd, 0.0);
            d.normalize();
            // t is the pitch of the wall's slope, and the last stretch leans by twice that angle,
            // so the plane that halves the corner at height h has the slope's own pitch. With a
            // rise and a depth of 1000 each, t is 45 degrees and r is (-1000, 0, 0): the path
            // turns level and the halving plane lies at 45 degrees.
            const double t = std::acos(dot(d, vector3<double>(0.0, 1.0, 0.0)));
            r = vector3<double>(-std::sin(2 * t) * sd, std::cos(2 * t) * sd, 0.0);
        }
    }
    // The same upper limit that wall_attachment::adapt_size sets for the height.
    h = std::min(h, 32000.0);
    profile.clear_path();
    profile.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
    profile.add_path_vertex(vector3<double>(0.0, h, 0.0));
    profile.add_path_vertex(vector3<double>(0.0, h, 0.0) + r);
    profile.set_backface_culling(false);
    profile.set_pen(graphics::pen(graphics::color(0, 0, 0)));
}

// The straight and aluminium kinds placed onto a system take the place and
// turn of the attachment already at that end.
bool place_at_end(zel::sized_object* placed, vector3<int>& position, zel::object* reference)
{
    const auto* s = dynamic_cast<const zel::doors::system*>(reference);
    if (!s) {
        return true;
    }
    // The middle itself counts as the right end: on a system 3000 wide, x = 1500 looks for the
    // attachment on the right. If that end has none, the position stays as it came in.
    const bool side = position.x >= s->get_width() / 2;
    if (const zel::doors::wall_attachment* there = s->get_wall_attachment(side)) {
        // The attachment's place and turn are in world terms, while a placing position is relative
        // to the system, so both are converted. A null placed object still gets the position.
        position = s->world_to_local(there->get_position());
        if (placed) {
            placed->set_rotation(there->get_rotation() - s->get_rotation());
        }
    }
    return true;
}

bool size_to_reference(vector3<int>& size, zel::object* reference)
{
    // The piece is made 10 taller than its reference, so 2400 gives 2410. A reference that is not
    // a sloped object leaves the size alone, and the answer is true either way.
    if (const auto* r = dynamic_cast<const zel::sloped_object*>(reference)) {
        size.y = r->get_height() + 10;
    }
    return true;
}

// The guiders of the system's doors after the system grew.
void update_guiders(zel::doors::system& s)
{
    const zel::doors::inner_system* inner = s.get_inner_system();
    // A system without an inner system or without a frame has no guiders to renew and is passed
    // over.
    if (zel::doors::frame* f = inner ? inner->get_frame() : nullptr) {
        zel::doors::guider_builder(s.get_repository()).update_guiders(f);
    }
}

// The system that the attachment still closes and whose room it may give
// back: linked, walled, alive.
zel::doors::system* system_to_release(const zel::doors::wall_attachment& a)
{
    // Wall and system are looked up through the object space, so an attachment outside a space, or
    // one whose ids lead nowhere, gives nothing back.
    zel::doors::system* s = a.get_system();
    // A space that clears itself marks what it deletes first.
    return a.get_wall() && s && !s->is_marked_for_delete() ? s : nullptr;
}

// The side of the system the attachment closes, with the dummy put in its place.
bool hand_over_to_dummy(zel::doors::wall_attachment& a, zel::doors::system& s)
{
    // The end has to be found before the system is widened, since it is judged by the distance to
    // the two ends as they are now. Callers therefore hand over first and widen afterwards.
    const bool side = zel::doors::is_at_right_end(vector3<double>(a.get_position()), s);
    s.set_wall_attachment(side, zel::doors::replace_by_dummy(a));
    return side;
}

// The system widened by d at the side, shifted along its axis at the left end.
void widen(zel::doors::system& s, bool side, int d)
{
    // Moving the origin back by d and adding d to the width keeps the right end where it was. A
    // system 2000 wide with d = 520 starts at local -520 and becomes 2520 wide, so it still ends
    // at the old 2000. At the right end the width alone is enough.
    if (!side) {
        s.set_position(s.local_to_world(vector3<int>(-d, 0, 0)));
    }
    s.set_width(s.get_width() + d);
}

} // namespace doors_wall_attachment

namespace zel::doors {

// ---- wall_attachment ----

wall_attachment::wall_attachment(translation_repository* repository) : sized_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    // Width and height may be resized; the depth is closed to it.
    set_resize_axes(vector3b(true, true, false));
}

wall_attachment::~wall_attachment()
{
    system* s = get_system();
    // A system about to be deleted is not touched.
    if (!s || s->is_marked_for_delete()) {
        return;
    }
    for (bool side : {false, true}) {
        // Clears a slot that still points here, so the system does not keep a pointer to a deleted
        // object. Where a derived destructor has already put a dummy into the slot, the comparison
        // fails and the dummy stays.
        if (s->get_wall_attachment(side) == this) {
            s->set_wall_attachment(side, nullptr);
        }
    }
}

bool wall_attachment::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group("WALL_ATTACHMENT_ALL");
    return group && group->contains_color(color);
}

void wall_attachment::do_publish(unsigned flags)
{
    // The plain box is drawn just for a homemade attachment. The derived kinds call this method in
    // that case and publish their own profile otherwise.
    if (m_homemade) {
        add_primitive(&m_box, 2, flags);
    }
}

void wall_attachment::do_read_from_xml(const xml::tag& element, const version& application,
                                       const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    // The links are stored as ids and looked up when needed, so the wall and the system may be
    // read after the attachment.
    m_wall_id = read_text_value(element, "wall_id", "");
    m_system_id = read_text_value(element, "system_id", "");
    m_wall_side = 3;
    if (const xml::tag* side = element.get_subtag("wall_side")) {
        // The wide range lets a wrong number through to the check below, which reports it in its
        // own words. A saved 7 is reported and 3 stays; a missing tag gives 3 without a report.
        const int value = read_int_value(element, "wall_side", 3, -1000000, 1000000);
        if (value < 0 || value > 3) {
            report_bad_value(element, "wall_side",
                             side->get_value() + " is no face of a wall obstacle (0 to 3); 3 is taken");
        } else {
            m_wall_side = value;
        }
    }
    m_homemade = read_bool_value(element, "homemade", false);
    recalc_primitives();
}

void wall_attachment::on_xml_read(const version& application, const version& collection)
{
    sized_object::on_xml_read(application, collection);
    const object_space* space = get_object_space();
    const object* named = space && !m_system_id.empty() ? space->find_object(m_system_id) : nullptr;
    // Just an id that leads to an object of another kind is dropped. An id that finds nothing is
    // kept, and get_system answers null for it.
    if (named && !dynamic_cast<const system*>(named)) {
        log_error(xml_read_source::current() + ": wall attachment " + get_id() + ", key system_id: \"" +
                  m_system_id + "\" names " + named->class_id() + " " + named->get_id() +
                  ", no door system; the link is dropped");
        m_system_id.clear();
    }
}

void wall_attachment::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    // The stored ids are written, not the objects found through them, so a link that leads nowhere
    // at the moment is saved as well.
    add_value(element, "wall_id", m_wall_id);
    add_value(element, "system_id", m_system_id);
    add_value(element, "wall_side", m_wall_side);
    add_value(element, "homemade", m_homemade);
}

void wall_attachment::recalc_primitives()
{
    // The box is kept up to date for homemade and other attachments alike, so switching to
    // homemade has it ready. The derived kinds call this before they build their own section.
    m_box.set_size(vector3<double>(get_size()));
    m_box.set_position(vector3<double>(0.0, 0.0, 0.0));
    m_box.set_brush(graphics::brush(graphics::color(192, 192, 192)));
    m_box.set_pen(graphics::pen(graphics::color(128, 128, 128)));
}

bool wall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<wall_attachment>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

int wall_attachment::on_room_changing(const room_change_event&)
{
    return 1;
}

bool wall_attachment::adapt_size(vector3<int>& size)
{
    // The height is capped before the base class sees the size, so 40000 reaches it as 32000.
    size.y = std::min(size.y, 32000);
    return sized_object::adapt_size(size);
}

void wall_attachment::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sized_object::on_set_size(old_size, new_size);
    // A virtual call: a derived kind rebuilds its whole section when its size changes.
    recalc_primitives();
}

// The other kinds stay where they are; the dummy overrides this to keep to its end of the system.
void wall_attachment::follow_system() {}

object* wall_attachment::get_wall() const
{
    object_space* space = get_object_space();
    if (m_wall_id.empty() || !space) {
        return nullptr;
    }
    // Walls are tried first, then objects in general, which is how an obstacle is found. The
    // result may be of another type altogether, so callers cast it before they use it as a wall or
    // an obstacle.
    if (wall* w = space->get_wall(m_wall_id)) {
        return w;
    }
    return space->find_object(m_wall_id);
}

system* wall_attachment::get_system() const
{
    object_space* space = get_object_space();
    // Looked up anew at each call, so no pointer to the system is held here. An id that belongs to
    // another kind of object gives null.
    return space && !m_system_id.empty() ? dynamic_cast<system*>(space->find_object(m_system_id)) : nullptr;
}

void wall_attachment::set_wall(const wall* w)
{
    // Wall and obstacle share one id, so setting either replaces the other, and null for either
    // clears the link.
    relink(m_wall_id, w ? w->get_id() : std::string());
}

void wall_attachment::set_wall_obstacle(const wall_obstacle* obstacle)
{
    relink(m_wall_id, obstacle ? obstacle->get_id() : std::string());
}

void wall_attachment::set_system(const system* s)
{
    // This sets the attachment's side of the link alone. The system's own slot is filled
    // separately through its set_wall_attachment.
    relink(m_system_id, s ? s->get_id() : std::string());
}

void wall_attachment::relink(std::string& link, const std::string& id)
{
    // Setting the id that is already there does not announce a change.
    if (link != id) {
        link = id;
        // The system's check reads the link: the next pass takes it up.
        env_changed();
    }
}

void wall_attachment::set_wall_side(int side)
{
    // A value outside 0 to 3 is ignored and the old side stays, so the number is a valid face for
    // the table and the switch that use it.
    if (side >= 0 && side <= 3) {
        m_wall_side = side;
    }
}

void wall_attachment::set_homemade(bool value)
{
    m_homemade = value;
    recalc_primitives();
}

double wall_attachment::get_wall_angle() const
{
    const object* w = get_wall();
    double angle = 0.0;
    if (dynamic_cast<const wall*>(w)) {
        angle = w->get_rotation();
    } else if (dynamic_cast<const wall_obstacle*>(w)) {
        angle = w->get_rotation() + doors_wall_attachment::face_angle(m_wall_side);
    }
    // The result is the wall's direction as seen from the attachment, in degrees. For an obstacle
    // turned by 30 with wall side 1, the sum is 120, and an attachment turned by 90 sees 30.
    // Without a wall the sum starts from 0.
    return mod_angle(angle - get_rotation());
}

// ---- dummy_wall_attachment ----

dummy_wall_attachment::dummy_wall_attachment(translation_repository* repository) : wall_attachment(repository)
{
    set_size(vector3<int>(0, 0, 0));
}

object* dummy_wall_attachment::do_clone() const
{
    return new dummy_wall_attachment(*this);
}

bool dummy_wall_attachment::accept(visitor& v, bool go_up)
{
    // The climb passes over wall_attachment, so a visitor for the common base does not receive a
    // dummy through it.
    return visit_as<dummy_wall_attachment>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

std::string dummy_wall_attachment::class_id() const
{
    return qrv_dummy_wall_attachment;
}

void dummy_wall_attachment::follow_system()
{
    const system* s = get_system();
    if (!s) {
        return;
    }
    // The dummy's rotation tells which end it closes: exactly the system's rotation means the left
    // end, another value the right. On a system 3000 wide and 1300 deep, the right end gives the
    // local point (3000, 0, 650). replace_by_dummy therefore has to copy the rotation.
    const int x = get_rotation() == s->get_rotation() ? 0 : s->get_width();
    set_position(s->local_to_world(vector3<int>(x, 0, s->get_depth() / 2)));
}

// ---- straight_wall_attachment ----

straight_wall_attachment::straight_wall_attachment(translation_repository* repository)
    : wall_attachment(repository)
{
    set_default_color(qrv_straight_wall_attachment);
    set_size(vector3<int>(520, 0, 1300));
    // Called here because virtual calls from the base constructor do not reach this class; the
    // section is first built at this point.
    recalc_primitives();
}

straight_wall_attachment::~straight_wall_attachment()
{
    // Runs before the base destructor, while the links can still be read. The system's slot then
    // holds a dummy, which the base destructor leaves in place.
    release_straight_wall_attachment(this);
}

object* straight_wall_attachment::do_clone() const
{
    return new straight_wall_attachment(*this);
}

void straight_wall_attachment::do_publish(unsigned flags)
{
    if (is_homemade()) {
        wall_attachment::do_publish(flags);
    } else {
        add_primitive(&m_profile, 2, flags);
    }
}

void straight_wall_attachment::recalc_primitives()
{
    wall_attachment::recalc_primitives();
    const double w = get_size().x;
    const double d = get_size().z;
    // At 520 by 1300 the plate spans x 270 to 520, with two arms at the depths 100 to 200 and 1100
    // to 1200. From (100, 200) on, the outline circles a block that ends at x = 269, one unit
    // short of the plate, so the two edges do not fall on one line. The fixed 270 equals w - 250
    // at this width.
    const double section[17][2] = {
        {0, 100},       {w - 250, 100}, {w - 250, 0},   {w, 0},         {w, d},       {w - 250, d},
        {w - 250, d - 100}, {0, d - 100}, {0, d - 200}, {270, d - 200}, {270, 200},  {100, 200},
        {269, 200},     {269, d - 200}, {100, d - 200}, {100, 200},     {0, 200},
    };
    // The method runs again after each change of size, so the old points have to go first or the
    // section would grow.
    m_profile.clear_polygon();
    for (const auto& p : section) {
        m_profile.add_polygon_vertex(vector3<double>(p[0], 0.0, p[1]));
    }
    doors_wall_attachment::build_path(*this, m_profile, false);
}

bool straight_wall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<straight_wall_attachment>(*this, v) || (go_up && wall_attachment::accept(v, go_up));
}

std::string straight_wall_attachment::class_id() const
{
    return qrv_straight_wall_attachment;
}

std::string straight_wall_attachment::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_STRAIGHT_WALL_ATTACHMENT");
}

bool straight_wall_attachment::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                      object* reference)
{
    return doors_wall_attachment::place_at_end(placed, position, reference);
}

bool straight_wall_attachment::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    return doors_wall_attachment::size_to_reference(size, reference);
}

int straight_wall_attachment::get_width(int)
{
    // The width is the same for each argument and matches the constructor's.
    return 520;
}

int straight_wall_attachment::get_depth(int tracks)
{
    return doors_wall_attachment::depth_for_tracks(tracks, "straight");
}

// ---- straight_aluminum_wall_attachment ----

straight_aluminum_wall_attachment::straight_aluminum_wall_attachment(translation_repository* repository)
    : wall_attachment(repository)
{
    set_default_color(qrv_straight_aluminum_wall_attachment);
    set_size(vector3<int>(480, 10, 1100));
    recalc_primitives();
}

straight_aluminum_wall_attachment::~straight_aluminum_wall_attachment()
{
    release_straight_wall_attachment(this);
}

bool straight_aluminum_wall_attachment::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<object_color> own = get_default_color(qrv_straight_aluminum_wall_attachment);
    // The same colour object is required, as for the brush seals; without a default colour nothing
    // is accepted.
    return own && color == own;
}

object* straight_aluminum_wall_attachment::do_clone() const
{
    return new straight_aluminum_wall_attachment(*this);
}

void straight_aluminum_wall_attachment::do_publish(unsigned flags)
{
    if (is_homemade()) {
        wall_attachment::do_publish(flags);
    } else {
        add_primitive(&m_profile, 2, flags);
    }
}

void straight_aluminum_wall_attachment::recalc_primitives()
{
    wall_attachment::recalc_primitives();
    const double w = get_size().x;
    const double d = get_size().z;
    // At 480 by 1100 the two lips at x = 500 stand 20 beyond the nominal width. Towards x = 0
    // there are four fins, 20 thick and 80 long, at the depths 230, 310, 770 and 850.
    const double section[28][2] = {
        {0, 230},      {80, 230},     {80, 180},     {w - 250, 180}, {w - 250, 0},  {w + 20, 0},
        {w + 20, 60},  {w, 60},       {w, d - 60},   {w + 20, d - 60}, {w + 20, d}, {w - 250, d},
        {w - 250, d - 180}, {80, d - 180}, {80, d - 230}, {0, d - 230}, {0, d - 250}, {80, d - 250},
        {80, d - 310}, {0, d - 310},  {0, d - 330},  {80, d - 330},  {80, 330},     {0, 330},
        {0, 310},      {80, 310},     {80, 250},     {0, 250},
    };
    m_profile.clear_polygon();
    for (const auto& p : section) {
        m_profile.add_polygon_vertex(vector3<double>(p[0], 0.0, p[1]));
    }
    // The reversal has to follow the last point, since it turns the whole list round.
    m_profile.reverse_polygon_vertices();
    doors_wall_attachment::build_path(*this, m_profile, true);
    m_profile.set_brush(graphics::brush(doors_wall_attachment::draw_color(get_color())));
}

bool straight_aluminum_wall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<straight_aluminum_wall_attachment>(*this, v) ||
           (go_up && wall_attachment::accept(v, go_up));
}

std::string straight_aluminum_wall_attachment::class_id() const
{
    return qrv_straight_aluminum_wall_attachment;
}

std::string straight_aluminum_wall_attachment::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_WALLATT_ALU");
}

bool straight_aluminum_wall_attachment::adapt_placing_position(sized_object* placed, vector3<int>& position,
                                                               object* reference)
{
    return doors_wall_attachment::place_at_end(placed, position, reference);
}

bool straight_aluminum_wall_attachment::adapt_placing_size(sized_object*, vector3<int>& size,
                                                           object* reference)
{
    return doors_wall_attachment::size_to_reference(size, reference);
}

int straight_aluminum_wall_attachment::get_default_width(int)
{
    return 480;
}

int straight_aluminum_wall_attachment::get_depth(int)
{
    return 1100;
}

int straight_aluminum_wall_attachment::get_width(int requested)
{
    // The 250 added here is the part that the section takes off w again for its inner edge. A
    // request of 230 gives the default 480, and a request of 50 is raised to 100 and gives 350.
    return std::max(requested, 100) + 250;
}

// ---- diagonal_wall_attachment ----

diagonal_wall_attachment::diagonal_wall_attachment(translation_repository* repository)
    : wall_attachment(repository)
{
    set_default_color(qrv_diagonal_wall_attachment);
    recalc_primitives();
}

diagonal_wall_attachment::~diagonal_wall_attachment()
{
    release_diagonal_wall_attachment(this);
}

void diagonal_wall_attachment::on_set_rotation(double old_rotation, double new_rotation)
{
    wall_attachment::on_set_rotation(old_rotation, new_rotation);
    // The width follows the new wall angle.
    set_size(get_size());
    // The section depends on the angle and not just on the size, so it has to be rebuilt even when
    // the width comes out the same.
    recalc_primitives();
}

void diagonal_wall_attachment::on_set_color(const refcount_ptr<object_color>&,
                                            const refcount_ptr<object_color>& new_color)
{
    // A null colour paints the profile grey here instead of keeping the old brush.
    m_profile.set_brush(graphics::brush(doors_wall_attachment::draw_color(new_color)));
}

object* diagonal_wall_attachment::do_clone() const
{
    return new diagonal_wall_attachment(*this);
}

void diagonal_wall_attachment::do_publish(unsigned flags)
{
    if (is_homemade()) {
        wall_attachment::do_publish(flags);
    } else {
        add_primitive(&m_profile, 2, flags);
    }
}

void diagonal_wall_attachment::recalc_primitives()
{
    wall_attachment::recalc_primitives();
    // Cleared before the angle is tested, so no old section remains when the filler turns parallel
    // to the wall.
    m_profile.clear();
    const double d = get_size().z;
    double t = doors_wall_attachment::to_radians(get_wall_angle());
    // At 0 and 180 degrees the filler has no section (the formulas divide by zero).
    if (t <= 0.0 || t >= std::numbers::pi) {
        return;
    }
    // An obtuse angle is worked out as its acute counterpart and then flipped in depth: 120
    // degrees uses the lengths for 60, with z replaced by d - z.
    const bool mirrored = t > std::numbers::pi / 2;
    if (mirrored) {
        t = std::numbers::pi - t;
    }
    const double s = 160 / std::tan(t);
    const double p = (d - 320) / std::tan(t);
    const double q = 140 / std::sin(t);
    const double g = 200 / std::tan(t);
    const double l = 100 / std::sin(t);
    double o = 200 / std::sin(t);
    const double u = (d - 720) / std::tan(t);
    double v = 200 / std::sin(t);
    // Written out, w is depth / tan + 140 / sin + 200, the longer face in get_extents, so the two
    // formulas must change together. For a depth of 1300 at 45 degrees, e is about 1498 and w
    // about 1698.
    const double e = 2 * s + p + q;
    const double w = e + 200;
    // At steep angles the inner lengths would run past x = w - 200, so the last one is shortened
    // by the excess. At 90 degrees the sum is 0 + 0 + 100 + 200 = 300 against 140, and o drops
    // from 200 to 40.
    if (w - 200 < s + g + l + o) {
        o -= s + g + l + o - (w - 200);
    }
    // The same correction for the edge at depth 360, where u also counts.
    if (w - 200 < s + g + l + u + v) {
        v -= s + g + l + u + v - (w - 200);
    }
    // The points at 361 and d - 361 lie one unit off those at 360 and d - 360, which keeps the
    // inner run of the outline from falling on the outer one.
    const double points[17][2] = {
        {s + p, 160},     {e, 160},     {e, 0},           {w, 0},         {w, d},
        {e, d},           {e, d - 160}, {s, d - 160},     {s + g, d - 360}, {w - 200, d - 360},
        {w - 200, 360},   {s + g + l + u + v, 360},       {s + g + l + o, d - 361},
        {s + g + l, d - 361}, {s + g + l + u, 361},       {s + g + l + u + v - 1, 361},
        {s + g + u, 360},
    };
    for (const auto& pt : points) {
        m_profile.add_point(vector3<double>(pt[0], 0.0, mirrored ? d - pt[1] : pt[1]));
    }
    // Flipping the depth turned the outline's direction round; this restores it, so both cases
    // give the extrusion the same direction.
    if (mirrored) {
        m_profile.reverse_points();
    }
    // A height of 0 still gives an extrusion of 1, so the body does not collapse.
    m_profile.set_extrusion(vector3<double>(0.0, std::max(1, get_height()), 0.0));
    m_profile.set_backface_culling(false);
    m_profile.set_pen(graphics::pen(graphics::color(0, 0, 0), 1));
    on_set_color({}, get_color());
}

bool diagonal_wall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<diagonal_wall_attachment>(*this, v) || (go_up && wall_attachment::accept(v, go_up));
}

std::string diagonal_wall_attachment::class_id() const
{
    return qrv_diagonal_wall_attachment;
}

std::string diagonal_wall_attachment::get_display_name() const
{
    // The name shows the acute angle in whole degrees, with halves rounded up: 134.6 becomes 45.4
    // and reads 45.
    double a = get_wall_angle();
    if (a > 90) {
        a = 180 - a;
    }
    return translate_key(&catalogue_translations, "ODN_DIAGONAL_WALL_ATTACHMENT") + " " +
           std::to_string(static_cast<int>(std::floor(a + 0.5))) + "\u00b0";
}

bool diagonal_wall_attachment::adapt_size(vector3<int>& size)
{
    if (!wall_attachment::adapt_size(size)) {
        return false;
    }
    // For the built kind the requested width is overruled by the longer of the two faces, which
    // depends on depth and wall angle, and is 0 without a wall. A homemade one keeps the width it
    // was asked for.
    if (!is_homemade()) {
        const std::pair<int, int> faces = get_extents(size.z, get_wall_angle());
        size.x = get_wall() ? std::max(faces.first, faces.second) : 0;
    }
    return true;
}

int diagonal_wall_attachment::get_depth(int tracks)
{
    return doors_wall_attachment::depth_for_tracks(tracks, "diagonal");
}

std::pair<int, int> diagonal_wall_attachment::get_extents(int depth, double angle)
{
    // Near 0 and 180 degrees the tangent approaches 0 and the faces would grow without bound, so
    // these angles count as having no extent.
    if (angle < 5 || angle > 175) {
        return {0, 0};
    }
    const bool mirrored = angle > 90;
    if (mirrored) {
        angle = 180 - angle;
    }
    const double t = doors_wall_attachment::to_radians(angle);
    const double e = 140 / std::sin(t) + 200;
    const double f = depth / std::tan(t) + e;
    // Fractions are cut off, not rounded. A depth of 1300 gives (397, 1697) at 45 degrees and,
    // with the faces swapped, (1697, 397) at 135.
    const int first = static_cast<int>(e);
    const int second = static_cast<int>(f);
    return mirrored ? std::pair<int, int>(second, first) : std::pair<int, int>(first, second);
}

vector3<double> diagonal_wall_attachment::get_pivot(const diagonal_wall_attachment& attachment)
{
    const int depth = attachment.get_size().z;
    const std::pair<int, int> faces = get_extents(depth, attachment.get_wall_angle());
    // Half the difference of the two faces, in the middle of the depth: with faces of 397 and 1697
    // and a depth of 1300, the point is (650, 0, 650). The halves are whole numbers, so an odd
    // unit is lost.
    return vector3<double>(std::abs(faces.first - faces.second) / 2, 0.0, depth / 2);
}

// ---- side_box_wall_attachment ----

side_box_wall_attachment::side_box_wall_attachment(translation_repository* repository)
    : wall_attachment(repository)
{
    set_default_color(qrv_side_box_wall_attachment);
    recalc_primitives();
}

void side_box_wall_attachment::on_set_color(const refcount_ptr<object_color>&,
                                            const refcount_ptr<object_color>& new_color)
{
    const graphics::brush b(doors_wall_attachment::draw_color(new_color));
    // Shell and core share one brush, so the box shows a single colour.
    m_shell.set_brush(b);
    m_core.set_brush(b);
}

object* side_box_wall_attachment::do_clone() const
{
    return new side_box_wall_attachment(*this);
}

void side_box_wall_attachment::do_publish(unsigned flags)
{
    if (is_homemade()) {
        wall_attachment::do_publish(flags);
        return;
    }
    add_primitive(&m_shell, 2, flags);
    add_primitive(&m_core, 2, flags);
}

void side_box_wall_attachment::recalc_primitives()
{
    wall_attachment::recalc_primitives();
    const double w = get_size().x;
    const double d = get_size().z;
    const double h = get_height();
    const double k = get_wall_thickness();
    // The core fills the gap between the shell's two legs, so the width has to exceed 2 * k. At
    // 800 wide with k = 200 it is 400 wide and starts at x = 200.
    m_core.set_size(vector3<double>(w - 2 * k, h, 2 * k));
    m_core.set_position(vector3<double>(k, 0.0, 0.0));
    m_core.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    m_shell.clear();
    // The shell is a U in plan: two legs of thickness k that start at depth 100, joined by a back
    // of the same thickness along z = d.
    const double outline[8][2] = {{0, 100},     {k, 100}, {k, d - k}, {w - k, d - k},
                                  {w - k, 100}, {w, 100}, {w, d},     {0, d}};
    for (const auto& p : outline) {
        m_shell.add_point(vector3<double>(p[0], 0.0, p[1]));
    }
    m_shell.set_extrusion(vector3<double>(0.0, h, 0.0));
    m_shell.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    on_set_color({}, get_color());
}

bool side_box_wall_attachment::accept(visitor& v, bool go_up)
{
    return visit_as<side_box_wall_attachment>(*this, v) || (go_up && wall_attachment::accept(v, go_up));
}

std::string side_box_wall_attachment::class_id() const
{
    return qrv_side_box_wall_attachment;
}

std::string side_box_wall_attachment::get_display_name() const
{
    return translate_key(&catalogue_translations, "ODN_SIDE_BOX_WALL_ATTACHMENT");
}

int side_box_wall_attachment::get_wall_thickness()
{
    return 200;
}

int side_box_wall_attachment::get_width(int)
{
    return 800;
}

int side_box_wall_attachment::get_depth(int tracks)
{
    // The depth follows the ceiling rail for that number of tracks plus 190, so it changes
    // whenever the rail's depth does.
    return get_ceiling_rail_depth(tracks) + 160 + 30;
}

// ---- giving the room back ----

bool is_at_right_end(const vector3<double>& point, const system& s)
{
    // Both ends are compared in world terms, so a turned system is judged correctly. A point
    // equally far from both counts as right.
    const vector3<double> left = s.local_to_world(vector3<double>(0.0, 0.0, 0.0));
    const vector3<double> right = s.local_to_world(vector3<double>(s.get_width(), 0.0, 0.0));
    return (point - left).length() >= (point - right).length();
}

dummy_wall_attachment* replace_by_dummy(const wall_attachment& attachment)
{
    object_space* space = attachment.get_object_space();
    // Without a space there is nowhere to put a dummy; the caller then gets null.
    if (!space) {
        return nullptr;
    }
    auto* dummy = new dummy_wall_attachment(attachment.get_repository());
    dummy->set_system(attachment.get_system());
    const object* w = attachment.get_wall();
    if (const auto* as_wall = dynamic_cast<const wall*>(w)) {
        dummy->set_wall(as_wall);
    } else {
        // If the link leads to neither a wall nor an obstacle, the cast gives null and the dummy
        // has no wall.
        dummy->set_wall_obstacle(dynamic_cast<const wall_obstacle*>(w));
    }
    dummy->set_wall_side(attachment.get_wall_side());
    dummy->set_rotation(attachment.get_rotation());
    dummy->set_position(attachment.get_position());
    // Links, face, turn and place are set before the dummy enters the space, so it arrives
    // complete. Putting it into the system's slot is left to the caller.
    space->add_object(dummy);
    return dummy;
}

void release_straight_wall_attachment(wall_attachment* attachment)
{
    system* s = attachment ? doors_wall_attachment::system_to_release(*attachment) : nullptr;
    if (!s) {
        return;
    }
    const bool side = doors_wall_attachment::hand_over_to_dummy(*attachment, *s);
    const int d = attachment->get_width();
    doors_wall_attachment::widen(*s, side, d);
    // A copy, because set_slope below replaces the system's value while the old figures are still
    // needed.
    const slope old = s->get_slope(side ? 1 : 0);
    if (old.is_sloped()) {
        const int dx = old.get_dx();
        const int dy = old.get_dy();
        // The slope is lengthened by the added width at the same pitch. With dx = 1000, dy = 500
        // and d = 520 it becomes 1520 by 760. The product is formed before the whole-number
        // division, which keeps the loss below one unit.
        s->set_slope(side ? 1 : 0, slope(dx + d, dy + d * dy / dx));
    }
    doors_wall_attachment::update_guiders(*s);
}

void release_diagonal_wall_attachment(diagonal_wall_attachment* attachment)
{
    system* s = attachment ? doors_wall_attachment::system_to_release(*attachment) : nullptr;
    if (!s) {
        return;
    }
    const object* w = attachment->get_wall();
    const bool side = doors_wall_attachment::hand_over_to_dummy(*attachment, *s);
    // The two corners at this end are taken while the system still has its old width; after
    // widening they would lie elsewhere.
    const double x = side ? s->get_width() : 0.0;
    const vector3<double> front = w->world_to_local(s->local_to_world(vector3<double>(x, 0.0, 0.0)));
    const vector3<double> back =
        w->world_to_local(s->local_to_world(vector3<double>(x, 0.0, s->get_depth())));
    // For a wall, the local z of a corner is its distance from the face. For an obstacle it is
    // measured outwards from the chosen face: on face 1, a corner at x = 900 beside an obstacle
    // 600 wide is 300 away.
    double fd = front.z;
    double bd = back.z;
    if (const auto* obstacle = dynamic_cast<const wall_obstacle*>(w)) {
        const double ow = obstacle->get_width();
        const double od = obstacle->get_depth();
        switch (attachment->get_wall_side()) {
        case 0:
            fd = -front.z;
            bd = -back.z;
            break;
        case 1:
            fd = front.x - ow;
            bd = back.x - ow;
            break;
        case 2:
            fd = -front.x;
            bd = -back.x;
            break;
        default:
            fd = front.z - od;
            bd = back.z - od;
            break;
        }
    }
    const double sine = std::sin(doors_wall_attachment::to_radians(attachment->get_wall_angle()));
    // A system parallel to the wall does not meet it at any length, and the division below would
    // fail, so the width stays as it is.
    if (sine == 0.0) {
        doors_wall_attachment::update_guiders(*s);
        return;
    }
    // Dividing by the sine turns the distance from the wall into the length along the system's
    // axis. At 45 degrees, 200 in front and 900 at the back become about 283 and 1273.
    const double da = fd / sine;
    const double db = bd / sine;
    // The system grows by the longer of the two lengths, and the side slope takes the difference
    // back at the shorter corner. In the example above the back reaches further, so the slope is
    // side_slope(0, about 990) and the system gains 1272.
    s->set_side_slope(side ? 1 : 0, da > db ? side_slope(1, da - db) : side_slope(0, db - da));
    doors_wall_attachment::widen(*s, side, static_cast<int>(std::max(da, db)));
    doors_wall_attachment::update_guiders(*s);
}

} // namespace zel::doors
