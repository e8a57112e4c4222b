// The door-part lookups: nearest ancestors, descendant collectors, the
// placement test of grips and locks, degrees to radians.
#include "catalogue/doors/core/door_lookups.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/grips_locks.h"
#include "catalogue/doors/core/segment_profile.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/model/find_descendants.h"
#include "graphics/primitives/basic_object.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/collision.h"
#include "modelbase/objects/xml_values.h"
#include "modelbase/translation_repository.h"
#include "modelbase/xml/tag.h"

#include <numbers>

namespace doors_door_lookups {

// The nearest ancestor of the object that is a T; the object itself never.
template <class T> T* nearest_above(const zel::object* o)
{
    // The walk begins at the parent. A null object and a chain without a T both end in null, so
    // callers need no check beforehand.
    for (zel::object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* match = dynamic_cast<T*>(p)) {
            return match;
        }
    }
    return nullptr;
}

zel::collision_box box_on(const zel::doors::door* d, const zel::sized_object& part)
{
    return zel::collision_box(d, vector3<double>(part.get_position()), vector3<double>(part.get_size()));
}

// A lever grip may sit on a fixed grip and a fixed grip on a lever grip.
bool grips_may_overlap(const zel::object& existing, const zel::object& placed)
{
    // Two grips of the same kind match neither pair and so may not overlap.
    const std::string a = existing.class_id();
    const std::string b = placed.class_id();
    return (a == zel::qrv_fixed_grip && b == zel::qrv_lever_grip) ||
           (a == zel::qrv_lever_grip && b == zel::qrv_fixed_grip);
}

} // namespace doors_door_lookups

namespace zel::doors {

using doors_door_lookups::nearest_above;

door* find_parent_door(const object* o)
{
    return nearest_above<door>(o);
}

system* find_parent_system(const object* o)
{
    return nearest_above<system>(o);
}

// The name of the system above the part comes first, then the translated class id, and without a
// translation repository the bare class id.
std::string system_part_display_name(const object& part)
{
    if (const system* s = find_parent_system(&part)) {
        return s->get_display_name();
    }
    const std::string id = part.class_id();
    translation_repository* texts = part.get_repository();
    return texts ? texts->get_string(id) : id;
}

door_group* find_parent_door_group(const object* o)
{
    return nearest_above<door_group>(o);
}

double_filling* find_parent_double_filling(const object* o)
{
    return nearest_above<double_filling>(o);
}

frame* find_parent_frame(const object* o)
{
    return nearest_above<frame>(o);
}

// Searches depth first and returns the first match, trying a child before what lies below it; the
// object itself is not tested. A segmented filling with another class id is passed over, but its
// children are still searched.
segmented_filling* find_filling_of_class(const object* o, const char* class_id)
{
    if (!o) {
        return nullptr;
    }
    for (object* child : o->get_child_objects()) {
        auto* f = dynamic_cast<segmented_filling*>(child);
        if (f && f->class_id() == class_id) {
            return f;
        }
        if (segmented_filling* below = find_filling_of_class(child, class_id)) {
            return below;
        }
    }
    return nullptr;
}

segmented_filling* find_parent_segmented_filling(const object* o)
{
    return nearest_above<segmented_filling>(o);
}

std::vector<decor_profile*> collect_decor_profiles(object* o)
{
    return find_descendants<decor_profile>(o);
}

std::vector<div_profile*> collect_div_profiles(object* o)
{
    return find_descendants<div_profile>(o);
}

std::vector<grip*> collect_grips(object* o)
{
    return find_descendants<grip>(o);
}

std::vector<lock*> collect_locks(object* o)
{
    return find_descendants<lock>(o);
}

// Tests the box that o would fill at the given position against the door's strips, dividers, grips
// and locks, and stops at the first hit. The size comes from o, while placed just decides whether
// the grip exception applies. Without a door or an o nothing collides.
bool collides_with_door_parts(const door* d, vector3<int> position, const sized_object* o,
                              const object* placed)
{
    if (!d || !o) {
        return false;
    }
    const collision_box proposed(d, vector3<double>(position), vector3<double>(o->get_size()));
    auto hits = [&](const sized_object& part) {
        return detect_collision(proposed, doors_door_lookups::box_on(d, part), 1.0);
    };
    const auto* own_profile = dynamic_cast<const decor_profile*>(o);
    // False for everything that is not a decor profile, so a grip or lock is tested like a
    // horizontal strip: against horizontal strips and against the dividers.
    const bool vertical = own_profile && own_profile->is_vertical();
    for (const decor_profile* strip : find_descendants_const<decor_profile>(d)) {
        // A strip does not collide with itself, which lets it be moved by less than its own size.
        // Strips of different direction may cross.
        if (strip != own_profile && strip->is_vertical() == vertical && hits(*strip)) {
            return true;
        }
    }
    if (!vertical) {
        for (const div_profile* divider : find_descendants_const<div_profile>(d)) {
            if (hits(*divider)) {
                return true;
            }
        }
    }
    const bool placing_grip = dynamic_cast<const grip*>(placed) != nullptr;
    for (const grip* g : find_descendants_const<grip>(d)) {
        // The placing_grip test must stay in front: placed may be null, and it is dereferenced
        // just after that test has shown it to be a grip.
        if (hits(*g) && !(placing_grip && doors_door_lookups::grips_may_overlap(*g, *placed))) {
            return true;
        }
    }
    for (const lock* l : find_descendants_const<lock>(d)) {
        if (hits(*l)) {
            return true;
        }
    }
    return false;
}

double degrees_to_radians(double degrees)
{
    // Multiplied and divided in long double, then rounded to double at the end; 90 degrees give
    // about 1.5708.
    return static_cast<double>(static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180.0L);
}

} // namespace zel::doors

