// The drawer parts that the article rules, the drawers and the conflict
// visitors read besides the variable-size drawer, the single drawer
// (drawer.h) and the drawer sub-modules (drawer_sub_module.h): the wire and
// file drawers; the drawer inserts are built in drawer_inserts.h, the pull
// shelf and the trouser drawer rack in drawer_pullouts.h, the drawer block
// in drawer_block.h. The classes the conflict visitors tell apart accept
// visitors as their own class (D-441). Of the classes not built yet only the operations that other
// parts of the catalogue read are declared here; the drawers own these
// classes and their operation names.
#pragma once

#include "catalogue/drawers/drawer_block.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_pullouts.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/part_base/interior_object.h"

namespace zel {

// A wire basket drawer on runners.
class wire_drawer : public interior_object
{
public:
    explicit wire_drawer(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wire_drawer, interior_object>(*this, v, go_up);
    }
};

// A drawer for hanging files.
class file_drawer : public interior_object
{
public:
    explicit file_drawer(translation_repository* repository) : interior_object(repository) {}
};

class walled_module;

// A variable drawer of the Vintra variable interiors: two of them may share
// one place in a module, the upper taking over the older one's upper part.
class vintra_var_drawer : public variable_size_drawer
{
public:
    explicit vintra_var_drawer(translation_repository* repository) : variable_size_drawer(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<vintra_var_drawer, variable_size_drawer>(*this, v, go_up);
    }

    // Whether the position is a place of the module's drawer raster, by the
    // Vintra drawers' own rules.
    bool snap_position_in_module(const walled_module* module, const vector3<int>& position) const override = 0;
};

} // namespace zel
