// The drawer box (a drawer of fixed depths standing behind the module's
// doors) and the drawer box blende (the front panel that divides a module
// above or beside drawer boxes). The drawers own these classes and their
// operation names; the step that builds them implements them here.
#pragma once

#include "catalogue/drawers/drawer.h"

#include <string>

namespace zel {

class drawer_box : public drawer
{
public:
    explicit drawer_box(translation_repository* repository) : drawer(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<drawer_box, drawer>(*this, v, go_up); }

    // Thickness of a side board on the left (right) of the box; 0 without.
    virtual int get_left_side_thickness() const = 0;
    virtual int get_right_side_thickness() const = 0;
    // The order text of the grain direction; empty for a colour without texture.
    virtual std::string get_material_orientation_text() const = 0;
    // The kind of front (saved as "front_type"): 0 aluminium frame, 1 wood,
    // any other a plain front.
    virtual int get_front_type() const { return m_front_type; }
    void set_front_type(int type) { m_front_type = type; }

private:
    int m_front_type = 0;
};

// A divider of the module's free width, like an internal side.
class drawer_box_blende : public interior_object
{
public:
    explicit drawer_box_blende(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<drawer_box_blende, interior_object>(*this, v, go_up);
    }

    // 0 when the drawer boxes stand to its right (its side board at its
    // right end), 1 when they stand to its left.
    unsigned get_type() const { return m_type; }
    void set_type(unsigned type) { m_type = type; }

private:
    unsigned m_type = 0;
};

} // namespace zel
