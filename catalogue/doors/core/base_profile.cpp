// The side profile base: the section swept along the door edge, mirroring,
// the bumper and vertical seal children, placing and the design-file keys.
#include "catalogue/doors/core/base_profile.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/model/find_descendants.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/objects/frames.h"
#include "modelbase/objects/sloped_object.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <algorithm>

namespace doors_base_profile {

// Builds a door's side profile by sweeping a cross-section polygon up the door edge and, under a
// sloped top, along the slope. The polygon in m_extrusion is the lasting shape: set_side and flip
// mirror it in place, while recalc_primitives derives the path and the outline from it and the
// parent door. Size changes run through on_set_size, which fits the children before that rebuild.
// Bumper and brush seal are children remembered by id, so reading a design takes two passes:
// do_read_from_xml takes the ids, on_xml_read checks them against the children.
const graphics::color red(255, 0, 0);

// An unset id, an id that names no child and a child of another class all give null, which is how
// on_xml_read detects a stale id.
template <class T> T* child_by_id(const zel::object& o, const std::string& id)
{
    return id.empty() ? nullptr : dynamic_cast<T*>(o.get_child_object(id));
}

// The id of the first child that is a T, empty without one.
template <class T> std::string first_child_id(const zel::object& o)
{
    for (const zel::object* child : o.get_child_objects()) {
        if (dynamic_cast<const T*>(child)) {
            return child->get_id();
        }
    }
    return {};
}

} // namespace doors_base_profile

namespace zel::doors {

using doors_base_profile::child_by_id;

// The side is stored as given, without the mirroring that set_side does on a change.
base_profile::base_profile(translation_repository* repository, int side)
    : sized_object(repository), m_side(side)
{
    set_layer_index(get_layer(layer_fronts));
    set_resize_axes(vector3b(true, true, false));
}

// The ids are looked up among this object's own children rather than taken from the original. This
// relies on the base being copied first, since the lookup reads the new object's child list. The
// outline is not copied; recalc_primitives fills it.
base_profile::base_profile(const base_profile& other)
    : sized_object(other), m_extrusion(other.m_extrusion), m_has_bumper(other.m_has_bumper),
      m_side(other.m_side), m_bumper_id(doors_base_profile::first_child_id<bumper>(*this)),
      m_seal_id(doors_base_profile::first_child_id<brush_seal_ver>(*this)), m_flipped(other.m_flipped)
{
}

// ---- Colour and error display ----

void base_profile::paint_body()
{
    apply_color_to_primitive(&m_extrusion, get_color(), false);
    // Set after the colour, so that recolouring a profile in its error state leaves the red pen in
    // place.
    if (get_error_state() != 0) {
        m_extrusion.set_pen(graphics::pen(doors_base_profile::red, 2));
    }
    set_need_prim_update();
}

void base_profile::do_set_error_state(int)
{
    m_extrusion.set_pen(graphics::pen(doors_base_profile::red, 2));
    set_need_prim_update();
}

void base_profile::do_reset_error_state()
{
    // The normal pen is derived from the current brush, so no pen has to be remembered when the
    // error state begins.
    m_extrusion.set_pen(get_normal_pen(m_extrusion.get_brush()));
    set_need_prim_update();
}

// Leaves the colour as it is and just answers whether it belongs to the group; if the group is not
// found, every colour is refused.
bool base_profile::adapt_color(refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = find_color_group("PROFILE_COLORS");
    return group && group->contains_color(color);
}

void base_profile::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&)
{
    paint_body();
}

// Answers 0 without a colour, 1 when adapt_color takes the colour unchanged, and 2 when it refuses
// or replaces it.
int base_profile::allow_color(const refcount_ptr<object_color>& color) const
{
    if (!color) {
        return 0;
    }
    // adapt_color may replace the colour it is given: only the same colour counts.
    refcount_ptr<object_color> asked = color;
    return const_cast<base_profile*>(this)->adapt_color(asked) && asked.get() == color.get() ? 1 : 2;
}

// ---- Children ----

bool base_profile::do_add_object(object* child, bool&)
{
    if (dynamic_cast<doorprofile_sideobject*>(child)) {
        if (object* d = dynamic_cast<door*>(get_parent())) {
            // A side object changes get_side_offset, so the door is flagged to lay itself out
            // again. This needs the door as direct parent.
            d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
        }
    }
    return true;
}

bool base_profile::accept_object(object* o)
{
    return dynamic_cast<std_dust_brush*>(o) != nullptr;
}

