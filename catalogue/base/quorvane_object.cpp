// The catalogue object base on the sized object.
#include "catalogue/base/quorvane_object.h"

#include "modelbase/objects/visitor.h"

namespace zel {

quorvane_object::quorvane_object(translation_repository* repository) : sized_object(repository)
{
    // Runs before the constructor bodies of subclasses, so a name they set replaces this one.
    set_id("quorvane_object");
}

// The class has no members of its own, so copying the bases is the whole copy.
quorvane_object::quorvane_object(const quorvane_object& other) = default;

quorvane_object::~quorvane_object() = default;

bool quorvane_object::accept(visitor& v, bool go_up)
{
    // The order matters: the more specific class is offered first, and the || stops there on
    // success, so the sized object's accept is not asked as well.
    return visit_as<quorvane_object>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

bool quorvane_object::keeps_negative_read_size() const
{
    return false;
}

bool quorvane_object::turns_placed_objects_to_viewer() const
{
    return false;
}

// Empty rather than pure virtual, so that classes without parts to choose from need not override
// it.
void quorvane_object::update_listed_parts() {}

} // namespace zel
