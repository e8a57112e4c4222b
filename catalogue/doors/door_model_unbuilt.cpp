// The operations of the door model's built classes that their later areas
// build: the top profile base's visit by class, by which a door finds its
// top profile.
//
// This file is its own static library, linked after the door model by the
// plug-in and the tests alike. The step that builds one of these operations
// deletes it here; one left behind makes the linker report the operation
// defined twice while this file still serves another.
#include "catalogue/doors/base_top_profile.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/filling.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

// ---- The visit by class of the door's top profile ----

bool base_top_profile::accept(visitor& v, bool go_up)
{
    return visit_as<base_top_profile>(*this, v) || (go_up && sloped_object::accept(v, go_up));
}

} // namespace zel::doors
