// zel::module_side: the side panel between two modules of a walled interior
// (and at the run's two ends). It knows the modules on its left and right by
// id, fits its height to the taller of them and follows slopes and lighting.
// The interior carcass parts own this class and its operation names.
#pragma once

#include "catalogue/interiors/interior_object.h"

namespace zel {

class module;

class module_side : public interior_object
{
public:
    explicit module_side(translation_repository* repository) : interior_object(repository) {}

    // ---- Non-virtual operations ----

    // Store the neighbour's object id (empty for none).
    void set_left_module(module* left);
    void set_right_module(module* right);
    // The neighbour found by its id in the object space; null when none.
    module* get_left_module() const;
    module* get_right_module() const;
};

} // namespace zel
