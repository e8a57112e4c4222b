/*
 * Supplies the neutral answers of a part that overrides nothing, and the cast by which the
 * policies reach a part's answers from a plain object.
 */
#include "catalogue/policies/line_policy_part.h"

#include "modelbase/objects/object.h"

bool line_policy_part::is_line_part(line_part_kind) const
{
    return false;
}

const zel::hinged_door* line_policy_part::as_hinged_door() const
{
    return nullptr;
}

int line_policy_part::get_door_variant() const
{
    return 0;
}

int line_policy_part::get_front_type() const
{
    return 0;
}

bool line_policy_part::is_onlaying() const
{
    return false;
}

int line_policy_part::get_raster_switch_height() const
{
    return 0;
}

int line_policy_part::get_shelf_type() const
{
    return 0;
}

bool line_policy_part::has_steel_shelves() const
{
    return false;
}

bool line_policy_part::has_fixed_depth_394() const
{
    return false;
}

const line_policy_part* as_line_part(const zel::object* object)
{
    // The two types are unrelated by declaration; the cast succeeds when the object's actual class
    // derives from both, and gives null for null.
    return dynamic_cast<const line_policy_part*>(object);
}

bool is_line_part(const zel::object* object, line_part_kind kind)
{
    const line_policy_part* part = as_line_part(object);
    return part && part->is_line_part(kind);
}
