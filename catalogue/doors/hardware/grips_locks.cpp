// The grips and locks a user adds to a sliding door: placing against a side
// profile, their shapes, their side in a design file.
#include "catalogue/doors/hardware/grips_locks.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/system.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/xml/tag.h"

#include <cmath>

namespace doors_grips_locks {

// The one colour of the lever grip's knob and the locks' cylinder. Both classes refuse every
// colour offered, so their brush is set from here and never from an object colour.
const graphics::color grey(192, 192, 192);

// The outline of a knob or lock cylinder: 16 points (the first and the last
// coincide) round the ellipse in the box W x H, from i = 15 down to 0;
// nothing for a height of 0.
void add_round_outline(primitives::extruded_polygon& outline, int w, int h)
{
    // Cleared before the height test, so a part resized to height 0 ends with an empty outline
    // instead of keeping its former one.
    outline.clear();
    if (h <= 0) {
        return;
    }
    // Steps of 24 degrees, from 360 down to 0. For a 500 x 500 box the first point is (500, 250),
    // the next about (478, 148), and the last closes the ring at (500, 250) again. The ellipse
    // lies with its box corner at the origin, not its centre, as the placing code expects.
    for (int i = 15; i >= 0; --i) {
        const double a = zel::doors::degrees_to_radians(i * 360.0 / 15.0);
        outline.add_point(vector3<double>(std::cos(a) * w * 0.5 + w / 2, std::sin(a) * h * 0.5 + h / 2, 0.0));
    }
}

// Puts a part of the width against the side profile of the half of the
// door that position.x lies in (the left one up to half the width); the
// side of that half, 0 left, 1 right.
int snap_to_nearer_profile(const zel::doors::door& d, int width, vector3<int>& position)
{
    // A point exactly on the middle counts as the left half.
    const bool right_half = position.x > d.get_width() / 2;
    // The whole part stays clear of the profile. On a door 10000 wide with side profiles of 300, a
    // part 500 wide goes to x 9200 on the right and to x 300 on the left.
    position.x = right_half ? d.get_width() - zel::doors::side_profile_width(d, true) - width
                            : zel::doors::side_profile_width(d, false);
    return right_half ? 1 : 0;
}

bool in_room_divider(const zel::object* reference)
{
    // A reference outside any door system counts as not being in a room divider.
    const zel::doors::system* s = zel::doors::find_parent_system(reference);
    return s && s->get_options().has_room_divider();
}

} // namespace doors_grips_locks

namespace zel::doors {


// ---- Grip base ----

grip::grip(translation_repository* repository) : sized_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
}

void grip::set_side(int side)
{
    // The shape depends on the side, so a change rebuilds it through the derived class's
    // recalc_primitives. The test matters because placing calls this for every position it tries.
    if (side != m_side) {
        m_side = side;
        recalc_primitives();
    }
}

door* grip::placing_door(object* reference)
{
    // The reference may be the door itself or something inside it; the door itself is tried first.
    if (auto* d = dynamic_cast<door*>(reference)) {
        return d;
    }
    return find_parent_door(reference);
}

void grip::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    // Set directly, without the rebuild that set_side does, and ahead of the base class's keys, so
    // that a rebuild during the base's reading would already use the saved side.
    m_side = read_saved_int(element, "side", 0, 0, 1);
    sized_object::do_read_from_xml(element, application, collection);
}

void grip::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "side", m_side);
    sized_object::do_write_to_xml(element);
}

bool grip::accept(visitor& v, bool go_up)
{
    // The visitor is offered the most derived type first. The base class gets its turn only if
    // that returns false and go_up is set; the other accept overrides here follow the same chain.
    return visit_as<grip>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// ---- Fixed grip ----

fixed_grip::fixed_grip(translation_repository* repository) : grip(repository)
{
    set_size(vector3<int>(1200, 1200, 100));
    set_default_color(qrv_fixed_grip);
    recalc_primitives();
}

bool fixed_grip::adapt_color(refcount_ptr<object_color>& color)
{
    // Without the group every colour is refused.
    const refcount_ptr<color_group> group = find_color_group("PROFILE_COLORS");
    return group && group->contains_color(color);
}

void fixed_grip::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>& new_color)
{
    if (new_color) {
        m_section.set_brush(graphics::brush(new_color->get_draw_color()));
    }
}

object* fixed_grip::do_clone() const
{
    return new fixed_grip(*this);
}

void fixed_grip::do_publish(unsigned flags)
{
    add_primitive(&m_section, 2, flags);
}

