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

class caravo_door : public door
{
public:
    explicit caravo_door(translation_repository* repository) : door(repository) {}

    // Marks every segment listed unless it is hidden, and the back filling's
    // segments with "FLAG_REVERSE_BACK_AND_FRONT_COLORS_ON_ORDER".
    virtual void update_segment_flags() = 0;
};

class caravo_segment : public segment
{
public:
    explicit caravo_segment(translation_repository* repository) : segment(repository) {}
    // The copy faces nothing: the original's facing segment is not the copy's.
    caravo_segment(const caravo_segment& other) : segment(other) {}

    object* do_clone() const override;
    std::string class_id() const override;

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
template <int First> class caravo_main_div_profile : public double_filling_linked_div_profile
{
public:
    explicit caravo_main_div_profile(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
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
