// The drawer parts that the article rules, the drawers and the conflict
// visitors read besides the variable-size drawer, the single drawer
// (drawer.h) and the drawer sub-modules (drawer_sub_module.h): the wire and
// file drawers, the variable-size pull shelf, the trouser drawer rack, the
// drawer block, the drawer light and the drawer inserts (mat, inlay,
// dividers, add-on rack); the classes the conflict visitors tell apart
// accept visitors as their own class (D-441). Only the operations that other
// parts of the catalogue read are declared here; the drawers own these
// classes and their operation names, and the step that builds them
// implements them here.
#pragma once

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

class variable_size_pullshelf : public interior_object
{
public:
    explicit variable_size_pullshelf(translation_repository* repository) : interior_object(repository) {}

    // 1 top closed, 2 top open without front, 3 and 4 top open with a front of
    // 78 or 119, 5 top open without front with a D handle.
    virtual int get_variant() const = 0;
    // Stores the variant and sets the front height it gives; a value outside
    // 1 to 5 leaves the height alone.
    void set_variant(int variant);
};

class drawer_variable_section_divider : public interior_object
{
public:
    explicit drawer_variable_section_divider(translation_repository* repository) : interior_object(repository)
    {
    }
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_variable_section_divider, interior_object>(*this, v, go_up);
    }

    // The compartments across the width and across the depth.
    virtual int get_width_sections() const = 0;
    virtual int get_depth_sections() const = 0;
};

// A pull-out rack for trousers built as a variable drawer.
class pants_drawer_rack : public variable_size_drawer
{
public:
    explicit pants_drawer_rack(translation_repository* repository) : variable_size_drawer(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_drawer_rack, variable_size_drawer>(*this, v, go_up);
    }
    // Not made before its own step builds it.
    object* do_clone() const override = 0;
};

// ---- Drawer inserts: laid inside a drawer's body by its fit_insert ----

// The mat on a drawer's floor.
class anti_slip_mat : public interior_object
{
public:
    explicit anti_slip_mat(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<anti_slip_mat, interior_object>(*this, v, go_up);
    }
};

// The inlay of a variable drawer.
class vardrawer_inlay : public interior_object
{
public:
    explicit vardrawer_inlay(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<vardrawer_inlay, interior_object>(*this, v, go_up);
    }
};

// A fixed divider across a drawer.
class drawer_section_divider : public interior_object
{
public:
    explicit drawer_section_divider(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_section_divider, interior_object>(*this, v, go_up);
    }
};

class drawer_fixed_section_divider : public interior_object
{
public:
    explicit drawer_fixed_section_divider(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_fixed_section_divider, interior_object>(*this, v, go_up);
    }
};

class drawer_addon_rack : public interior_object
{
public:
    explicit drawer_addon_rack(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_addon_rack, interior_object>(*this, v, go_up);
    }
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

// A block of variable drawers placed as one; its drawers take their places.
class variable_size_drawer_block : public interior_object
{
public:
    explicit variable_size_drawer_block(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<variable_size_drawer_block, interior_object>(*this, v, go_up);
    }
};

// The light inside a drawer.
class drawer_internal_light : public interior_object
{
public:
    explicit drawer_internal_light(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_internal_light, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
