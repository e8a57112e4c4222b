// The world of the turning-door tests: a room 4000 x 3000 mm and 2500 mm
// high, a test line with the base turning-door policy, and a walled module
// of that line against the back wall whose opening (side centre to side
// centre) the test chooses; doors placed on it the way the placing tool and
// the click place them.
#pragma once

#include "../interiors/interior_support.h"
#include "../room_walls.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_policies.h"
#include "catalogue/policies/turning_door_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <gtest/gtest.h>

namespace turning_door_support {

// A door whose slope cuts a test gives it (the room's slopes are not fitted again).
class cut_door : public zel::turning_door
{
public:
    explicit cut_door(zel::translation_repository* repository = nullptr) : turning_door(repository) {}
    object* do_clone() const override { return new cut_door(*this); }
    void cut(int side, int height, int depth)
    {
        zel::slope_record r;
        r.height = height;
        r.depth = depth;
        r.ratio = depth > 0 ? double(height) / depth : 0.0;
        edit_slope_fit().set_record(side, r);
    }
};

// A line whose doors take their opening's width at the first click, as the
// Halvo Deluxe doors of a module whose width they do not list do (one click
// covers the opening; a wide one takes a pair).
class snapping_rules : public turning_door_info
{
public:
    bool snaps_width_at_first_step() const override { return true; }
};

// What the placing of a door gave.
struct placing
{
    bool position_ok = false;
    bool size_ok = false;
    vector3<int> position;
    vector3<int> size;
    bool pair = false;
};

class turning_door_world : public interior_test_support::interior_test
{
public:
    void SetUp() override
    {
        interior_test::SetUp();
        // The colour groups the door keeps are those of this test's colours.
        free_interior_policies();
        catalogue_rooms::add_room_walls(*space);
        line.door_rules = &rules;
        line.thickness = 220;
        line.side_thickness = 220;
        line.base_height = 700;
        // Heights snap to whole multiples of 32 mm.
        line.set_raster(0, 320);
    }

    // Starts a case in a fresh world.
    void restart()
    {
        TearDown();
        SetUp();
    }

    // A module whose opening is `opening` from side centre to side centre.
    catalogue_doubles::walled_module_double* module_of(int opening, int height = 24000, int depth = 5800)
    {
        auto* m = add(new catalogue_doubles::walled_module_double);
        m->set_interior_info(&line);
        m->set_position(vector3<int>(1000, 0, 0));
        const int inner = opening - line.side_thickness;
        m->set_internal_width(inner);
        m->set_size(vector3<int>(inner, height, depth));
        return m;
    }

    // The two placing steps of the tool for a door that follows the mouse to
    // `point` and is pulled to `proposed`, as the door itself stands for the
    // box. The door is not yet in the module.
    placing try_place(zel::turning_door& door, zel::walled_module& m, const vector3<int>& point,
                      const vector3<int>& proposed)
    {
        placing result;
        result.position = point;
        door.set_placement_step(0);
        result.position_ok = door.adapt_placing_position(&door, result.position, &m);
        door.set_position(result.position);
        door.set_placement_step(1);
        result.size = proposed;
        result.size_ok = door.adapt_placing_size(&door, result.size, &m);
        result.pair = door.is_double_door();
        return result;
    }

    // Places the door on the module with the click: the door goes into the
    // module, is placed and validated as the design validates it.
    zel::turning_door* click(zel::turning_door* door, zel::walled_module& m, const placing& where)
    {
        EXPECT_TRUE(m.add_object(door));
        door->place(where.position, where.size);
        for (zel::turning_door* d : zel::collect_turning_doors_deep(&m)) {
            d->calc_env_dependencies();
        }
        return door;
    }

    void TearDown() override
    {
        interior_test::TearDown();
        free_interior_policies();
    }

    const turning_door_info rules{};
};

} // namespace turning_door_support
