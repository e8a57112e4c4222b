// The Caravo classes the line descriptor reads: the common door base
// zel::doors::caravo::caravo_door, whose double filling holds a front and a
// back segmented filling of Caravo segments, the Caravo segment, and the
// straight main and secondary divider profiles (the vertical main one with
// a grip carries the grip on its left (variant 3) or right (variant 4)
// front). Only the operations that other parts of the catalogue call are
// declared here; the Caravo door style owns these classes and their operation
// names, and the step that builds the style implements the rest here (with
// their data and their other operations). Each segment and divider class
// answers its own type identifier and copies itself as its own class.
#pragma once

#include "catalogue/doors/core/door.h"
#include "catalogue/doors/core/segment.h"
#include "catalogue/doors/core/segment_profile.h"
#include "graphics/primitives/box.h"
#include "graphics/primitives/path_extrusion.h"
#include "graphics/primitives/polygon.h"

#include <vector>

namespace zel::doors {

class segmented_filling;

namespace caravo {

// On a Caravo door that lost a main divider: its next environment step
// rebuilds the faces.
inline constexpr char FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE[] = "FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE";
// On a Caravo segment whose size changed: its next environment step finds
// its facing segment again.
inline constexpr char FLAG_CARAVO_RECALC_MATCHING_SEGMENT[] = "FLAG_CARAVO_RECALC_MATCHING_SEGMENT";

class caravo_angled_grip;
class caravo_segment;

class caravo_door : public door
{
public:
    explicit caravo_door(translation_repository* repository) : door(repository) {}

    // An angled grip becomes a child and builds its pieces on the door; the
    // rest as the door.
    bool do_add_object(object* child, bool& handled) override;
    // The angled grip; the rest as the door.
    bool accept_object(object* o) override;
    // The door's step; then, in a door system and not while a design is
    // read, replace_angled_grips.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // The door's step; then a door whose filling was copied from another
    // lets its linked dividers find their partners again, and a door that
    // lost a main divider rebuilds its faces from its first remaining linked
    // divider (without dividers by the rule of a door without dividers).
    void calc_env_dependencies() override;
    // The front filling, whatever filling is given: its dividers divide both faces.
    segmented_filling* get_segments_filling(segmented_filling* f) override;
    // One segment per field: the front segment where it shows its panel,
    // else the back segment facing it.
    std::vector<segment*> get_segments() const override;
    // The back segments of the fields that show both panels (extra fillings).
    std::vector<segment*> get_back_segments() const override;
    // Each field's share of the door's width, the dividers counted whole to
    // both neighbours and their overlap shared out evenly: the shares of one
    // face add up to 1; the back segment of a field takes its front
    // segment's share.
    void update_segment_ratios() override;
    // The door's layout; then the front filling is divided when too wide.
    void layout_filling() override;

    // Inserts a main divider into the front filling and its new secondary at
    // the mirrored place into the back filling, cuts the segments it falls
    // into on both faces and rebuilds the faces from it. The position is in
    // the door's coordinates. The door owns the divider afterwards; nothing
    // happens (and the divider is freed) without a front and a back
    // segmented filling.
    void add_caravo_div_profile(double_filling_linked_div_profile* main);

    // Every segment below the door is listed exactly when it is not hidden;
    // the back filling's segments carry
    // "FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER", the others not.
    virtual void update_segment_flags();

    // Whether the segment's panel may be taken away (hidden): in a door
    // without dividers one of the two panels while both are shown; in a door
    // divided side by side a segment whose neighbouring dividers do not show
    // it; never in a door divided one above the other, nor without a front
    // and a back segmented filling.
    virtual bool can_delete_segment(const segment* s) const;
    // Exchanges front and back: the first flippable linked divider of the
    // front filling turns and the others follow it, alternating; without
    // dividers the first front and back segments exchange their hidden flags;
    // then replace_angled_grips. Nothing without a front and a back
    // segmented filling.
    virtual void flip_filling();

