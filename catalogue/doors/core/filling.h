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
class door;
class segment;

class filling : public sloped_object
{
public:
    // On the fronts layer.
    explicit filling(translation_repository* repository);
    filling(const filling& other) = default;

    // ---- Overrides of sloped_object's operations, in slot order ----

    ~filling() override;
    bool accept(visitor& v, bool go_up) override;
    // Any size, with the depth 80.
    bool adapt_size(vector3<int>& size) override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // Recomputes the sizes and positions of the parts.
    virtual void update_layout() = 0;
    // How far the surrounding frame covers the filling on a side (0 left, 1
    // right, 2 top, 3 bottom) at a point of the filling (own coordinates): in
    // a door the profile's width (height) less its filling margin (D-31), at
    // the top the door's top zone less its top margin; in a double filling
    // what the double filling answers, taken into this filling's frame; 0
    // elsewhere.
    virtual int get_inset(int side, const object* child, const vector3<int>& point) const;
    // True except for the mid fillings of the Tarvel and Arlen styles.
    virtual bool is_plain_filling() const;
};

class segmented_filling : public filling
{
public:
    explicit segmented_filling(translation_repository* repository);
    // The copy's lists name its own children.
    segmented_filling(const segmented_filling& other);

    // ---- Overrides, in slot order ----

    ~segmented_filling() override;
    object* do_clone() const override;
    // Rebuilds the id lists from the children read; a filling read without
    // one segment more than dividers loses the parts too many (told).
    void on_xml_read(const version& application, const version& collection) override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Only a divider profile goes: with the segment below (left of) it and its
    // linked twin; then the dividers are laid out again. False for any other child.
    bool delete_child(object* child) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // Lays the parts out again in the new outline (a door's layout shrinks
    // its filling through set_shape).
    void on_set_shape(const vector3<int>& size, const slope& left, const slope& right) override;
    void on_set_slope() override;
    // Stacked or side by side; nothing when the lists do not hold one
    // segment more than dividers (a damaged design, told once in the log).
    void update_layout() override;

    // ---- Virtual operations after filling's, in slot order ----

    // Rebuilds both id lists from the children, sorted by x when a divider is
    // vertical, else by y, and renumbers the segments.
    virtual void rebuild_part_lists();

    // ---- Non-virtual operations ----

    unsigned get_segment_count() const { return static_cast<unsigned>(m_segment_ids.size()); }
    // The index must be below the count.
    segment* get_segment(unsigned index) const;
    unsigned get_div_profile_count() const { return static_cast<unsigned>(m_divprofile_ids.size()); }
    div_profile* get_div_profile(unsigned index) const;
    std::vector<segment*> collect_segments() const;
    // By the first divider's vertical flag; neither without a divider.
    bool is_vertically_segmented() const;
    bool is_horizontally_segmented() const;
    // The divider before (side 0 vertical, side 3 horizontal) or after (side
    // 1 vertical, side 2 horizontal) the segment; null at the ends, for a
    // segment not in the list and for a side across the division.
    div_profile* get_adjacent_div_profile(const segment* s, int side) const;
    // The first segment (divider) strictly between its lower and upper edge,
    // or left and right edge.
    segment* get_segment_at_height(int y) const;
    segment* get_segment_at_x(int x) const;
    div_profile* get_div_profile_at_height(int y) const;
    void add_segment(segment* part);
    void add_div_profile(div_profile* part);
    // Deletes the divider of the id and the segment below (left of) it.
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

private:
    // After reading: the surplus parts of lists that do not divide the
    // filling removed (the last along the division) and told.
    void repair_part_lists();
    // One segment more than dividers (or neither); a first breach is logged.
    bool lists_agree() const;
    // Marks a divider for the back face when this filling is one.
    void direct_to_this(const door& d, div_profile& divider) const;

    std::vector<std::string> m_segment_ids;
    std::vector<std::string> m_divprofile_ids;
    mutable bool m_told_broken_lists = false;
};

class double_filling : public filling
{
public:
    explicit double_filling(translation_repository* repository);
    // The copy takes its two parts by the ids the source stored (D-81).
    double_filling(const double_filling& other);

    // ---- Overrides, in slot order ----

    ~double_filling() override;
    object* do_clone() const override;
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // Binds a part whose id the file lacks, then lets every linked divider
    // below find its twin.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    // "_double_filling".
    std::string get_display_name() const override;
    // Any size unchanged.
    bool adapt_size(vector3<int>& size) override;
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The two parts over the whole size and outline, the back one turned
    // about the vertical axis to the far face.
    void update_layout() override;

    // ---- Non-virtual operations ----

    // The back filling (true) or the front filling (false), or null.
    filling* get_filling(bool back) const;
    // Replaces that part (null removes it); a double filling is refused.
    void set_filling(bool back, filling* f);
    // The divider of the other part at the same height, when both parts are
    // segmented fillings with as many dividers; null otherwise.
    div_profile* find_linked_div_profile(const div_profile* divider) const;

private:
    std::string m_front_filling_id;
    std::string m_back_filling_id;
};

// Orderings of objects by the x or the y of their position.
struct position_x_less
{
    bool operator()(const object* a, const object* b) const;
};
struct position_y_less
{
    bool operator()(const object* a, const object* b) const;
};
// True for an object whose top (position y + height) is above the height.
struct top_above_height
{
    int height;
    bool operator()(const sized_object* o) const;
};

} // namespace zel::doors
