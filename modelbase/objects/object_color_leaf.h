// The article-rule leaf that modelbase files under "PT_OBJECT_COLOR": it
// tests the colour of a zel::object. With the operator "member" the stored
// value names a colour group that must contain the colour; with the other
// operators the colour's id is compared as text (no colour: the empty text).
// Anything but a zel::object fails the test. The catalogue replaces it with
// a leaf of its own.
#pragma once

#include "modelbase/article/booltree.h"

namespace zel::article {

inline constexpr const char PT_OBJECT_COLOR[] = "PT_OBJECT_COLOR";

class object_color_leaf : public booltree_leaf
{
public:
    object_color_leaf();
    ~object_color_leaf() override;
    bool evaluate(const evaluatable& object) const override;
};

booltree_leaf* create_object_color_leaf();

} // namespace zel::article
