// The helpers of the line descriptors' rules.
#include "catalogue/doors/descriptors/door_line_rules.h"

#include "catalogue/data/collection_constants.h"
#include "catalogue/doors/hardware/closing_post.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/filling.h"
#include "catalogue/doors/core/floorrail_info.h"
#include "catalogue/doors/hardware/rail.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/sloped_object.h"

namespace zel::doors::line_rules {

// An empty key that finds no group is not logged; it counts as "no group set" and not as a gap in
// the catalogue.
refcount_ptr<color_group> find_group(const std::string& key)
{
    refcount_ptr<color_group> group = find_color_group(key);
    if (!group && !key.empty()) {
        tell_missing("colour group " + key +
                     " is not in the catalogue; the door lines' rules that test it "
                     "do not restrict");
    }
    return group;
}

// Not the opposite of group_lacks: when the group or the colour is empty, both return false.
bool group_holds(const refcount_ptr<color_group>& group, const refcount_ptr<object_color>& color)
{
    return group && color && group->contains_color(color);
}

// Suits rules that reject a colour: with a missing group the result is false, so nothing is
// rejected. Writing !group_holds instead would reject every colour in that case.
bool group_lacks(const refcount_ptr<color_group>& group, const refcount_ptr<object_color>& color)
{
    return group && color && !group->contains_color(color);
}

// A constant whose value is empty and finds no group gives an empty group without a log entry.
refcount_ptr<color_group> find_constant_group(const std::string& constant)
{
    return find_group(get_collection_constant(constant));
}

// Unlike find_group, this also logs when the key itself is empty.
refcount_ptr<object_color> default_color(const std::string& key)
{
    refcount_ptr<object_color> color = get_default_color(key);
    if (!color) {
        tell_missing("default colour " + key +
                     " is not in the catalogue; the door lines take the fallback "
                     "colour");
        return get_fallback_color();
    }
    return color;
}

refcount_ptr<object_color> color_of(const object* o)
{
    return o ? o->get_color() : refcount_ptr<object_color>();
}

unsigned track_count_of(const object* o)
{
    // dynamic_cast of a null pointer gives null, so no object also counts as two tracks.
    const auto* r = dynamic_cast<const rail*>(o);
    return r ? r->get_track_count() : 2;
}

// Any count other than 1 or 3 takes the middle value: 0, 2 and 4 all return two.
int by_tracks(int track_count, int one, int two, int three)
{
    return track_count == 1 ? one : track_count == 3 ? three : two;
}

std::string key_by_tracks(const object* rail, const std::string& one, const std::string& two,
                          const std::string& three)
{
    // A null rail has a track count of 2 and so yields the key for two tracks.
    const unsigned tracks = track_count_of(rail);
    return tracks == 1 ? one : tracks == 3 ? three : two;
}

bool is_post_of(const object* o, const closing_post* post, const std::string& class_id)
{
    // o is tested only for presence; the class identifier is compared on the post alone.
    return o && post && post->class_id() == class_id;
}

// Looks at the direct parent only; nearest_above climbs further.
segmented_filling* parent_filling(const object* o)
{
    return o ? dynamic_cast<segmented_filling*>(o->get_parent()) : nullptr;
}

int width_of(const object* o)
{
    // A result of 0 can therefore mean "no sized object", so check for it before dividing by it.
    const auto* sized = dynamic_cast<const sized_object*>(o);
    return sized ? sized->get_width() : 0;
}

int height_of(const object* o)
{
    const auto* sized = dynamic_cast<const sized_object*>(o);
    return sized ? sized->get_height() : 0;
}

bool is_sloped(const object* o)
{
    const auto* sloped = dynamic_cast<const sloped_object*>(o);
    return sloped && sloped->is_sloped();
}

bool builder_has_one_track(const system_builder2* builder)
{
    // Parameter 0 of the builder is read as the track count.
    return builder && builder->get_parameter(0) == 1;
}

void set_floor_rail_type(system_builder2* builder, const std::string& name)
{
    if (builder) {
        builder->set_floor_rail_type(name);
    }
}

// Overwrites each listed field, empty strings and zeros included, so values must be complete. A
// field added to rail_values has to be copied here as well, or the records never receive it.
void set_rail(floorrail_info& record, const rail_values& values)
{
    record.name = values.name;
    record.display_key = values.display_key;
    record.allowed_colors_key = values.allowed_colors_key;
    record.default_color_key = values.default_color_key;
    record.depth = values.depth;
    record.height = values.height;
    record.base_height = values.base_height;
    record.vertical_offset = values.vertical_offset;
    record.frame_clearance = values.frame_clearance;
    record.first_track_offset = values.first_track_offset;
    record.track_spacing = values.track_spacing;
    record.inlaid = values.inlaid;
    record.takes_end_caps = values.takes_end_caps;
    // The static type is the base record, so the cast finds out whether the two extra keys have a
    // place. For a plain floorrail_info, such as the inlaid rails, they are dropped silently.
    if (auto* rolling = dynamic_cast<floorrail_rolling_info*>(&record)) {
        rolling->allowed_colors_key_1_track = values.allowed_colors_key_1_track;
        rolling->allowed_colors_key_3_tracks = values.allowed_colors_key_3_tracks;
    }
}

} // namespace zel::doors::line_rules