// ---- What the door parts share ----

namespace zel::doors {

// Without a repository the key itself serves as the text.
std::string translate_key(const translation_repository* repository, const char* key)
{
    return repository ? repository->get_string(key) : std::string(key);
}

// A missing value is reported and answered with the fallback as it stands, without a check against
// min and max; the limits go along just when there is a value to read.
int read_saved_int(const xml::tag& element, const char* key, int fallback, int min, int max)
{
    if (!element.get_subtag(key)) {
        report_bad_value(element, key, "missing; " + std::to_string(fallback) + " taken");
        return fallback;
    }
    return read_int_value(element, key, fallback, min, max);
}

// An empty key, an unknown group and a null colour all count as not in the group.
bool color_in_group(const std::string& key, const refcount_ptr<object_color>& color)
{
    const refcount_ptr<color_group> group = key.empty() ? nullptr : find_color_group(key);
    return group && color && group->contains_color(color);
}

// A null colour leaves the primitive's brush as it was.
void brush_from_color(primitives::basic_object& primitive, const refcount_ptr<object_color>& color)
{
    if (color) {
        primitive.set_brush(graphics::brush(color->get_draw_color()));
    }
}

// The groups are asked in order and the first that holds the colour decides, so a colour in both
// loses 15 and not 20. A value of 100 becomes 85 for the first group, 95 for the second and stays
// 100 otherwise; a group that cannot be found is skipped.
int reduce_by_material(int value, const refcount_ptr<object_color>& color)
{
    if (!color) {
        return value;
    }
    const refcount_ptr<color_group> thin = find_color_group("MATERIAL_4+5MM");
    if (thin && thin->contains_color(color)) {
        return value - 15;
    }
    const refcount_ptr<color_group> six = find_color_group("MATERIAL_6MM");
    if (six && six->contains_color(color)) {
        return value - 5;
    }
    return value;
}

// Swaps the child known by id for part and keeps id in step with it. The old child is deleted
// unless it is part itself, which is still needed below. With a null part the child is just
// removed, id ends empty and the result is false.
bool replace_child_part(object& parent, std::string& id, object* part)
{
    object* current = id.empty() ? nullptr : parent.get_child_object(id);
    if (current && current != part) {
        parent.delete_child(current);
    }
    id.clear();
    if (!part) {
        return false;
    }
    parent.add_child_object(part);
    // Read after the part has joined the parent, so that id holds the name it goes by there.
    id = part->get_id();
    return true;
}

// Pairs the children of source and copy by place, so both lists must have the same order: the id
// of the third child in source gives the id of the third in copy. An empty or unknown id, or a
// place beyond the copy's list, gives an empty string.
std::string id_in_copy(const object& source, const object& copy, const std::string& id)
{
    const object::child_list& from = source.get_child_objects();
    const object::child_list& to = copy.get_child_objects();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (!id.empty() && from[i]->get_id() == id) {
            return to[i]->get_id();
        }
    }
    return {};
}

int side_profile_width(const door& d, bool right)
{
    const base_profile* profile = d.get_side_profile(right);
    return profile ? profile->get_width() : 0;
}

bool read_saved_bool(const xml::tag& element, const char* key, bool fallback)
{
    // As in read_saved_int, a missing value is reported before the fallback is taken, so it does
    // not pass unnoticed.
    if (!element.get_subtag(key)) {
        report_bad_value(element, key, std::string("missing; ") + (fallback ? "true" : "false") + " taken");
        return fallback;
    }
    return read_bool_value(element, key, fallback);
}

} // namespace zel::doors
