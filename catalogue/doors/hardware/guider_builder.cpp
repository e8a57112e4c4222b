// The entry of the guider builder that the door group, the frame and the
// door system call; its steps are in catalogue/doors/hardware/guiders.cpp.
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/hardware/guiders.h"

namespace zel::doors {

void guider_builder::update_guiders(object* o)
{
    auto* f = dynamic_cast<frame*>(o);
    rebuild(f ? f : find_parent_frame(o));
}

} // namespace zel::doors
