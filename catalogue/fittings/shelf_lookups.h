// The lookups that find, among the direct children of a parent, the nearest
// child of a class below or above a point (shelves and drawer sub-modules
// for the glass inset), and the class test that tells a plain shelf or
// plain corner shelf from every other part (the rod's shelf-top rule). The
// interior fittings own these names.
//
// Only a child's position (its bottom edge) and width are compared: its
// height, its depth and the point's z play no part.
#pragma once

#include "graphics/vector3.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/objects/visitor.h"

namespace zel {

class corner_shelf;
class shelf;

// The T child (subclasses included) within x <= point.x <= x + width whose
// y qualifies against the point's, the one whose y the comparison prefers;
// the first met on equal y; null when none.
template <class T, class Qualifies, class Prefers>
T* find_child_by_height(const object* parent, const vector3<int>& point, Qualifies qualifies, Prefers prefers)
{
    T* best = nullptr;
    if (!parent) {
        return nullptr;
    }
    for (object* child : parent->get_child_objects()) {
        auto* t = dynamic_cast<T*>(child);
        if (!t) {
            continue;
        }
        const vector3<int>& p = t->get_position();
        if (qualifies(p.y, point.y) && p.x <= point.x && point.x <= p.x + t->get_width() &&
            (!best || prefers(p.y, best->get_position().y))) {
            best = t;
        }
    }
    return best;
}

// The T child with y < point.y whose y is greatest.
template <class T> T* find_child_below(const object* parent, const vector3<int>& point)
{
    return find_child_by_height<T>(parent, point, [](int y, int at) { return y < at; },
                                   [](int y, int best) { return y > best; });
}

// The T child with y >= point.y whose y is least.
template <class T> T* find_child_above(const object* parent, const vector3<int>& point)
{
    return find_child_by_height<T>(parent, point, [](int y, int at) { return y >= at; },
                                   [](int y, int best) { return y < best; });
}

// Accepted without passing on (object.accept(visitor, false)), it answers
// true exactly for an object whose own class is shelf or corner_shelf.
class verify_shelf_top_visitor : public visitor, public base_visitor<shelf>, public base_visitor<corner_shelf>
{
public:
    void visit(shelf&) override {}
    void visit(corner_shelf&) override {}
};

} // namespace zel