    // Re-derives the dividers' variants from the reference (alternating to
    // both ends) and the segments' hidden flags from the dividers; a null
    // reference, or one not in the front filling, shows the first back
    // segment and hides the first front one.
    // Ends with replace_angled_grips.
    void sync_segment_structure(div_profile* reference);

    // Whether an angled grip may stand at the edge (0 the front filling's
    // first segment, 1 its last) on the side (0 front, 1 back): always in a
    // door divided one above the other; otherwise when that edge's front
    // segment (front) or its facing segment (back) is hidden, both being
    // Caravo segments. False without a front segmented filling.
    virtual bool is_angled_grip_allowed(int edge, int side) const;
    // Every angled grip below the door, at any depth.
    std::vector<caravo_angled_grip*> collect_angled_grips() const;
    // Each angled grip placed and sized again from its centre (one whose
    // centre is in the left half but more than 500 from the left edge goes
    // to the right edge); a grip the door no longer takes is deleted.
    virtual void replace_angled_grips();
};

// A divider whose two sides can be exchanged: which of its neighbouring
// segments keeps the front panel.
class flippable_profile
{
public:
    virtual ~flippable_profile() = default;
    virtual void flip() = 0;
};

// A segment of a Caravo door's face. In the front view it shows its fill
// marker 50 mm from its lower left corner: a grey base carrying the
// segment's own plate (in its colour; only the plate's edge while the
// segment is hidden) in front and the facing segment's plate (in that
// segment's colour; only the edge while it is hidden or missing) behind.
class caravo_segment : public segment
{
public:
    // The pieces of the fill marker.
    enum marker_part
    {
        marker_base,
        marker_own_edge,
        marker_facing_edge,
        marker_own_plate,
        marker_facing_plate,
    };

    explicit caravo_segment(translation_repository* repository);
    // The copy faces nothing: the original's facing segment is not the copy's.
    caravo_segment(const caravo_segment& other);
    // The segments that face this one forget it, whatever deletes it (a
    // divider taken away, a face built anew), so that none reads it freed.
    ~caravo_segment() override;

    object* do_clone() const override;
    std::string class_id() const override;
    // The segment's; then the own plate of the marker takes the colour and,
    // shown, the new colour goes to a hidden facing segment too, so that an
    // extra filling shows its field's colours.
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The segment's, then the fill marker (category 38: front view and drawings).
    void do_publish(unsigned flags) override;
    // The segment's, then the marker's depths: the base 2 mm, the facing
    // plate 3 mm and the own plate 4 mm in front of the segment's front face.
    void recalc_primitives() override;
    // "Segment n - Front" or "Segment n - Back" below a Caravo door.
    std::string get_display_name() const override;
    // The segment's step; then, when its size changed, it finds its facing
    // segment again.
    void calc_env_dependencies() override;
    // The segment's step; then it marks itself to find its facing segment
    // again, and every angled grip of its Caravo door rebuilds its pieces,
    // which follow the segments.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;
    // A back segment of a door divided side by side takes the number of the
    // front segment of its field; otherwise the segment's number.
    int get_number() const override;
    // As the segment's, but with both neighbouring dividers counted whole.
    int get_nominal_size() const override;
    // The door's price shares decide: the door sets them per field.
    bool uses_precalculated_price_factors() const override { return true; }
    // The segment's; then the marker's facing plate takes the back colour
    // and, shown, a hidden facing segment takes the back colour (or the
    // own-back-colour flag) too.
    void on_back_color_changed(const refcount_ptr<object_color>& old_color,
                               const refcount_ptr<object_color>& new_color) override;
    void on_back_color_flag_changed(bool old_value, bool new_value) override;

