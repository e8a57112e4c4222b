// The line descriptor that applies to an object, with the descriptor a
// system double names itself (its `info`) taking the place of its line's.
// The tests of the door system's own look-up link the real one instead.
#include "doubles.h"

#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/doors_info.h"

namespace zel::doors {

doors_info* get_doors_info(const object* o)
{
    const system* s = find_parent_system(o);
    if (!s) {
        s = dynamic_cast<const system*>(o);
    }
    if (!s) {
        return building_doors_info;
    }
    const auto* with_own = dynamic_cast<const catalogue_doubles::system_double*>(s);
    return with_own && with_own->info ? with_own->info : find_doors_info(s->get_collection_id());
}

} // namespace zel::doors