bumper* base_profile::get_bumper() const
{
    return child_by_id<bumper>(*this, m_bumper_id);
}

// Stores the new bumper's id, then places it and gives it the profile's height. A null bumper ends
// after the replacement, with nothing left to place.
void base_profile::set_bumper(bumper* b)
{
    // D-32: the flag tells whether a bumper stands on the profile.
    m_has_bumper = replace_child_part(*this, m_bumper_id, b);
    if (!b) {
        return;
    }
    const vector3<int> p = get_bumper_position(b);
    if (m_side == 1) {
        b->set_rotation(180.0);
        // Turned by 180 degrees, the bumper extends backwards from its origin, so its depth is
        // added to keep it in the same span. With a profile 40 deep and a bumper 10 deep, p.z is
        // 15; the origin goes to 25 and the bumper still fills 15 to 25.
        b->set_position(vector3<int>(p.x, p.y, p.z + b->get_depth()));
    } else {
        b->set_rotation(0.0);
        b->set_position(p);
    }
    b->set_height(get_height());
}

brush_seal_ver* base_profile::get_brush_seal() const
{
    return child_by_id<brush_seal_ver>(*this, m_seal_id);
}

void base_profile::set_brush_seal(brush_seal_ver* seal, bool front)
{
    if (!replace_child_part(*this, m_seal_id, seal)) {
        return;
    }
    seal->set_height(get_height());
    // The seal lies outside the profile's depth on either face: with a seal 6 deep on a profile 40
    // deep, z is -6 in front and 40 at the back.
    seal->set_position(vector3<int>(get_overlap() / 2, 0, front ? -seal->get_depth() : get_profile_depth()));
}

std::vector<doorprofile_sideobject*> base_profile::collect_side_objects() const
{
    return find_descendants<doorprofile_sideobject>(const_cast<base_profile*>(this));
}

// ---- The line contract's base answers ----

bool base_profile::has_bumper() const
{
    return m_has_bumper;
}

// The new bumper is not yet a child; set_bumper attaches and places it.
bumper* base_profile::create_bumper(int side)
{
    return new bumper(get_repository(), side);
}

void base_profile::set_corner_bumper(bool) {}

vector3<int> base_profile::get_bumper_position(const bumper* b) const
{
    // Centred in the profile's depth, measured for an unturned bumper; set_bumper corrects for the
    // turned one.
    return b ? vector3<int>(0, 0, (get_profile_depth() - b->get_depth()) / 2) : vector3<int>();
}

// The first side object found decides. One marked for deletion counts as 0, so the door can be
// laid out as if it had already gone.
int base_profile::get_side_offset() const
{
    const std::vector<doorprofile_sideobject*> sides = collect_side_objects();
    return sides.empty() || sides.front()->is_marked_for_delete() ? 0 : sides.front()->get_side_width();
}

bool base_profile::has_div_profile_inset() const
{
    return false;
}

int base_profile::get_div_profile_inset() const
{
    return 0;
}

int base_profile::get_bottom_profile_inset() const
{
    return get_width();
}

int base_profile::get_dust_brush_offset() const
{
    return 20;
}

void base_profile::line_hook() {}

int base_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // A missing colour takes off 20, more than either known material: 1000 becomes 980, against
    // 985 for "MATERIAL_4+5MM" and 995 for "MATERIAL_6MM".
    return color ? reduce_by_material(value, color) : value - 20;
}

// ---- Side and flip ----

void base_profile::set_side(int side)
{
    // Sides 0 and 1 share one orientation and side 2 has the mirrored one, so the section is
    // mirrored just when side 2 is entered or left: 0 to 1 leaves it, 1 to 2 mirrors it, and
    // setting 2 again changes nothing.
    if ((side == 2) != (m_side == 2)) {
        m_extrusion.scale_polygon_vertices(vector3<double>(-1.0, 1.0, 1.0));
        // Mirroring one axis turns the polygon's winding round; reversing the vertex order
        // restores it.
        m_extrusion.reverse_polygon_vertices();
    }
    m_side = side;
}

