// The operations of the interior framework's neighbour classes that are not
// built yet: line policies, door systems, turning doors, drawers, walled
// interiors and modules, the conflict visitor and the interior drag handlers.
// The plug-in holds no object of these classes until their own step builds
// them, so nothing here is reached in a design: the lookups answer "none"
// (no line policy, no drag handler) and the rest answer neutral values.
//
// This file is its own static library, linked after the framework: its
// definitions are taken only where nothing else defines them (the tests
// link doubles of these classes instead). A step that builds one of the
// classes deletes that class's definitions here; one left behind makes the
// linker report the operation defined twice while this file still serves
// another class.
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/system.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/editing/interior_drags.h"
#include "catalogue/interiors/conflict_visitor.h"
#include "catalogue/interiors/interior.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/turning_doors/turning_door.h"

#include <string>
#include <vector>

// ---- Line policies: none is registered yet ----

const interior_info* find_interior_info(const std::string&)
{
    return nullptr;
}

const std::string& interior_info::get_id() const
{
    static const std::string none;
    return none;
}

std::vector<int> interior_info::get_standard_widths() const
{
    return {};
}

int interior_info::get_backpanel_space() const
{
    return 0;
}

bool interior_info::checks_module_stability() const
{
    return true;
}

int interior_info::get_base_height() const
{
    return 0;
}

int interior_info::get_ceiling_clearance() const
{
    return 0;
}

bool interior_info::allows_full_room_height() const
{
    return false;
}

bool interior_info::duplicates_outer_sides() const
{
    return true;
}

bool interior_info::has_lighting_accessories() const
{
    return false;
}

bool interior_info::extends_last_module() const
{
    return false;
}

bool interior_info::snap_width(int, int&, int, int) const
{
    return false;
}

// ---- Interior drag handlers: an interior part has none yet ----

drag_handler* get_interior_std_drag()
{
    return nullptr;
}

drag_handler* get_interior_width_pos_drag()
{
    return nullptr;
}

namespace zel {

// ---- Conflict visitor ----

void conflict_visitor::set_mode(int) {}

void conflict_visitor::set_placed_object(sized_object*) {}

void conflict_visitor::set_placing_box(sized_object*) {}

// ---- Interiors and walled modules ----

const module_info& interior::get_module_info() const
{
    static const module_info none;
    return none;
}

void interior::insert_module(module*, int) {}

void interior::remove_module(module*) {}

void walled_interior::connect_side(module_side*, walled_module*, walled_module*) {}

void walled_interior::remove_side(module_side*) {}

// ---- Turning doors and drawers ----

int turning_door::get_hinge_side() const
{
    return 0;
}

int turning_door::get_left_overlap() const
{
    return 0;
}

int turning_door::get_right_overlap() const
{
    return 0;
}

bool variable_size_drawer::is_onlaying() const
{
    return false;
}

int variable_size_drawer::get_front_overlap(int) const
{
    return 0;
}

} // namespace zel

namespace zel::doors {

// ---- Sliding-door systems ----

unsigned door_group::get_door_count() const
{
    return 0;
}

door* door_group::get_door(unsigned) const
{
    return nullptr;
}

bool door_group::can_clear_span(int, int) const
{
    return false;
}

door_group* frame::get_door_group() const
{
    return nullptr;
}

inner_system* system::get_inner_system() const
{
    return nullptr;
}

wall_attachment* system::get_wall_attachment(bool) const
{
    return nullptr;
}

frame* inner_system::get_frame() const
{
    return nullptr;
}

} // namespace zel::doors
