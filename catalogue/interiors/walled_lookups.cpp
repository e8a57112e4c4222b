// The nearest walled interior and walled module above an object.
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"

namespace zel {

namespace interiors_walled_lookups {

template <class T> T* nearest_ancestor(object* o)
{
    for (object* p = o ? o->get_parent() : nullptr; p; p = p->get_parent()) {
        if (auto* found = dynamic_cast<T*>(p)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace interiors_walled_lookups

walled_interior* find_walled_interior(object* o)
{
    return interiors_walled_lookups::nearest_ancestor<walled_interior>(o);
}

walled_module* find_walled_module(object* o)
{
    return interiors_walled_lookups::nearest_ancestor<walled_module>(o);
}

} // namespace zel