void fixed_grip::recalc_primitives()
{
    const vector3<int> s = get_size();
    const double w = s.x;
    const double d = s.z;
    m_section.clear();
    // Two mirrored L sections in the x-z plane, 10 thick whatever the size: a plate along z 0 to
    // 10 over the full width, and a leg over the full depth. At 1200 x 100 the leg of side 0 lies
    // at x 1190 to 1200, that of side 1 at x 0 to 10. As the grip stands against the side profile,
    // the leg is on the edge toward the door's middle.
    const double points[2][6][2] = {
        {{0, 0}, {w, 0}, {w, d}, {w - 10, d}, {w - 10, 10}, {0, 10}},
        {{0, 0}, {w, 0}, {w, 10}, {10, 10}, {10, d}, {0, d}},
    };
    for (const auto& p : points[get_side() == 1 ? 1 : 0]) {
        m_section.add_point(vector3<double>(p[0], 0.0, p[1]));
    }
    m_section.set_extrusion(vector3<double>(0.0, s.y, 0.0));
    m_section.set_backface_culling(false);
    // A colour read from a design reaches the brush here (F3: none keeps the brush).
    on_set_color({}, get_color());
    set_need_prim_update();
}

bool fixed_grip::accept(visitor& v, bool go_up)
{
    return visit_as<fixed_grip>(*this, v) || (go_up && grip::accept(v, go_up));
}

std::string fixed_grip::class_id() const
{
    return qrv_fixed_grip;
}

std::string fixed_grip::get_display_name() const
{
    return translate_key(get_repository(), "ODN_FIXED_GRIP");
}

void fixed_grip::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

bool fixed_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    door* d = placing_door(reference);
    // The filling is required because its faces give the grip its z; a door without one takes no
    // fixed grip.
    const filling* f = d ? d->get_filling() : nullptr;
    if (!f || !placed) {
        return false;
    }
    // The back face can be used only in a room divider or inside a double filling.
    const bool back_allowed =
        doors_grips_locks::in_room_divider(reference) || find_parent_double_filling(reference) != nullptr;
    // The depth under the mouse picks the face. Exactly half the depth already counts as the back.
    if (position.z > d->get_depth() / 2) {
        position.z = f->get_position().z + f->get_depth();
        placed->set_rotation(0.0);
        // Turned as well as `placed`, which may be another object: the branch below reads this
        // grip's own rotation to tell front from back.
        set_rotation(0.0);
    } else if (!back_allowed) {
        return false;
    } else {
        position.z = f->get_position().z;
        placed->set_rotation(180.0);
        set_rotation(180.0);
    }
    if (get_rotation() > 90.0) {
        // On the back face, turned: the side as seen from behind.
        const bool right_half = position.x > d->get_width() / 2;
        // Sides are swapped because the half turn mirrors the section in x. A grip in the right
        // half takes side 0, whose leg then still points to the door's middle.
        set_side(right_half ? 0 : 1);
        // A turned part extends from its position toward smaller x, so x is its right edge. With a
        // door 10000 wide, profiles of 300 and a grip of 1200, the right half gives x 9700
        // (covering 8500 to 9700) and the left half x 1500 (covering 300 to 1500).
        position.x = right_half ? d->get_width() - side_profile_width(*d, true)
                                : side_profile_width(*d, false) + placed->get_width();
    } else {
        set_side(doors_grips_locks::snap_to_nearer_profile(*d, placed->get_width(), position));
    }
    // The height under the mouse is ignored: the middle always lies at 10500, so a grip 1200 high
    // starts at y 9900.
    position.y = 10500 - placed->get_height() / 2;
    return !collides_with_door_parts(d, position, placed, this);
}

// ---- Lever grip ----

lever_grip::lever_grip(translation_repository* repository) : grip(repository)
{
    set_size(vector3<int>(500, 500, 400));
    recalc_primitives();
}

bool lever_grip::adapt_color(refcount_ptr<object_color>&)
{
    return false;
}

void lever_grip::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

object* lever_grip::do_clone() const
{
    return new lever_grip(*this);
}

void lever_grip::do_publish(unsigned flags)
{
    add_primitive(&m_knob, 34, flags);
    add_primitive(&m_mark, 34, flags);
}

