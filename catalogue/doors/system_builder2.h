// zel::doors::system_builder2: what is known about the wall opening in which
// a new sliding-door system is to stand (its ends, the measured heights and
// widths, the track count, the number of doors wanted, the door style with
// its line descriptor, the floor-rail type and the door placement strategy),
// and the build of the system from it. There is one builder in the plug-in
// (get_system_builder). Only the operations that other parts of the
// catalogue call are declared here; the sliding-door system assembly owns
// this class and its operation names, and the step that builds it
// implements it here (with its data and its other operations).
#pragma once

#include "util/refcount_ptr.h"

#include <string>

namespace zel {
class deviation;
}

namespace zel::doors {

class door;
class door_factory;
class door_placement_strategy;
class doors_info;
class system;

// What stands at one end of the wall space: kind 0 a wall or a side of a wall
// obstacle, 1 an existing door system, 2 an end side panel, 3 a floor panel, 6
// nothing (a new end). Only the payload of a door system is declared here: the
// system and which of its ends (0 its left, 1 its right) the wall space meets.
class wall_space_end
{
public:
    int kind = 6;
    system* door_system = nullptr;
    int system_end = 0;
};

class system_builder2
{
public:
    // ---- Virtual operations, in slot order ----

    // The largest of the three heights (values 0 to 2) and of the three widths (3 to 5).
    virtual int largest_height(const deviation& measured) const;
    virtual int largest_width(const deviation& measured) const;

    // ---- Non-virtual operations ----

    // 0 the track count, 1 the requested door count (-1: automatic), 3 the
    // frame height, 4 to 6 the heights left, centre, right, 7 to 9 the widths
    // bottom, centre, top; another index is ignored (reads 0).
    void set_parameter(int index, int value);
    int get_parameter(int index) const;
    // Flags 0 (room divider), 2 and 3 (horizontal and vertical brush seals).
    void set_flag(int index, bool value);
    void set_floor_rail_type(const std::string& name);
    std::string get_floor_rail_type() const;
    // Stores the factory, finds the line descriptor of its info name and lets
    // it configure the builder.
    void set_factory(door_factory* factory);
    door_factory* get_factory() const;
    doors_info* get_doors_info() const;
    // The end record of the left (0) or right (1) end of the wall space.
    wall_space_end get_side(int index) const;
    void set_side(int index, const wall_space_end& end);
    // Replaces the strategy and sets the requested door count back to -1.
    void set_placement_strategy(const refcount_ptr<door_placement_strategy>& strategy);
    // A complete door of the factory's style; the caller owns it.
    door* create_door();
};

// The one builder, made on first use.
system_builder2* get_system_builder();

} // namespace zel::doors
