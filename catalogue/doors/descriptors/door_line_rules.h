// Small helpers that the sources of the line descriptors share: colour-group
// tests in which a group the catalogue lacks never restricts (and is told once
// in the log), default colours that fall back to the fallback colour, keys
// and depths by track count, the floor-rail records' values and the builder's
// floor-rail type.
#pragma once

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/object_color.h"
#include "modelbase/objects/object.h"
#include "util/refcount_ptr.h"

#include <string>

namespace zel::doors {

class closing_post;
class door;
class floorrail_info;
class segmented_filling;
class system_builder2;

namespace line_rules {

// The colour group of the key, or empty; a key the catalogue lacks is told
// once in the log.
refcount_ptr<color_group> find_group(const std::string& key);
// The group was found, the colour is set and the group holds it.
bool group_holds(const refcount_ptr<color_group>& group, const refcount_ptr<object_color>& color);
// The group was found, the colour is set and the group does not hold it.
bool group_lacks(const refcount_ptr<color_group>& group, const refcount_ptr<object_color>& color);
// The group named by the value of a collection constant (such as "CG_GLASS_ALL").
refcount_ptr<color_group> find_constant_group(const std::string& constant);
// The default colour of the key; the fallback colour, told once in the log,
// when the catalogue has none.
refcount_ptr<object_color> default_color(const std::string& key);
// An object's colour; empty without object.
refcount_ptr<object_color> color_of(const object* o);

// The track count of a rail; 2 for any other object.
unsigned track_count_of(const object* o);
// The value for 1 and for 3 tracks, else the one for two (and any other count).
int by_tracks(int track_count, int one, int two, int three);
// The key of a rail by its track count: 1, 3, else two (and any other count).
std::string key_by_tracks(const object* rail, const std::string& one, const std::string& two,
                          const std::string& three);

// The nearest ancestor of the object that is a T (the search starts at the
// parent); null for none or no object.
template <class T> T* nearest_above(const object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* match = dynamic_cast<T*>(p)) {
            return match;
        }
    }
    return nullptr;
}

// An object is given and the closing post is of the class identifier.
bool is_post_of(const object* o, const closing_post* post, const std::string& class_id);

// The object's parent when it is a segmented filling, else null.
segmented_filling* parent_filling(const object* o);
// The width and height of a sized object; 0 for another object or none.
int width_of(const object* o);
int height_of(const object* o);
bool is_sloped(const object* o);

// The builder's track count is 1 (no builder: false).
bool builder_has_one_track(const system_builder2* builder);
// Sets the builder's floor-rail type (nothing without builder).
void set_floor_rail_type(system_builder2* builder, const std::string& name);

// The values of one floor-rail record, in the order of the line tables; the
// two track-dependent keys go only to a rolling record.
struct rail_values
{
    std::string name;
    std::string display_key;
    std::string allowed_colors_key;
    std::string allowed_colors_key_1_track;
    std::string allowed_colors_key_3_tracks;
    std::string default_color_key;
    int depth;
    int height;
    int base_height;
    int vertical_offset;
    int frame_clearance;
    int first_track_offset;
    int track_spacing;
    bool inlaid;
    bool takes_end_caps;
};
void set_rail(floorrail_info& record, const rail_values& values);

} // namespace line_rules
} // namespace zel::doors
