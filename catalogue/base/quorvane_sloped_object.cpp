// The catalogue object base on the sloped object.
#include "catalogue/base/quorvane_sloped_object.h"

#include "modelbase/objects/visitor.h"

namespace zel {

quorvane_sloped_object::quorvane_sloped_object(translation_repository* repository) : sloped_object(repository)
{
    // The base constructor has finished by now and subclass bodies follow, so this name holds
    // until one of them sets another.
    set_id("quorvane_sloped_object");
}

// The bases hold all the state, so the memberwise copy is complete; a data member added to this
// class would be copied by it too.
quorvane_sloped_object::quorvane_sloped_object(const quorvane_sloped_object& other) = default;

quorvane_sloped_object::~quorvane_sloped_object() = default;

bool quorvane_sloped_object::accept(visitor& v, bool go_up)
{
    // The call names sized_object on purpose of the class qualifier, so it bypasses the direct
    // base sloped_object. Changing it to sloped_object::accept would change which visitors reach
    // these objects.
    return visit_as<quorvane_sloped_object>(*this, v) || (go_up && sized_object::accept(v, go_up));
}

} // namespace zel
