// zel::doors::base_top_profile: the base of the horizontal profile along the
// top edge of a sliding door (the Dalent standard line's is the only one). It
// holds the link to its horizontal brush seal and the material-thickness
// rule; a line's profile supplies the geometry and the two dimensions. The
// sliding-door system assembly owns this class and its operation names.
#pragma once

#include "modelbase/objects/sloped_object.h"

#include <string>

namespace zel::doors {

class brush_seal_hor;
class door;

class base_top_profile : public sloped_object
{
public:
    // No seal; on the fronts layer, resized along its height only.
    explicit base_top_profile(translation_repository* repository);
    // The copy finds its seal among the copied children.
    base_top_profile(const base_top_profile& other);
    base_top_profile& operator=(const base_top_profile&) = delete;

    // The sloped object's keys, then "brush_seal_hor_id" (written also when empty).
    void do_read_from_xml(const xml::tag& element, const version& application,
                          const version& collection) override;
    void do_write_to_xml(xml::tag& element) const override;
    // Visits as a base_top_profile, else as a sloped_object.
    bool accept(visitor& v, bool go_up) override;
    // The seal is as wide as the profile.
    void on_set_size(const vector3<int>& old_size, const vector3<int>& new_size) override;

    // ---- Virtual operations after sloped_object's, in slot order ----

    // The height the profile takes at the top of the door; the door's filling
    // layout uses it instead of the door's own top margin.
    virtual int get_top_inset() const = 0;
    virtual int get_material_allowance(const refcount_ptr<object_color>& color) const = 0;
    // Takes ownership of the seal and places it under the profile, as wide
    // as the profile; null removes the seal.
    virtual void set_brush_seal(brush_seal_hor* seal);
    virtual object* get_brush_seal() const;
    // The value less 15 for a colour of "MATERIAL_4+5MM", less 5 for one of
    // "MATERIAL_6MM"; the value for any other colour or none.
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const;

private:
    std::string m_seal_id;
};

// Hands a top profile dropped on a door of a system to every door of the
// system's chain, each its own copy, and deletes the offered one; without a
// system above the door nothing is placed and the offered profile is deleted.
// A missing profile is refused with the warning beep.
void distribute_top_profile(door* d, base_top_profile* profile);

} // namespace zel::doors
