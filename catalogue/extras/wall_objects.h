// The wall-mounted objects as far as the article rules read them: the wall
// panel base with its grain direction, the standard and add-on wall panels,
// the wall shelf, the wall spot and the audio set. Only the operations that other parts of
// the catalogue read are declared here; the wall objects own these classes
// and their operation names, and the step that builds them implements them
// here.
#pragma once

#include "catalogue/part_base/interior_object.h"

namespace zel {

class base_wall_panel_object : public interior_object
{
public:
    explicit base_wall_panel_object(translation_repository* repository) : interior_object(repository) {}

    // Whether the decor grain runs horizontally.
    virtual bool is_rotated() const = 0;
};

class wall_panel_std : public base_wall_panel_object
{
public:
    explicit wall_panel_std(translation_repository* repository) : base_wall_panel_object(repository) {}

    // Visits as a standard wall panel when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_panel_std, base_wall_panel_object>(*this, v, go_up);
    }

    // Whether a side panel is present on side 0 (left) or 1 (right); false for any other side.
    virtual bool has_side_panel(int side) const = 0;
};

class wall_addon_panel : public base_wall_panel_object
{
public:
    explicit wall_addon_panel(translation_repository* repository) : base_wall_panel_object(repository) {}
};

class wall_shelf : public base_wall_panel_object
{
public:
    explicit wall_shelf(translation_repository* repository) : base_wall_panel_object(repository) {}

    // Whether the shelf has its side 0 (left) or 1 (right); false for any other side.
    virtual bool has_side(int side) const = 0;
};

class wall_spot : public base_wall_panel_object
{
public:
    explicit wall_spot(translation_repository* repository) : base_wall_panel_object(repository) {}
};

class wall_audioset : public interior_object
{
public:
    explicit wall_audioset(translation_repository* repository) : interior_object(repository) {}

    // 1 docking station, 2 Bluetooth.
    virtual int get_variant() const = 0;
};

} // namespace zel