void lever_grip::recalc_primitives()
{
    const vector3<int> s = get_size();
    doors_grips_locks::add_round_outline(m_knob, s.x, s.y);
    m_knob.set_extrusion(vector3<double>(0.0, 0.0, s.z));
    m_knob.set_brush(graphics::brush(doors_grips_locks::grey));
    // The mark points to the side the grip sits on.
    m_mark.clear();
    // For a 500 x 500 knob on side 1 the corners are (188, 125), (188, 375) and the tip (375,
    // 125), level with the lower corner. Side 0 mirrors them about x 250: 312, 312 and 125. The
    // products are divided as integers, which truncate toward zero, so both sides round alike.
    const int half_w = s.x / 2;
    const int half_h = s.y / 2;
    const int lever = half_h;
    const int d = get_side() == 1 ? 1 : -1;
    // One triangle 5 outside each end face of the knob, at z -5 and 405 for a depth of 400, so
    // that neither coincides with a face.
    for (double z : {-5.0, s.z + 5.0}) {
        m_mark.add_point(vector3<double>(half_w - (d * lever) / 4, half_h - lever / 2, z));
        m_mark.add_point(vector3<double>(half_w - (d * lever) / 4, half_h + lever / 2, z));
        m_mark.add_point(vector3<double>(half_w + (d * lever) / 2, half_h - lever / 2, z));
    }
    set_need_prim_update();
}

bool lever_grip::accept(visitor& v, bool go_up)
{
    return visit_as<lever_grip>(*this, v) || (go_up && grip::accept(v, go_up));
}

std::string lever_grip::class_id() const
{
    return qrv_lever_grip;
}

std::string lever_grip::get_display_name() const
{
    return translate_key(get_repository(), "ODN_LEVER_GRIP");
}

void lever_grip::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

bool lever_grip::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    door* d = placing_door(reference);
    if (!d || !placed) {
        return false;
    }
    // Needs only a door, no filling, and has no room divider condition. The z under the mouse
    // plays no part, since z is fixed at 0 below.
    set_side(doors_grips_locks::snap_to_nearer_profile(*d, placed->get_width(), position));
    position.y = 10500 - get_height() / 2;
    position.z = 0;
    return !collides_with_door_parts(d, position, placed, this);
}

// ---- Lock base ----

lock::lock(translation_repository* repository) : sized_object(repository)
{
    set_layer_index(get_layer(layer_fronts));
    set_size(vector3<int>(500, 500, 400));
}

void lock::set_side(int side)
{
    if (side != m_side) {
        m_side = side;
        recalc_primitives();
    }
}

void lock::do_read_from_xml(const xml::tag& element, const version& application, const version& collection)
{
    m_side = read_saved_int(element, "side", 0, 0, 1);
    sized_object::do_read_from_xml(element, application, collection);
}

void lock::do_write_to_xml(xml::tag& element) const
{
    add_value(element, "side", m_side);
    sized_object::do_write_to_xml(element);
}

