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

#include "catalogue/doors/door.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/segment_profile.h"

namespace zel::doors {

class segmented_filling;

namespace caravo {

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

class caravo_segment : public segment
{
public:
    explicit caravo_segment(translation_repository* repository) : segment(repository) {}
    // The copy faces nothing: the original's facing segment is not the copy's.
    caravo_segment(const caravo_segment& other) : segment(other) {}

    object* do_clone() const override;
    std::string class_id() const override;
    // The segment's step; then every angled grip of its Caravo door rebuilds
    // its pieces, which follow the segments.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // The segment on the door's other face that faces this one, or null; the
    // door sets it when it lays its faces out.
    virtual caravo_segment* get_facing_segment() const { return m_facing; }
    void set_facing_segment(caravo_segment* facing) { m_facing = facing; }

private:
    caravo_segment* m_facing = nullptr;
};

// A main divider, which the user places: its variant says which of its two
// neighbouring segments keeps its front panel, First or First + 1 (1 the
// segment below, 2 the one above; 3 the one to the left, 4 the one to the
// right), First after construction.
template <int First>
class caravo_main_div_profile : public double_filling_linked_div_profile, public flippable_profile
{
public:
    explicit caravo_main_div_profile(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
    // Side First's state is 1 (shown) on variant First's side, every other
    // side 2 (hidden): sides 3 below and 2 above a horizontal divider, 0 left
    // and 1 right of a vertical one. A variant read out of the pair hides both.
    int get_segment_visibility(int side_kind) const override;
    // First and First + 1 exchange; another value stays.
    void flip() override;
    // The variant under "variant", held to the pair.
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

private:
    int m_variant = First;
};

class caravo_straight_h_div_profile_main : public caravo_main_div_profile<1>
{
public:
    explicit caravo_straight_h_div_profile_main(translation_repository* repository)
        : caravo_main_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
};

class caravo_straight_h_div_profile_secondary : public double_filling_linked_div_profile
{
public:
    explicit caravo_straight_h_div_profile_secondary(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
    // The opposite of its horizontal main's for the same field; 0 without one.
    int get_segment_visibility(int side_kind) const override;
    object* do_clone() const override;
    std::string class_id() const override;
};

class caravo_straight_v_div_profile_main : public caravo_main_div_profile<3>
{
public:
    explicit caravo_straight_v_div_profile_main(translation_repository* repository)
        : caravo_main_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
};

class caravo_straight_v_div_profile_grip_main : public caravo_main_div_profile<3>
{
public:
    explicit caravo_straight_v_div_profile_grip_main(translation_repository* repository)
        : caravo_main_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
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
