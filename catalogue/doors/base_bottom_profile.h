// zel::doors::base_bottom_profile: the abstract base of the horizontal
// profile at the foot of every sliding door of every line, with its
// horizontal brush-seal child. The sliding-door hardware owns this class and
// its operation names; docs/catalogue-model.md gives the decided meaning of
// the filling margin.
#pragma once

#include "modelbase/objects/sized_object.h"

namespace zel::doors {

class brush_seal_hor;
class door;

class base_bottom_profile : public sized_object
{
public:
    explicit base_bottom_profile(translation_repository* repository) : sized_object(repository) {}

    // Visits as a base_bottom_profile, else as a sized_object.
    bool accept(visitor& v, bool go_up) override;

    // ---- Virtual operations after sized_object's, in slot order ----

    // The filling's bottom margin: the height of the filling's lower edge
    // above the door's bottom edge.
    virtual int get_filling_insertion() const = 0;
    // Height at which the lowest segment of a segmented filling begins
    // inside the filling, for that segment's colour.
    virtual int get_first_segment_offset(const refcount_ptr<object_color>& color) const = 0;
    virtual void set_brush_seal_hor(brush_seal_hor* seal) = 0;
    virtual brush_seal_hor* get_brush_seal_hor() const = 0;
    // value - 15 for a colour of "MATERIAL_4+5MM", value - 5 for one of
    // "MATERIAL_6MM", else (and without a colour) value.
    virtual int adjust_for_material(int value, const refcount_ptr<object_color>& color) const = 0;
};

// Puts a dropped bottom profile on a door alone or on every door of its system chain.
void apply_bottom_profile(door* d, base_bottom_profile* profile);

} // namespace zel::doors
