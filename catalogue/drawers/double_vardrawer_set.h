// zel::double_vardrawer_set: two variable-size drawers behind one front,
// sold and placed as one drawer. The drawers subsystem owns this class and
// its operation names.
#pragma once

#include "catalogue/drawers/variable_size_drawer.h"

namespace zel {

class double_vardrawer_set : public variable_size_drawer
{
public:
    explicit double_vardrawer_set(translation_repository* repository) : variable_size_drawer(repository) {}
};

} // namespace zel
