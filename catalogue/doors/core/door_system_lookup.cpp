// The line descriptor that applies to any object: its door system's, the one
// of the system being built, or none. Kept apart from the system's own file
// so that a test can link its own look-up.
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"
#include "catalogue/doors/core/system.h"

namespace zel::doors {

doors_info* get_doors_info(const object* o)
{
    const system* s = find_parent_system(o);
    if (!s) {
        s = dynamic_cast<const system*>(o);
    }
    if (s) {
        return find_doors_info(s->get_collection_id());
    }
    return building_doors_info;
}

} // namespace zel::doors