// Exchanges the front and back of the section by mirroring z within the profile's depth: at depth
// 40 a vertex at z 10 moves to 30. Brush and pen are carried over, but the path is not;
// recalc_primitives lays it again. A second call restores the section.
void base_profile::flip()
{
    const double depth = get_profile_depth();
    primitives::path_extrusion flipped;
    for (unsigned i = 0; i < m_extrusion.polygon_size(); ++i) {
        const vector3<double> p = m_extrusion.get_polygon_vertex(i);
        flipped.add_polygon_vertex(vector3<double>(p.x, p.y, depth - p.z));
    }
    flipped.reverse_polygon_vertices();
    flipped.set_brush(m_extrusion.get_brush());
    flipped.set_pen(m_extrusion.get_pen());
    m_extrusion = flipped;
    // Flipped before the rebuild, for a line that builds its section there.
    m_flipped = !m_flipped;
    // The colour's texture goes to the new body too (D-724).
    paint_body();
    recalc_primitives();
}

// ---- Shape ----

void base_profile::recalc_primitives()
{
    // Path and slope come from the door, so without a door as direct parent the existing shape is
    // left alone.
    const auto* d = dynamic_cast<const door*>(get_parent());
    if (!d) {
        return;
    }
    const double h = get_height();
    const double door_height = d->get_height();
    const double door_width = d->get_width();
    m_extrusion.clear_path();
    m_outline.clear();
    // The outline repeats the section polygon as a flat face, so it has to be refilled whenever
    // the section may have changed.
    for (unsigned i = 0; i < m_extrusion.polygon_size(); ++i) {
        m_outline.add_point(m_extrusion.get_polygon_vertex(i));
    }
    m_outline.set_position(m_extrusion.get_position());
    m_outline.set_brush(m_extrusion.get_brush());
    m_outline.set_backface_culling(false);

    const bool left = m_side == 1;
    // Slope 0 is the door's left one and 1 its right one; a side of 0 is handled here like the
    // right.
    const slope& top = d->get_slope(left ? 0 : 1);
    if (!top.is_sloped()) {
        const double x = left ? 0.0 : door_width;
        m_extrusion.add_path_vertex(vector3<double>(x, 0.0, 0.0));
        m_extrusion.add_path_vertex(vector3<double>(x, h, 0.0));
        m_extrusion.add_path_vertex(vector3<double>(x, h + 1.0, 0.0));
    } else {
        const double sign = left ? 1.0 : -1.0;
        const base_profile* other = d->get_side_profile(left);
        // The horizontal room up to the opposite profile, which limits how far the top may follow
        // the slope.
        const double reach = door_width - (other ? other->get_width() : 0);
        const double dx = top.get_dx();
        const double dy = top.get_dy();
        m_extrusion.add_path_vertex(vector3<double>(0.0, 0.0, 0.0));
        m_extrusion.add_path_vertex(vector3<double>(0.0, h, 0.0));
        // The slope ends before the opposite profile: the path climbs to the door's full height at
        // dx, then descends symmetrically to h at twice dx. The sign makes it run inwards from
        // either side.
        if (reach > dx) {
            m_extrusion.add_path_vertex(vector3<double>(sign * dx, door_height, 0.0));
            m_extrusion.add_path_vertex(vector3<double>(sign * 2.0 * dx, h, 0.0));
        } else {
            // The slope is at least as long as the room, so the path stops at the opposite
            // profile, at the height the slope has there. With reach 950, dx 1200 and dy 600, rise
            // is 475.
            const double rise = reach * (dy / dx);
            m_extrusion.add_path_vertex(vector3<double>(sign * reach, h + rise, 0.0));
            m_extrusion.add_path_vertex(vector3<double>(sign * 2.0 * reach, h, 0.0));
        }
    }
    set_need_prim_update();
}

void base_profile::do_publish(unsigned flags)
{
    add_primitive(&m_extrusion, 34, flags);
    add_primitive(&m_extrusion, 10, flags);
    add_primitive(&m_outline, 18, flags);
}

bool base_profile::accept(visitor& v, bool go_up)
{
    return visit_as<base_profile>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// ---- Size and placing ----

bool base_profile::adapt_size(vector3<int>& size)
{
    // Width and depth are fixed by the profile's kind and overwrite what was asked; the requested
    // height is kept.
    size.x = get_profile_width();
    size.z = get_profile_depth();
    return true;
}

void base_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    sized_object::on_set_size(old_size, new_size);
    const auto* d = dynamic_cast<const door*>(get_parent());
    for (object* child : get_child_objects()) {
        if (auto* side_object = dynamic_cast<doorprofile_sideobject*>(child)) {
            int height = new_size.y;
            if (d) {
                const int from = transform_coords(vector3<int>(0, 0, 0), child, d).x;
                const int to =
                    transform_coords(vector3<int>(side_object->get_side_width(), 0, 0), child, d).x;
                // Under a slope the two edges of a side object meet different door heights. The
                // greater one is taken so that it reaches the top at both: 2000 and 2050 give
                // 2050. Without a door it gets the profile's height.
                height = std::max(d->get_height_at_xpos(from), d->get_height_at_xpos(to));
            }
            side_object->set_height(height);
        } else if (dynamic_cast<bumper*>(child) || dynamic_cast<brush_seal_ver*>(child) ||
                   dynamic_cast<cover*>(child)) {
            static_cast<sized_object*>(child)->set_height(new_size.y);
        }
    }
    recalc_primitives();
}

