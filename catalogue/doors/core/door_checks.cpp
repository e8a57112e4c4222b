// The door's own checks, which mark it and its parts with its error bits
// (1 straight section, 2 height, 8 too wide without glass) and keys, and the
// texts under which it is listed. The checks set and reset only their own
// bits and keep every key (D-2): another pass's error on a segment or a side
// profile stays.
#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_bottom_profile.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/model/find_descendants.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/debug.h"
#include "modelbase/translation_repository.h"

#include <exception>
#include <vector>

namespace doors_door_checks {

// The text comes from the object's own repository when it has one; with none,
// catalogue_translations answers for the key.
std::string text_of(const zel::object& o, const std::string& key)
{
    const zel::translation_repository* texts = o.get_repository();
    return texts ? texts->get_string(key) : catalogue_translations.get_string(key);
}

} // namespace doors_door_checks

namespace zel::doors {

// A null object is skipped, so callers can pass a door's profiles without first testing whether
// they exist.
void add_error(object* o, int state, const std::string& message_key)
{
    if (!o) {
        return;
    }
    o->set_error_state(state);
    o->set_error_msg_id(message_key);
    // The key joins the list only once. reset_errors resets state bits and leaves the list alone,
    // so a door that fails the same check on each run would otherwise gain another entry every
    // time.
    for (int i = 0; i < o->get_number_of_error_ids_in_list(); ++i) {
        if (o->get_error_msg_id(i) == message_key) {
            return;
        }
    }
    o->add_error_msg_id_to_list(message_key);
}

// Covers the same parts that set_error marks, so a bit set by an earlier check cannot outlast its
// cause. Keep both sets of parts alike when a kind of part is added.
void door::reset_errors()
{
    std::vector<object*> parts{get_bottom_profile(), this, get_side_profile(false), get_side_profile(true)};
    for (segment* s : find_descendants<segment>(this)) {
        parts.push_back(s);
    }
    for (object* o : parts) {
        if (o) {
            o->reset_error_state(door_check_bits);
        }
    }
}

void door::set_error(int state, const std::string& message_key)
{
    add_error(this, state, message_key);
    add_error(get_bottom_profile(), state, message_key);
    for (segment* s : find_descendants<segment>(this)) {
        add_error(s, state, message_key);
    }
    add_error(get_side_profile(false), state, message_key);
    add_error(get_side_profile(true), state, message_key);
}

// All measurements up to the width are read before reset_errors. An exception there leaves the
// earlier marks standing, while one thrown later leaves them cleared or only partly set again.
void door::validate()
{
    try {
        const doors_info* info = get_doors_info(this);
        const int min_height = get_min_height();
        const int min_straight = info ? info->get_min_straight_door_section() : 1500;
        // An unsloped side counts as 0, which fails the dx > 0 test below and so rules out that
        // side's straight-section error.
        const int dx_left = get_slope(0).is_sloped() ? get_slope(0).get_dx() : 0;
        const int dx_right = get_slope(1).is_sloped() ? get_slope(1).get_dx() : 0;
        const int width = get_width();

        reset_errors();
        const base_profile* left = get_side_profile(false);
        const base_profile* right = get_side_profile(true);
        const int left_w = left ? left->get_profile_width() : 0;
        const int right_w = right ? right->get_profile_width() : 0;

        if (get_flag(FLAG_WIDE_UNSEGMENTED_WITHOUT_GLASS)) {
            set_error(ERR_UNSEGMENTED_WITHOUT_GLASS, "ERR_UNSEGMENTED_WITHOUT_GLASS");
        }
        // With width 2000, dx_left 800 and a minimum of 1500, the remaining 1200 is too short and
        // gives the error. If only 20 remained beside a right profile 40 wide, the last condition
        // would fail and this check would stay silent.
        const bool short_left = dx_left > 0 && dx_left < width && width - dx_left < min_straight &&
                                width - dx_left > right_w;
        const bool short_right = dx_right > 0 && dx_right < width && width - dx_right < min_straight &&
                                 width - dx_right > left_w;
        if (short_left || short_right) {
            // Segments are left out here, unlike in set_error, so this error shows on the door and
            // its profiles only. The casts give the list one element type, and add_error skips
            // null entries.
            for (object* o : {static_cast<object*>(this), static_cast<object*>(get_bottom_profile()),
                              static_cast<object*>(get_side_profile(false)),
                              static_cast<object*>(get_side_profile(true))}) {
                add_error(o, ERR_DOOR_MIN_STRAIGHT_SECTION, "ERR_DOOR_MIN_STRAIGHT_SECTION");
            }
        }
        if (get_height() < min_height) {
            set_error(ERR_DOOR_MIN_HEIGHT, "ERR_DOOR_MIN_HEIGHT");
        }
    } catch (const std::exception& e) {
        log_error("door " + get_id() + ": its check stopped: " + e.what());
    }
}

std::string door::get_display_name() const
{
    return doors_door_checks::text_of(*this, "ODN_DOOR");
}

std::string door::get_extra_text() const
{
    std::string text = sloped_object::get_extra_text();
    const refcount_ptr<color_group> transparent = find_color_group("GLASS_TRANSPARENT");
    if (!transparent) {
        return text;
    }
    // The first segment with a transparent colour ends the search, so the warning appears once
    // however many segments match.
    for (const segment* s : find_descendants<segment>(const_cast<door*>(this))) {
        if (s->get_color() && transparent->contains_color(s->get_color())) {
            if (!text.empty()) {
                text += " / ";
            }
            return text + doors_door_checks::text_of(*this, "WARNING_TRANSPARENT_GLASS_OVERLAP");
        }
    }
    return text;
}

} // namespace zel::doors
