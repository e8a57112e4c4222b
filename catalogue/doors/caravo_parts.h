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

class caravo_straight_h_div_profile_main : public double_filling_linked_div_profile
{
public:
    explicit caravo_straight_h_div_profile_main(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
    // The variant under "variant".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // 1 when the segment below keeps its front panel, 2 the one above.
    virtual int get_variant() const { return m_variant; }
    // Only 1 or 2 is taken; another value changes nothing.
    void set_variant(int value)
    {
        if (value == 1 || value == 2) {
            m_variant = value;
        }
    }

private:
    int m_variant = 1;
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

class caravo_straight_v_div_profile_main : public double_filling_linked_div_profile
{
public:
    explicit caravo_straight_v_div_profile_main(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
    // The variant under "variant".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // 3 when the segment to the left keeps its front panel, 4 the one to the right.
    virtual int get_variant() const { return m_variant; }
    // Only 3 or 4 is taken; another value changes nothing.
    void set_variant(int value)
    {
        if (value == 3 || value == 4) {
            m_variant = value;
        }
    }

private:
    int m_variant = 3;
};

class caravo_straight_v_div_profile_grip_main : public double_filling_linked_div_profile
{
public:
    explicit caravo_straight_v_div_profile_grip_main(translation_repository* repository)
        : double_filling_linked_div_profile(repository)
    {
    }
    object* do_clone() const override;
    std::string class_id() const override;
    // The variant under "variant".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;

    // 3 when the segment to the left keeps its front panel, 4 the one to the right.
    virtual int get_variant() const { return m_variant; }
    // Only 3 or 4 is taken; another value changes nothing.
    void set_variant(int value)
    {
        if (value == 3 || value == 4) {
            m_variant = value;
        }
    }

private:
    int m_variant = 3;
};

} // namespace caravo

// The front and back segmented fillings of a door's double filling; null
// when the door has no double filling or that face is not segmented.
segmented_filling* get_front_segmented_filling(const door* d);
segmented_filling* get_back_segmented_filling(const door* d);

// The nearest ancestor of the object that is a Caravo door; null for none or
// no object.
caravo::caravo_door* find_parent_caravo_door(const object* o);

} // namespace zel::doors
