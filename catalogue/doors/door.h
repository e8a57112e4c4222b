// zel::doors::door: one sliding door of a door system, a sloped object that
// stands in a door group inside the frame of an inner system. It owns its
// left and right side profiles, bottom profile, optional top profile and one
// filling as children and remembers them by id; grips, locks, covers, guider
// profiles and divider profiles may be added as further children. Everything
// that differs between product lines lives in the style doors, which derive
// from this class; the line's numbers come from the line descriptor. The
// sliding-door model core owns this class and its operation names
// (docs/NAMES.md lists the other names met, docs/catalogue-model.md the
// decided meanings of the filling margins).
//
// Door frame: x along the width from the left edge, y up from the bottom
// edge, z through the door with the back face at 0. Lengths are tenths of a
// millimetre.
#pragma once

#include "modelbase/colors/color_group.h"
#include "modelbase/objects/sloped_object.h"

#include <string>
#include <vector>

namespace zel::doors {

class base_bottom_profile;
class base_profile;
class base_top_profile;
class div_profile;
class filling;
class segment;
class segmented_filling;

class door : public sloped_object
{
public:
    explicit door(translation_repository* repository) : sloped_object(repository) {}

    // ---- Virtual operations after sloped_object's, in slot order ----

    // The style's type key, such as "TESKEL_B".
    virtual std::string get_type_key() const = 0;
    virtual std::string get_collection_code() const = 0;
    // The outer x edge of a side including its bumpers, in door-group coordinates.
    virtual int get_outer_edge_in_group(int side) const = 0;
    // The outer x edge of a side including its bumpers (at most 0 for side 0,
    // at least the width for side 1).
    virtual int get_outer_edge(int side) const = 0;
    virtual void set_profile_color(const refcount_ptr<object_color>& color) = 0;
    // The filling whose segments a segment dialog edits (the given one in the base).
    virtual segmented_filling* get_segments_filling(segmented_filling* f) = 0;
    virtual std::vector<segment*> get_segments() const = 0;
    virtual std::vector<segment*> get_back_segments() const = 0;
    // Top margin of the filling below the door's top edge when the door has
    // no top profile (165).
    virtual int get_filling_top_offset() const = 0;
    // Inset of a segment of that colour below the top of the filling (0, 10
    // or 15 by material class).
    virtual int get_material_allowance(const refcount_ptr<object_color>& color) const = 0;
    // Height of the top zone that covers the filling's upper edge (200); the
    // filling reaches this less get_filling_top_offset into it.
    virtual int get_filling_top_cut_offset() const = 0;
    virtual int get_min_width() const = 0;
    virtual int get_max_width() const = 0;
    // Largest door width when an opening is divided into doors.
    virtual int get_max_division_width() const = 0;
    virtual int get_min_height() const = 0;
    virtual int get_max_height() const = 0;
    virtual std::string get_line_key() const = 0;
    // The colours allowed for a part of the door (a segment, a mid segment).
    virtual refcount_ptr<color_group> get_allowed_color_group(const object* part) const = 0;
    // The style's second allowed-colour group (the door's plain group).
    virtual refcount_ptr<color_group> get_allowed_color_group_b(const object* part) const = 0;
    // Width by which a neighbour door on another track overlaps this one.
    virtual int get_overlap() const = 0;
    // Whether a divider profile of a side's filling overlaps the height band.
    virtual bool has_div_profile_between(int lower, int upper, int side) const = 0;
    virtual segment* get_segment_at(int height, int side) const = 0;
    virtual void aids_on() = 0;
    virtual void aids_off() = 0;
    virtual bool grip_side_allowed(int side) const = 0;
    virtual bool reaches_into_ceiling_rail() const = 0;
    // A copy of the template divider, or the line's own divider.
    virtual div_profile* make_div_profile(const div_profile* templ) = 0;
    virtual void update_segment_ratios() = 0;
    virtual void validate() = 0;
    virtual void fit_side_profiles() = 0;
    virtual void fit_bottom_profile() = 0;
    virtual void fit_top_profile() = 0;
    virtual void layout_filling() = 0;
    virtual void replace_grips() = 0;
    virtual void reset_errors() = 0;
    virtual void set_error(int state, const std::string& message_key) = 0;

    // ---- Non-virtual operations ----

    base_profile* get_side_profile(bool right) const;
    base_bottom_profile* get_bottom_profile() const;
    base_top_profile* get_top_profile() const;
    filling* get_filling() const;
    void set_side_profile(base_profile* profile);
    void set_bottom_profile(base_bottom_profile* profile);
    void set_top_profile(base_top_profile* profile);
    void set_filling(filling* f);
    unsigned get_track_index() const;
    void set_track_index(unsigned index);
    int get_subgroup() const;
    void set_subgroup(int subgroup);
    bool is_fixed_width() const;
    // Lays the parts out again: profiles, filling, grips, aids, brush seals.
    void update_door();
    void add_div_profile(div_profile* divider);

    bool has_damper(bool right) const;
    void set_damper(bool right, bool on);
    bool has_middle_damper() const;
    void set_middle_damper(bool on);
    bool needs_damper_guider() const;
    void set_needs_damper_guider(bool value);
    bool has_stopper(bool right) const;
    void set_stopper(bool right, bool on);
    bool has_damper_on_slope(int side) const;
    bool can_slide(int side) const;
    int get_track_step_to_neighbour(int side, bool same_subgroup_only) const;
    void arrange_aids();
};

} // namespace zel::doors