bool lock::accept(visitor& v, bool go_up)
{
    return visit_as<lock>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

// The first step of placing every lock: it refuses room dividers, finds the door, sets the side
// and moves position.x against the profile. The caller still has to set y and z and run its own
// checks. A null result means no place, with side and position left as they were.
door* lock::place_at_side(sized_object* placed, vector3<int>& position, object* reference)
{
    if (doors_grips_locks::in_room_divider(reference) || !placed) {
        return nullptr;
    }
    auto* d = dynamic_cast<door*>(reference);
    if (!d) {
        d = find_parent_door(reference);
    }
    if (!d) {
        return nullptr;
    }
    set_side(doors_grips_locks::snap_to_nearer_profile(*d, placed->get_width(), position));
    return d;
}

bool lock::adapt_color(refcount_ptr<object_color>&)
{
    return false;
}

void lock::on_set_color(const refcount_ptr<object_color>&, const refcount_ptr<object_color>&) {}

void lock::on_set_size(const vector3<int>&, const vector3<int>&)
{
    recalc_primitives();
}

void lock::recalc_primitives()
{
    const vector3<int> s = get_size();
    doors_grips_locks::add_round_outline(m_cylinder, s.x, s.y);
    m_cylinder.set_extrusion(vector3<double>(0.0, 0.0, s.z));
    m_cylinder.set_brush(graphics::brush(doors_grips_locks::grey));
    const int half_h = s.y / 2;
    // A slot 20 wide and half the cylinder's height, centred on it and 5 longer at both ends so
    // that it shows on each face. For 500 x 500 x 400 it measures 20 x 250 x 410 at (240, 125,
    // -5).
    m_key_slot.set_size(vector3<double>(20.0, half_h, s.z + 10.0));
    m_key_slot.set_position(vector3<double>(s.x / 2 - 10, half_h - half_h / 2, -5.0));
    m_key_slot.set_pen(graphics::pen(graphics::color(50, 50, 50), 1, 0));
    m_key_slot.set_brush(graphics::brush(graphics::color(0, 0, 0)));
    set_need_prim_update();
}

void lock::do_publish(unsigned flags)
{
    add_primitive(&m_cylinder, 2, flags);
    add_primitive(&m_key_slot, 2, flags);
}

// Walks the adjacent door pairs of the group and looks for the one where the door is on the lock's
// side of the pair. It reads the lock's side, so the lock must have been snapped to a profile
// first. A null door or lock, or a door outside a group, gives false.
bool has_lock_neighbour(const door* d, const lock* l)
{
    const door_group* group = l && d ? find_parent_door_group(d) : nullptr;
    if (!group) {
        return false;
    }
    // The neighbour before the door for a lock in its left half, after it in its right half.
    const unsigned count = group->get_door_count();
    // Starts at the second door, so a group of one door has no pair and gives false.
    for (unsigned i = 1; i < count; ++i) {
        const door* prev = group->get_door(i - 1);
        const door* cur = group->get_door(i);
        const door* own = l->get_side() == 0 ? cur : prev;
        const door* other = l->get_side() == 0 ? prev : cur;
        // The neighbour must run on the track exactly one lower and belong to the same subgroup. A
        // door on track 1 with a lock on side 0 qualifies when the door before it is on track 0,
        // but not when that one is on track 1 or 2.
        if (own && other && own->get_id() == d->get_id() &&
            other->get_track_index() + 1 == d->get_track_index() &&
            other->get_subgroup() == d->get_subgroup()) {
            return true;
        }
    }
    return false;
}

// Only a segmented filling can pass; a missing filling or one of another kind gives false.
bool has_opaque_filling(const door* d)
{
    const auto* f = d ? dynamic_cast<const segmented_filling*>(d->get_filling()) : nullptr;
    if (!f) {
        return false;
    }
    for (unsigned i = 0; i < f->get_segment_count(); ++i) {
        const segment* s = f->get_segment(i);
        const refcount_ptr<object_color> color = s ? s->get_color() : refcount_ptr<object_color>();
        // A segment without a colour counts as not opaque, and so does any alpha below 255. A null
        // segment is skipped.
        if (s && (!color || color->get_draw_color().get_alpha_component() != 255)) {
            return false;
        }
    }
    return true;
}

// ---- Swivel lock ----

swivel_lock::swivel_lock(translation_repository* repository) : lock(repository)
{
    // Replaces the base's depth of 400 with 800; width and height stay the same.
    set_size(vector3<int>(500, 500, 800));
}

object* swivel_lock::do_clone() const
{
    return new swivel_lock(*this);
}

bool swivel_lock::accept(visitor& v, bool go_up)
{
    return visit_as<swivel_lock>(*this, v) || (go_up && lock::accept(v, go_up));
}

std::string swivel_lock::class_id() const
{
    return qrv_swivel_lock;
}

std::string swivel_lock::get_display_name() const
{
    return translate_key(get_repository(), "ODN_SWIVEL_LOCK");
}

bool swivel_lock::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    door* d = place_at_side(placed, position, reference);
    if (!d) {
        return false;
    }
    position.y = 10500 - get_height() / 2;
    // Leaves 100 between the lock and the plane z = door depth: in a door 1000 deep, the 800 deep
    // lock covers z 100 to 900.
    position.z = d->get_depth() - get_depth() - 100;
    // Besides a free place, the lock needs a neighbour to lock against and an opaque filling. The
    // neighbour test relies on the side that place_at_side has just set.
    return !collides_with_door_parts(d, position, placed, this) && has_lock_neighbour(d, this) &&
           has_opaque_filling(d);
}

// ---- Floor lock ----

floor_lock::floor_lock(translation_repository* repository) : lock(repository)
{
    set_size(vector3<int>(400, 400, 400));
}

object* floor_lock::do_clone() const
{
    return new floor_lock(*this);
}

bool floor_lock::accept(visitor& v, bool go_up)
{
    return visit_as<floor_lock>(*this, v) || (go_up && lock::accept(v, go_up));
}

std::string floor_lock::class_id() const
{
    return qrv_floor_lock;
}

std::string floor_lock::get_display_name() const
{
    return translate_key(get_repository(), "ODN_FLOOR_LOCK");
}

bool floor_lock::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    door* d = place_at_side(placed, position, reference);
    if (!d) {
        return false;
    }
    // The middle lies 270 above the door's origin, so the 400 high lock starts at y 70.
    position.y = 270 - get_height() / 2;
    position.z = 0;
    // Fits only on a bottom profile of this type or one derived from it; a door without a bottom
    // profile is refused by the same cast.
    return !collides_with_door_parts(d, position, placed, this) &&
           dynamic_cast<const bottom_profile_55mm*>(d->get_bottom_profile()) != nullptr;
}

} // namespace zel::doors
