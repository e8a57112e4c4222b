// The walk along a chain of door systems: the first of the chain and the
// systems from it to the right. Every walk remembers the systems it met, so
// that a ring, or the links of a damaged design that loop or point one way
// only, end it. It keeps an object file of its own: the chain's operations
// (system_chain.cpp) have test doubles, the walk has none.
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/system.h"
#include "catalogue/doors/assembly/system_chain.h"

#include <unordered_set>

namespace zel::doors {

system* first_of_chain(system* s)
{
    if (!s) {
        return nullptr;
    }
    std::unordered_set<const system*> seen{s};
    system* first = s;
    for (system* left = s->get_neighbour(false); left && seen.insert(left).second;
         left = left->get_neighbour(false)) {
        first = left;
    }
    return first;
}

std::vector<system*> systems_of_chain(system* s)
{
    std::vector<system*> chain;
    std::unordered_set<const system*> seen;
    for (system* at = first_of_chain(s); at && seen.insert(at).second; at = at->get_neighbour(true)) {
        chain.push_back(at);
    }
    // Links that point one way only can lead the walk past the system it
    // started from; the system itself always belongs to its chain.
    if (s && !seen.count(s)) {
        chain.push_back(s);
    }
    return chain;
}

bool chain_is_ring(const std::vector<system*>& chain)
{
    return chain.size() > 1 && chain.back()->get_neighbour(true) == chain.front() &&
           chain.front()->get_neighbour(false) == chain.back();
}

void update_system_chain(object* o)
{
    if (system* s = o ? find_parent_system(o) : nullptr) {
        update_chain(s);
    }
}

} // namespace zel::doors
