// zel::drawer_sub_module and zel::drawer_sub_module_v2: a self-contained
// block of inlaying variable-size drawers with its own side, top and bottom
// boards that stands on a shelf of a walled module, usually behind turning
// doors; the drawers in it take their position, size and policy from it.
// The second generation also reads the doors in front of it. The drawers
// subsystem owns these classes and their operation names.
#pragma once

#include "catalogue/part_base/interior_object.h"

namespace zel {

class interior_grip;
class variable_size_drawer;

class drawer_sub_module : public interior_object
{
public:
    explicit drawer_sub_module(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_sub_module, interior_object>(*this, v, go_up);
    }

    // The place and size the sub-module's layout gives a drawer that is put
    // in at the asked place and size; here the asked ones (the layout comes
    // with the sub-module's own step).
    virtual vector3<int> get_drawer_position(const variable_size_drawer*, const vector3<int>& position) const
    {
        return position;
    }
    virtual vector3<int> get_drawer_size(const variable_size_drawer*, const vector3<int>& size) const
    {
        return size;
    }
};

class drawer_sub_module_v2 : public interior_object
{
public:
    explicit drawer_sub_module_v2(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_sub_module_v2, interior_object>(*this, v, go_up);
    }

    // The sub-module's height number: here its height in whole millimetres
    // divided by 123 without remainder (1550 gives 1, 2460 gives 2); a line
    // with another scale answers its own.
    virtual double get_height_number() const { return get_height() / 10 / 123; }

    // Marks the sub-module to follow the turning doors in front of it.
    void mark_doors_changed();

    // As drawer_sub_module's: the asked place and size here.
    virtual vector3<int> get_drawer_position(const variable_size_drawer*, const vector3<int>& position) const
    {
        return position;
    }
    virtual vector3<int> get_drawer_size(const variable_size_drawer*, const vector3<int>& size) const
    {
        return size;
    }
    // Gives the sub-module's other drawers the push-to-open grip (or the
    // plain grip) that one drawer got; nothing here.
    virtual void align_push_to_open_grips(variable_size_drawer*, interior_grip*) {}
};

} // namespace zel
