// The interior fittings that the article rules and the light assistant read:
// wire part holders, shoe racks, shelf lights, shelf LED strips and side light
// profiles; the hanger carriers (rods, lifts) and section boxes; the fittings
// the conflict visitors tell apart by class (fold-out bed, corner rod, pants
// racks, wall-mounted objects). Only the
// operations that other parts of the catalogue read or call are declared
// here; the interior fittings own these classes and their operation names,
// and the step that builds them implements them here.
#pragma once

#include "catalogue/part_base/interior_object.h"

#include <string>

namespace zel {

class wire_part_holder : public interior_object
{
public:
    explicit wire_part_holder(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wire_part_holder, interior_object>(*this, v, go_up);
    }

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

// A light under a shelf that takes the shelf's size.
class interior_light : public interior_object
{
public:
    explicit interior_light(translation_repository* repository) : interior_object(repository) {}
};

class shelf_light : public interior_object
{
public:
    explicit shelf_light(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_light, interior_object>(*this, v, go_up);
    }

    // The number of lights the shelf light counts for.
    virtual int get_light_count() const = 0;
    // Where along the shelf's depth it hangs: 0 at the front, 1 at the centre.
    virtual int get_depth_position() const { return 0; }
    virtual void set_depth_position(int) {}

    // This light's temperature (1 cold, 2 warm); every light of the design
    // takes the temperature through set_light_temp_of_all (D-98).
    void set_light_temp(int temperature);
    void set_light_temp_of_all(int temperature);
};

// An LED strip under a shelf; like a shelf light it needs the light accessories.
class shelf_led_strip : public interior_object
{
public:
    explicit shelf_led_strip(translation_repository* repository) : interior_object(repository) {}

    // Takes the line's default wire side when the present one is not
    // allowed; may mark the strip for deletion.
    virtual void fix_wire_side() = 0;

    // This strip's temperature; the design's through set_light_temp_of_all
    // (D-98).
    void set_light_temp(int temperature);
    void set_light_temp_of_all(int temperature);
};

// The lights on a module side panel.
class side_light_set : public interior_object
{
public:
    explicit side_light_set(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<side_light_set, interior_object>(*this, v, go_up);
    }

    // Whether the set switches on a motion sensor; none until the fittings say.
    virtual bool has_motion_sensor() const { return false; }

    // This set's temperature and motion sensor; the design's through the
    // "_of_all" operations (D-98).
    void set_light_temp(int temperature);
    void set_motion_sensor(bool on);
    void set_light_temp_of_all(int temperature);
    void set_motion_sensor_of_all(bool on);
};

// A glass panel standing between shelves of a module.
class glass_inset : public interior_object
{
public:
    explicit glass_inset(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_inset, interior_object>(*this, v, go_up);
    }

    // The part of the module below a position (kind 1: the shelf or drawer
    // sub-module the inset stands on); null when none.
    virtual object* find_part_below(object* module, const vector3<int>& position, int kind) const = 0;
};

// The lacquered glass plate laid on a shelf, as the shelf's child, 5 mm in
// front of a glass inset behind it. The carcass parts build it
// (catalogue/interiors/carcass_glass_shelves.cpp).
class glass_shelf_top : public interior_object
{
public:
    explicit glass_shelf_top(translation_repository* repository);

    // The colour the line allows for it must be the colour asked for.
    bool adapt_color(refcount_ptr<object_color>& color) override;
    void on_set_color(const refcount_ptr<object_color>& old_color,
                      const refcount_ptr<object_color>& new_color) override;
    object* do_clone() const override;
    // The body (every view) and a picking box 25 mm higher (pick only).
    void do_publish(unsigned flags) override;
    void recalc_primitives() override;
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<glass_shelf_top, interior_object>(*this, v, go_up);
    }
    std::string class_id() const override;
    // The translation of "ODN_GLASS_SHELF_TOP".
    std::string get_display_name() const override;
    // 6 mm high.
    bool adapt_size(vector3<int>& size) override;
    // On a shelf only: on its top face at its back, 5 mm forward before a
    // glass inset that reaches above the top.
    bool adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference) override;
    // The shelf's width and depth less the top's z; off a shelf the default
    // size and false.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // "I003"; empty when the line gives the part no code of its own.
    std::string get_qtx_group_code() const override;
    std::string get_article_code() const override;

private:
    primitives::box m_body;
    primitives::box m_picking_box;
};

// A shoe shelf in a drawer section.
class shoe_shelf : public interior_object
{
public:
    explicit shoe_shelf(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shoe_shelf, interior_object>(*this, v, go_up);
    }
};

class side_light_profile : public interior_object
{
public:
    explicit side_light_profile(translation_repository* repository) : interior_object(repository) {}

