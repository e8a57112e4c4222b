// zel::stepped_object: a free-standing catalogue object, placed directly in
// the room and not inside an interior, whose width, height and depth may
// only take the values of a fixed step table: the beds and the stand-alone
// Vintra elements. It keeps the size on the steps while the user places and
// sizes the object, pulls the position onto walls and other objects, and
// checks that a size fits into the free floor space and under the ceiling
// and slopes. zel::step_info is the table, one shared instance per line.
// The beds subsystem owns these classes and their operation names.
#pragma once

#include "catalogue/part_base/interior_object.h"

#include <vector>

namespace zel {

class adapt_position_visitor;

// Allowed widths, heights and depths (tenths of a millimetre); a line's
// table fills the lists. Operations sort copies, never the stored order.
struct step_info
{
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> depths;
};

class stepped_object : public interior_object
{
public:
    // Objects point to their line's shared table; they do not own it.
    stepped_object(translation_repository* repository, const step_info* /*table*/)
        : interior_object(repository)
    {
    }

    // ---- Virtual operations after interior_object's, in slot order ----

    virtual adapt_position_visitor* get_adapt_position_visitor() = 0;
    // The objects left out when the position is pulled onto nearby objects.
    virtual std::vector<object*> get_magnetism_exceptions(object_space* space) = 0;
    virtual bool snap_placing_position(sized_object* placed, vector3<int>& position, object* reference) = 0;
    virtual bool fit_into_free_space(sized_object* placed, vector3<int>& size, object* reference) = 0;
    virtual bool rotates_by_drag_direction() const = 0;
    // Clamp the index into the sorted heights (depths) and keep it; answer the index.
    virtual int set_height_step_index(int index) = 0;
    virtual int set_depth_step_index(int index) = 0;
    // Which measures are free of the steps while the object is in precise placing.
    virtual vector3<bool> get_step_flags() const = 0;
};

} // namespace zel