    // The segment on the door's other face that faces this one, or null; the
    // door sets it when it lays its faces out.
    virtual caravo_segment* get_facing_segment() const { return m_facing; }
    void set_facing_segment(caravo_segment* facing);
    // Finds the facing segment again: the segment of the double filling's
    // other face that covers this segment's centre (across a side-by-side
    // division in the other face's coordinates, else at the same height);
    // none outside a double filling of two segmented faces.
    void recalc_facing_segment();

    const primitives::basic_object& get_marker(marker_part part) const;

private:
    // The facing segment when it is hidden and this one shown; else null.
    caravo_segment* hidden_facing_of_shown() const;
    void build_marker();

    caravo_segment* m_facing = nullptr;
    // The segments whose facing segment this one is.
    std::vector<caravo_segment*> m_faced_by;
    // The id of the colour last given to the facing plate; emptied whenever
    // the facing segment is found again.
    std::string m_facing_plate_color_id;
    primitives::polygon m_marker_base;
    primitives::polygon m_own_edge;
    primitives::polygon m_facing_edge;
    primitives::box m_own_plate;
    primitives::box m_facing_plate;
};

// A main divider, which the user places: its variant says which of its two
// neighbouring segments keeps its front panel, First or First + 1 (1 the
// segment below, 2 the one above; 3 the one to the left, 4 the one to the
// right), First after construction. It stands in the front filling of a
// Caravo door; its partner, a secondary of its kind, stands behind it in the
// back filling and answers for the back segments.
template <int First>
class caravo_main_div_profile : public double_filling_linked_div_profile, public flippable_profile
{
public:
    // The size, the default profile colour, the fronts layer, the id base;
    // vertical for the vertical kinds.
    caravo_main_div_profile(translation_repository* repository, const vector3<int>& size, const char* id_base);
    caravo_main_div_profile(const caravo_main_div_profile& other) = default;
    // Taken out of a Caravo door that lives on, the door rebuilds its faces
    // at its next environment step ("FLAG_CARAVO_RECALC_SEGMENT_STRUCTURE").
    // Destroyed with the door (or an ancestor of it), nothing is flagged.
    ~caravo_main_div_profile() override;
    // The box centred on the depth of the double filling that holds it.
    void recalc_primitives() override;
    // Side First's state is 1 (shown) on variant First's side, every other
    // side 2 (hidden): sides 3 below and 2 above a horizontal divider, 0 left
    // and 1 right of a vertical one. A variant read out of the pair hides both.
    int get_segment_visibility(int side_kind) const override;
    // First and First + 1 exchange; another value stays.
    void flip() override;
    // The variant under "variant": one of the line's four as read, else First.
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    virtual int get_variant() const { return m_variant; }
    // Only First or First + 1 is taken; another value changes nothing.
    void set_variant(int value)
    {
        if (value == First || value == First + 1) {
            m_variant = value;
        }
    }

protected:
    // The new secondary linked both ways with this main, flagged for the
    // back filling ("FLAG_DOUBLE_FILLING_BACK"); the caller owns it.
    double_filling_linked_div_profile* link_partner(double_filling_linked_div_profile* secondary);

private:
    int m_variant = First;
};

// A secondary divider: the partner of a main in the back filling. It is
// never drawn and keeps no state: it answers for the back segments by asking
// its main (0 without a main of its kind).
class caravo_secondary_div_profile : public double_filling_linked_div_profile
{
public:
    caravo_secondary_div_profile(translation_repository* repository, const vector3<int>& size, const char* id_base);
    void do_publish(unsigned flags) override;
};

class caravo_straight_h_div_profile_main : public caravo_main_div_profile<1>
{
public:
    // 1000 x 145 x 435, horizontal.
    explicit caravo_straight_h_div_profile_main(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Goes into the door with its secondary (as add_caravo_div_profile) when
    // the door is a Caravo door that takes it; the door's own divider rules
    // (one orientation) hold for the dividers a too tall door adds itself.
    bool places_itself() const override { return true; }
    void place_in_door(door* d) override;
    double_filling_linked_div_profile* create_partner() override;
};

class caravo_straight_h_div_profile_secondary : public caravo_secondary_div_profile
{
public:
    // 1000 x 145 x 140, horizontal.
    explicit caravo_straight_h_div_profile_secondary(translation_repository* repository);
    // The opposite of its horizontal main's for the same field; 0 without one.
    int get_segment_visibility(int side_kind) const override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // A new horizontal main, not linked.
    double_filling_linked_div_profile* create_partner() override;
};

class caravo_straight_v_div_profile_main : public caravo_main_div_profile<3>
{
public:
    // 145 x 1000 x 435, vertical.
    explicit caravo_straight_v_div_profile_main(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // Width / 2 less the colour's allowance: 62, 52 for "MATERIAL_4+5MM", 42
    // for "MATERIAL_6MM".
    int get_segment_edge_offset(const refcount_ptr<object_color>& color) const override;
    double_filling_linked_div_profile* create_partner() override;
};

class caravo_straight_v_div_profile_secondary : public caravo_secondary_div_profile
{
public:
    // 145 x 1000 x 140, vertical.
    explicit caravo_straight_v_div_profile_secondary(translation_repository* repository);
    // Left (0) shown when its main keeps the left front panel (3), right (1)
    // when it keeps the right one (4), else 2; 0 without a vertical main.
    int get_segment_visibility(int side_kind) const override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    int get_segment_edge_offset(const refcount_ptr<object_color>& color) const override;
    double_filling_linked_div_profile* create_partner() override;
};

// The vertical main whose front part stands on one side only: the side whose
// front panel is hidden shows the front part's face as a grip edge. Its
// section (450 wide, 435 deep) is its visible geometry.
class caravo_straight_v_div_profile_grip_main : public caravo_main_div_profile<3>
{
public:
    // 450 x 1000 x 435, vertical.
    explicit caravo_straight_v_div_profile_grip_main(translation_repository* repository);
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    // The section instead of the box.
    void do_publish(unsigned flags) override;
    // The box, then the section of the variant (variant 4 keeps the right
    // front panel; 3 is its mirror image) centred on the double filling's depth.
    void recalc_primitives() override;
    // 355 on the side that keeps its front panel, 50 on the other; 5 more
    // for a colour of "MATERIAL_4+5MM".
    int get_panel_offset(const refcount_ptr<object_color>& color, int side_kind) const override;
    double_filling_linked_div_profile* create_partner() override;
    const primitives::path_extrusion& get_section() const { return m_section; }

private:
    primitives::path_extrusion m_section;
};

class caravo_straight_v_div_profile_grip_secondary : public caravo_secondary_div_profile
{
public:
    // 450 x 1000 x 140, vertical.
    explicit caravo_straight_v_div_profile_grip_secondary(translation_repository* repository);
    // As the vertical secondary, but 3 for a hidden side; 0 without a grip main.
    int get_segment_visibility(int side_kind) const override;
    object* do_clone() const override;
    bool accept(visitor& v, bool go_up) override;
    std::string class_id() const override;
    std::string get_display_name() const override;
    // 335 on the side that keeps its panel, 50 on the other; 5 more for a
    // colour of "MATERIAL_4+5MM".
    int get_panel_offset(const refcount_ptr<object_color>& color, int side_kind) const override;
    double_filling_linked_div_profile* create_partner() override;
};

extern template class caravo_main_div_profile<1>;
extern template class caravo_main_div_profile<3>;

} // namespace caravo

// The front and back segmented fillings of a door's double filling; null
// when the door has no double filling or that face is not segmented.
segmented_filling* get_front_segmented_filling(const door* d);
segmented_filling* get_back_segmented_filling(const door* d);

// The nearest ancestor of the object that is a Caravo door; null for none or
// no object.
caravo::caravo_door* find_parent_caravo_door(const object* o);

} // namespace zel::doors
