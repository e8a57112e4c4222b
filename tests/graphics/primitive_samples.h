// A scene with one primitive of every kind, each with values other than its
// defaults, names with blanks and a parent hierarchy.
#pragma once

#include "graphics/primitives/basic_object.h"

#include <memory>
#include <vector>

namespace zeltest {

// Owns the primitives; objects() gives the plain pointers in scene order.
struct sample_scene
{
    sample_scene();
    std::vector<std::unique_ptr<primitives::basic_object>> owned;
    std::vector<primitives::basic_object*> objects() const;
};

} // namespace zeltest