    virtual int get_side_light_set_count() const = 0;
    virtual bool has_motion_sensor() const = 0;

    void set_light_temp(int temperature);
    void set_motion_sensor(bool on);
};

// Every light of the object space (side light sets and profiles, shelf
// lights, LED strips, the Brekko blende lights) takes the temperature;
// nothing for a null space.
void set_light_temp_of_all_lights(object_space* space, int temperature);
// The temperature of the first light of the object space in `temperature`;
// false when it has none.
bool find_first_light_temp(object_space* space, int& temperature);

// What carries clothes hangers (rods, lifts): where a hanger set hangs on
// it, how long it is, how it is turned and how many hangers it gets. A second
// base without data.
class hanger_carrier
{
public:
    // Writes the carrier-local position of the hanger set's origin; true when
    // hangers can hang here.
    virtual bool get_hanger_offset(vector3<int>& position) = 0;
    // Writes the size of the hanger set at `position`: the hanger set's size
    // with its width the usable hanging length on this carrier; true when
    // hangers can hang here.
    virtual bool get_hanger_span(const vector3<int>& position, vector3<int>& size) = 0;
    // The rotation about the vertical axis given to a hanger set on it.
    virtual double get_hanger_rotation() const;
    // The number of hangers a hanger set placed on it gets.
    virtual int get_default_hanger_amount() const;

protected:
    hanger_carrier() = default;
    hanger_carrier(const hanger_carrier&) = default;
    hanger_carrier& operator=(const hanger_carrier&) = default;
    ~hanger_carrier() = default;
};

// A clothes rod under a shelf.
class rod : public interior_object, public hanger_carrier
{
public:
    explicit rod(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<rod, interior_object>(*this, v, go_up); }

    // Whether placing the rod keeps its top free of anything but shelves.
    virtual bool checks_shelf_top() const;
    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;
};

// A lowering clothes lift.
class lift : public interior_object, public hanger_carrier
{
public:
    explicit lift(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override { return accept_as<lift, interior_object>(*this, v, go_up); }

    bool get_hanger_offset(vector3<int>& position) override;
    bool get_hanger_span(const vector3<int>& position, vector3<int>& size) override;

    // The thickeners switched on: 0, 1 or 2.
    int count_thickeners() const;
    // Whether the thickener of side 0 or 1 may be switched: always when it
    // is on, else when the width leaves 200 per thickener above the minimum.
    bool is_thickener_allowed(int side) const;
};

// A box of compartments standing in a module: variant 0 three rows, 1 two
// rows, 2 one row of a chosen number of columns.
class section_box : public interior_object
{
public:
    explicit section_box(translation_repository* repository) : interior_object(repository) {}

    // The room left between the box's top and the shelf above it, and kept
    // off the depth the module offers.
    virtual int get_clearance() const = 0;

    // The number of columns (variant 2: the chosen one, else from the width)
    // and the bounds a one-row box may choose within.
    int get_columns() const;
    int get_min_columns() const;
    int get_max_columns() const;
    // Variant 2 takes the count within its bounds, the others their count by
    // width; answers the count kept.
    int set_columns(int count);
};

// A pull-out of the small Servetto kind (trouser and shoe pull-outs), with
// an optional thickener on its side.
class small_servetto_extendable : public interior_object
{
public:
    explicit small_servetto_extendable(translation_repository* repository) : interior_object(repository) {}

    bool has_thickener() const;
    void set_has_thickener(bool on);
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

// The fittings that the conflict visitors judge by their class alone: each
// accepts visitors as its own class (D-441).

// A bed folding out of a module; a plinth under it goes.
class foldout_bed : public interior_object
{
public:
    explicit foldout_bed(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<foldout_bed, interior_object>(*this, v, go_up);
    }
};

// The clothes rod of a corner module.
class corner_rod : public interior_object
{
public:
    explicit corner_rod(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<corner_rod, interior_object>(*this, v, go_up);
    }
};

// A pants rack laid on a shelf's place.
class shelf_pants_rack : public interior_object
{
public:
    explicit shelf_pants_rack(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<shelf_pants_rack, interior_object>(*this, v, go_up);
    }
};

class pants_rack_2 : public interior_object
{
public:
    explicit pants_rack_2(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<pants_rack_2, interior_object>(*this, v, go_up);
    }
};

// A part fixed to the wall behind a module.
class wall_mounted_object : public interior_object
{
public:
    explicit wall_mounted_object(translation_repository* repository) : interior_object(repository) {}
    bool accept(visitor& v, bool go_up) override
    {
        return accept_as<wall_mounted_object, interior_object>(*this, v, go_up);
    }
};

} // namespace zel
