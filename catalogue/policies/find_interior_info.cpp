// The lookup of a part's line by the id word it saved. An archive of its own,
// linked after the plug-in's code, so that tests can put a lookup of their
// own policies in its place.
#include "catalogue/policies/interior_policies.h"

const interior_info* find_interior_info(const std::string& id)
{
    return find_built_interior_policy(id);
}
