// zel::doors::lumoplus::door: the common door of the two Lumoplus styles,
// whose filling may be divided by vertical dividers into side-by-side
// segments. A vertically divided door behaves as one panel: a segment's new
// colouring (colour, back colour, own-back-colour flag) goes to every
// segment of its filling, and a decor strip added to or removed from one
// segment is added to or removed from every segment, on both faces. While
// divided vertically the door takes other segment and profile colours. Its
// profile colour reaches its side profiles and every version 3 Lumo grip
// below it. The door joins the segment-colour channel of the object space it
// is in; the add and remove messages reach it from its segments directly.
// The Lumoplus styles own this class and its operation names.
#pragma once

#include "catalogue/doors/core/door.h"

#include <string>

namespace zel::doors {
class decor_profile;
}

namespace zel::doors::lumoplus {

// The flag a segment carries while the door puts copies of a strip into it
// or takes them out.
inline constexpr char FLAG_REPLICATING_DECOR_PROFILES[] = "FLAG_REPLICATING_DECOR_PROFILES";

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}

    // ---- Overrides of the door's operations, in slot order ----

    // The door's, then it leaves the old space's "MSG_CHANNEL_SEGMENT_COLORED"
    // and joins the new space's.
    void on_set_object_space(object_space* old_space, object_space* new_space) override;
    bool accept(visitor& v, bool go_up) override;
    // A segment's new colouring on a vertically divided filling goes to every
    // segment of it; a decor strip added to or about to be removed from a
    // segment of a vertically divided filling is replicated.
    void on_message(const refcount_ptr<object_message>& message, const std::string& channel) override;
    // The side profiles, then every version 3 Lumo grip below the door.
    void set_profile_color(const refcount_ptr<object_color>& color) override;
    // "LUMOPLUS".
    std::string get_line_key() const override;
    // "ALLOWED_COLORS_OSTREL"; "ALLOWED_LUMOPLUS_VERTICALLY_SEGMENTED" while
    // the door is divided vertically.
    refcount_ptr<color_group> get_allowed_color_group(const object* part) const override;
    // "ALLOWED_COLORS_OSTREL".
    refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const override;

    // ---- Virtual operations after the door's, in slot order ----

    // The filling is a segmented filling whose first divider is vertical.
    virtual bool is_vertically_segmented() const;
    // Never on a sloped door nor without a left side profile; else the left
    // profile's colour is in "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS",
    // or the catalogue lacks that group.
    virtual bool allows_vertical_segments() const;
    // The colours allowed for the door's profiles:
    // "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS" for a vertically
    // divided door when the catalogue has it, else
    // "ALLOWED_PROFILE_COLORS_LUMOPLUS"; empty when the catalogue has neither.
    virtual refcount_ptr<color_group> get_allowed_profile_colors() const;
    // A copy of the strip at its place in every other segment of its filling,
    // and one at the mirror place on the other face of every segment.
    virtual void replicate_added_decor_profile(decor_profile* profile);
    // In every segment of its filling the strip's twins at its height, front
    // and back, are deleted (the strip itself is left to its segment).
    virtual void replicate_removed_decor_profile(decor_profile* profile);

    // ---- Non-virtual operations ----

    // The deepest nesting of the door's message handling since the door was
    // made: 1 for a message handled without another arriving meanwhile.
    int get_deepest_message_nesting() const { return m_deepest_nesting; }

private:
    // The segment-colour branch of on_message.
    void copy_segment_coloring(const object_message& message);

    int m_nesting = 0;
    int m_deepest_nesting = 0;
};

} // namespace zel::doors::lumoplus
