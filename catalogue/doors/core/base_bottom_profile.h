// zel::doors::base_bottom_profile: the abstract base of the horizontal
// profile at the foot of every sliding door of every line, with its
// horizontal brush-seal child. The sliding-door hardware owns this class and
// its operation names; docs/catalogue-model.md gives the decided meaning of
// the filling margin. Defined in catalogue/doors/core/base_bottom_profile.cpp.
//
// A line supplies the copy, the type identifier, the shape, the size rules
// and the two margins; the door places and sizes the profile.
#pragma once

#include "modelbase/objects/sized_object.h"

#include <string>

namespace zel::doors {

class brush_seal_hor;
class door;

class base_bottom_profile : public sized_object
{
public:
    // On the fronts layer; resizable in height only.
    explicit base_bottom_profile(translation_repository* repository);
    // The copy names its own copied seal.
    base_bottom_profile(const base_bottom_profile& other);

    // ---- Overrides of sized_object's operations, in slot order ----

    // The sized object's keys, then "brush_seal_hor_id".
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    // A seal id that names no child is told (file, profile, key) and dropped.
    void on_xml_read(const version& application, const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Visits as a base_bottom_profile, else as a sized_object.
    bool accept(visitor& v, bool go_up) override;
    // "ODN_BOTTOM_PROFILE".
    std::string get_display_name() const override;
    // In a view from above, its door's drag handler (the whole door is
    // dragged); none in other views or without a door.
    drag_handler* get_drag_handler(const vector3<double>& view_direction) override;
    // The seal takes the new width.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Virtual operations after sized_object's, in slot order ----

    // The filling's bottom margin: the height of the filling's lower edge
    // above the door's bottom edge (D-31).
    virtual int get_filling_insertion() const = 0;
    // Height at which the lowest segment of a segmented filling begins
    // inside the filling, for that segment's colour.
    virtual int get_first_segment_offset(const refcount_ptr<object_color>& color) const = 0;
    // Replaces the seal child (null removes it); a new seal takes the
    // profile's width and stands on the floor in front of the profile's face z = 0.
    virtual void set_brush_seal_hor(brush_seal_hor* seal);
    virtual brush_seal_hor* get_brush_seal_hor() const;
    // value - 15 for a colour of "MATERIAL_4+5MM", value - 5 for one of
    // "MATERIAL_6MM", else (and without a colour) value.
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const;

private:
    std::string m_seal_id;
};

// The 55 mm bottom profile the floor lock needs. No line makes one; the
// floor lock asks for the kind by class.
class bottom_profile_55mm : public base_bottom_profile
{
public:
    explicit bottom_profile_55mm(translation_repository* repository) : base_bottom_profile(repository) {}
};

// The 6 mm bottom profile, which a chain takes only where every segmented
// filling has one segment that is not glass. No line makes one yet; the
// chain asks for the kind by class.
class bottom_profile_6mm : public base_bottom_profile
{
public:
    explicit bottom_profile_6mm(translation_repository* repository) : base_bottom_profile(repository) {}
};

// Offers a dropped bottom profile to a door, which takes it over: without a
// door system above the door it becomes the door's own; in a system that
// takes it every door of the system chain gets a copy and the offered one is
// deleted once the next one is offered or the plug-in is freed, so that the
// caller that offered it may still use it in its step (D-721); a system
// refuses a null profile with the warning beep. Null door: nothing.
void apply_bottom_profile(door* d, base_bottom_profile* profile);
// Deletes the last offered bottom profile that the doors took copies of.
void release_offered_bottom_profile();

} // namespace zel::doors
