// The fillings of a sliding door: the panel content between the door's side,
// top and bottom profiles. zel::doors::filling is the abstract base and
// answers how far the surrounding profiles cover the panel on each side;
// zel::doors::segmented_filling is one panel divided into segments by divider
// profiles (stacked or side by side); zel::doors::double_filling holds a
// front and a back filling of one door. A filling owns its segments and
// dividers as children and remembers them by id in ordered lists. The
// sliding-door model core owns these classes and their operation names.
//
// Filling frame: x right, y up, origin at the lower left corner; lengths are
// tenths of a millimetre.
#pragma once

#include "modelbase/objects/sloped_object.h"
#include "util/bounded_size.h"

#include <string>
#include <vector>

namespace zel::doors {

class div_profile;
class segment;

class filling : public sloped_object
{
public:
    explicit filling(translation_repository* repository) : sloped_object(repository) {}

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Recomputes the sizes and positions of the parts.
    virtual void update_layout() = 0;
    // How far the surrounding frame covers the filling on a side (0 left, 1
    // right, 2 top, 3 bottom) at a point of the filling.
    virtual int get_inset(int side, const object* child, const vector3<int>& point) const = 0;
    // True except for the mid fillings of the Tarvel and Arlen styles.
    virtual bool is_plain_filling() const = 0;
};

class segmented_filling : public filling
{
public:
    explicit segmented_filling(translation_repository* repository) : filling(repository) {}

    // ---- Virtual operations after filling's, in slot order ----

    // Rebuilds both id lists from the children, sorted by x or y.
    virtual void rebuild_part_lists() = 0;

    // ---- Non-virtual operations ----

    unsigned get_segment_count() const;
    segment* get_segment(unsigned index) const;
    unsigned get_div_profile_count() const;
    div_profile* get_div_profile(unsigned index) const;
    std::vector<segment*> collect_segments() const;
    bool is_vertically_segmented() const;
    bool is_horizontally_segmented() const;
    div_profile* get_adjacent_div_profile(const segment* s, int side) const;
    segment* get_segment_at_height(int y) const;
    segment* get_segment_at_x(int x) const;
    div_profile* get_div_profile_at_height(int y) const;
    void add_segment(segment* part);
    void add_div_profile(div_profile* part);
    void remove_div_profile(const std::string& id);
    void renumber_segments();

    // Layout and division rules.
    void trim_to_slope();
    void distribute_div_profiles();
    void divide_wide_filling();
    bool segments_within_max_height() const;
    void update_segments();
    void apply_segment_sizes(const std::vector<util::bounded_size>& sizes);
    void apply_segment_widths(const std::vector<util::bounded_size>& sizes);
    void rehome_decor_profiles();
};

class double_filling : public filling
{
public:
    explicit double_filling(translation_repository* repository) : filling(repository) {}

    // ---- Non-virtual operations ----

    // The back filling (true) or the front filling (false), or null.
    filling* get_filling(bool back) const;
    void set_filling(bool back, filling* f);
    div_profile* find_linked_div_profile(const div_profile* divider) const;
};

} // namespace zel::doors
