// The "PT_OBJECT_COLOR" leaf: colour id or colour-group membership of an object.
#include "modelbase/objects/object_color_leaf.h"

#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/object.h"

namespace zel::article {

// Fetches the colour once, then takes one of two paths: group membership, where negation is
// applied here, or a text comparison left to compare_string.
object_color_leaf::object_color_leaf() = default;
object_color_leaf::~object_color_leaf() = default;

bool object_color_leaf::evaluate(const evaluatable& candidate) const
{
    const auto* o = dynamic_cast<const zel::object*>(&candidate);
    if (!o) {
        return false;
    }
    const refcount_ptr<object_color> color = o->get_color();
    if (get_operator() == PO_MEMBER) {
        const refcount_ptr<color_group> group = find_color_group(get_compare_value());
        const bool member = group && group->contains_color(color);
        // Acts as an exclusive or. An unknown group counts as not containing the colour, so with
        // negation set the result is true.
        return member != negate();
    }
    return compare_string(color ? color->get_id() : std::string(), false);
}

booltree_leaf* create_object_color_leaf()
{
    return new object_color_leaf;
}

} // namespace zel::article