// Snaps the profile to the nearer end of the frame and turns it to that side. In a frame 1000
// wide, a part 50 wide dropped at x 499 goes to 0, and at 500 to 950. Without a sized reference
// the position is accepted unchanged.
bool base_profile::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const auto* frame = dynamic_cast<const sized_object*>(reference);
    if (!frame || !placed) {
        return true;
    }
    if (position.x < frame->get_width() / 2) {
        set_side(1);
        position.x = 0;
    } else {
        set_side(2);
        position.x = frame->get_width() - placed->get_width();
    }
    position.y = 0;
    position.z = 0;
    return true;
}

bool base_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (const auto* frame = dynamic_cast<const sloped_object*>(reference)) {
        // Uses the side chosen by adapt_placing_position, so the position must be adapted first
        // for the height to match the right end of a sloped frame.
        size.y = frame->get_side_height(m_side == 1 ? 0 : 1);
    }
    return true;
}

std::vector<collision_box> base_profile::get_collision_boxes() const
{
    vector3<double> position(get_position());
    const vector3<double> size(get_size());
    if (m_side == 2) {
        // On side 2 the mirrored section extends to the left of its position, so the box starts
        // one width earlier: position 1000 and width 50 give 950.
        position.x -= size.x;
    }
    return {collision_box(get_parent(), position, size)};
}

// ---- Design file ----

void base_profile::do_write_to_xml(xml::tag& element) const
{
    sized_object::do_write_to_xml(element);
    add_value(element, "side", m_side);
    add_value(element, "bumper", m_bumper_id);
    add_value(element, "has_bumper", m_has_bumper);
    add_value(element, "brush", m_seal_id);
    add_value(element, "flipped", m_flipped);
}

void base_profile::do_read_from_xml(const xml::tag& element, const version& application,
                                    const version& collection)
{
    sized_object::do_read_from_xml(element, application, collection);
    set_side(read_saved_int(element, "side", 0, 0, 2));
    m_bumper_id = read_text_value(element, "bumper", "");
    m_has_bumper = read_bool_value(element, "has_bumper", false);
    m_seal_id = read_text_value(element, "brush", "");
    // flip toggles, so it runs just when the saved state differs from the current one; an
    // unconditional call would turn an already flipped section back.
    if (read_bool_value(element, "flipped", false) != m_flipped) {
        flip();
    }
}

// Runs when the children can be looked up, and repairs what does not match them, logging each
// repair. The bumper id is settled before the flag is compared: a saved "true" with a stale id
// first loses the id, then the flag becomes false.
void base_profile::on_xml_read(const version& application, const version& collection)
{
    sized_object::on_xml_read(application, collection);
    auto tell = [this](const char* key, const std::string& what) {
        log_error(xml_read_source::current() + ": side profile " + get_id() + ", key " + key + ": " + what);
    };
    if (!m_bumper_id.empty() && !get_bumper()) {
        tell("bumper", "\"" + m_bumper_id + "\" names no bumper of the profile; the profile has none");
        m_bumper_id.clear();
    }
    if (m_has_bumper != (get_bumper() != nullptr)) {
        // D-32: the flag follows the bumper the profile carries.
        tell("has_bumper", std::string(m_has_bumper ? "true" : "false") + " while the profile carries " +
                               (get_bumper() ? "a bumper" : "none") + "; it follows the bumper");
        m_has_bumper = get_bumper() != nullptr;
    }
    if (!m_seal_id.empty() && !get_brush_seal()) {
        tell("brush", "\"" + m_seal_id + "\" names no brush seal of the profile; the profile has none");
        m_seal_id.clear();
    }
    // Applies the colour, and the red pen of an error state, to the section as it stands after
    // reading.
    paint_body();
}

} // namespace zel::doors
