// zel::hinged_door: what the turning-door policies (turning_door_info) ask of
// the door they answer for: the door as a sized part of the design (its class,
// colour, size, children and translations), its back colour, aluminium frame
// and slope, its grip, the doors beside it, and whether it stands in a corner
// module and faces the corner there. The policies find the door through this
// class, so that they need not know the parts above them;
// catalogue/turning_doors/turning_door.h implements it (every turning door is
// one).
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <vector>

namespace zel {

class object;
class sized_object;

class hinged_door
{
public:
    // The door itself, as a sized part.
    virtual const sized_object& get_door_part() const = 0;
    // The colour of the door's back board (null: the front colour).
    virtual refcount_ptr<object_color> get_back_color() const = 0;
    virtual bool has_alu_frame() const = 0;
    // A slope cuts the door.
    virtual bool is_sloped() const = 0;
    // The door's grip, or null.
    virtual const object* get_grip_part() const = 0;
    // The turning doors of its module and of the modules beside it (the
    // door among them), whose push-to-open grips bar a lock.
    virtual std::vector<const hinged_door*> get_hinged_doors_beside() const = 0;
    // The door stands in a corner module (its parent is one).
    virtual bool stands_in_corner_module() const = 0;
    // It stands in a corner module and faces the corner there.
    virtual bool faces_its_corner() const = 0;

protected:
    ~hinged_door() = default;
};

} // namespace zel
