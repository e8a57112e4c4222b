// The interior fittings that the article rules and the light assistant read:
// wire part holders, shoe racks, shelf lights, shelf LED strips and side light
// profiles. Only the operations that other
// parts of the catalogue read are declared here; the interior fittings own
// these classes and their operation names, and the step that builds them
// implements them here.
#pragma once

#include "catalogue/part_base/interior_object.h"

#include <string>

namespace zel {

class wire_part_holder : public interior_object
{
public:
    explicit wire_part_holder(translation_repository* repository) : interior_object(repository) {}

    // "HCT_DOUBLE_SHOERACK" with both wire parts, "HCT_DRAWER_SHOERACK" with
    // one missing, "HCT_DOUBLE_DRAWER" with both missing.
    virtual std::string get_holder_kind() const = 0;
};

class shoe_rack : public interior_object
{
public:
    explicit shoe_rack(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_rack, interior_object>(*this, v, go_up);
    }
    // Snaps a depth onto the rack's own depths; false when none fits (any
    // depth fits a rack without a depth table).
    virtual bool snap_depth(int& depth) const { return depth > 0; }

    // The type number stored under "type".
    virtual int get_type() const = 0;
};

class shelf_light : public interior_object
{
public:
    explicit shelf_light(translation_repository* repository) : interior_object(repository) {}

    // The number of lights the shelf light counts for.
    virtual int get_light_count() const = 0;
};

// An LED strip under a shelf; like a shelf light it needs the light accessories.
class shelf_led_strip : public interior_object
{
public:
    explicit shelf_led_strip(translation_repository* repository) : interior_object(repository) {}

    // Takes the line's default wire side when the present one is not
    // allowed; may mark the strip for deletion.
    virtual void fix_wire_side() = 0;
};

// The lights on a module side panel.
class side_light_set : public interior_object
{
public:
    explicit side_light_set(translation_repository* repository) : interior_object(repository) {}
};

// A glass panel standing between shelves of a module.
class glass_inset : public interior_object
{
public:
    explicit glass_inset(translation_repository* repository) : interior_object(repository) {}

    // The part of the module below a position (kind 1: the shelf or drawer
    // sub-module the inset stands on); null when none.
    virtual object* find_part_below(object* module, const vector3<int>& position, int kind) const = 0;
};

// The glass top laid on a shelf or drawer sub-module.
class glass_shelf_top : public interior_object
{
public:
    explicit glass_shelf_top(translation_repository* repository) : interior_object(repository) {}
};

// A shoe shelf in a drawer section.
class shoe_shelf : public interior_object
{
public:
    explicit shoe_shelf(translation_repository* repository) : interior_object(repository) {}
};

class side_light_profile : public interior_object
{
public:
    explicit side_light_profile(translation_repository* repository) : interior_object(repository) {}

    virtual int get_side_light_set_count() const = 0;
    virtual bool has_motion_sensor() const = 0;
};

// A clothes rod under a shelf.
class rod : public interior_object
{
public:
    explicit rod(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<rod, interior_object>(*this, v, go_up); }
};

// A lowering clothes lift.
class lift : public interior_object
{
public:
    explicit lift(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<lift, interior_object>(*this, v, go_up); }

    // The thickeners switched on: 0, 1 or 2.
    int count_thickeners() const;
    // Whether the thickener of side 0 or 1 may be switched: always when it
    // is on, else when the width leaves 200 per thickener above the minimum.
    bool is_thickener_allowed(int side) const;
};

// A part hung under a shelf (racks, hooks, lights under the shelf).
class under_shelf_object : public interior_object
{
public:
    explicit under_shelf_object(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<under_shelf_object, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
