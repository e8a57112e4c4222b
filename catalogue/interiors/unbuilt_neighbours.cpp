// The operations of the neighbour classes of the interior framework and the
// door model that are not built yet: the light rail, the
// system builder, turning doors and the Torva start panels.
// The plug-in holds no object of these classes until their own step builds
// them, so nothing here is reached in a design: the lookups answer "none"
// (no drag handler) and the rest answer neutral values.
//
// This file is its own static library, linked after the framework: its
// definitions are taken only where nothing else defines them (the tests
// link doubles of these classes instead). A step that builds one of the
// classes deletes that class's definitions here; one left behind makes the
// linker report the operation defined twice while this file still serves
// another class.
#include "catalogue/doors/ceiling_rail.h"
#include "catalogue/doors/door.h"
#include "catalogue/doors/door_group.h"
#include "catalogue/doors/door_hardware.h"
#include "catalogue/doors/door_lookups.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/filling.h"
#include "catalogue/doors/frame.h"
#include "catalogue/doors/rail.h"
#include "catalogue/doors/segment.h"
#include "catalogue/doors/segment_profile.h"
#include "catalogue/doors/system.h"
#include "catalogue/doors/system_builder2.h"
#include "catalogue/doors/system_chain.h"
#include "catalogue/fittings/fittings.h"
#include "catalogue/interiors/walled_interior.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/part_base/interior.h"
#include "catalogue/part_base/interior_drags.h"
#include "catalogue/turning_doors/turning_door.h"

#include <string>
#include <vector>


namespace zel {

// ---- Turning doors ----

int turning_door::get_hinge_side() const
{
    return 0;
}

void turning_door::set_hinge_side(int) {}

bool turning_door::is_edge_on_side(int) const
{
    return false;
}

int turning_door::get_left_overlap() const
{
    return 0;
}

int turning_door::get_right_overlap() const
{
    return 0;
}

vector3<int> turning_door::get_reference_position() const
{
    return {};
}

void turning_door::set_reference_position(const vector3<int>&) {}

vector3<int> turning_door::get_reference_size() const
{
    return {};
}

void turning_door::set_reference_size(const vector3<int>&) {}

bool turning_door::has_lock() const
{
    return false;
}

void turning_door::set_lock(bool) {}

bool turning_door::allows_lock() const
{
    return false;
}

void turning_door::set_link(bool) {}

bool turning_door::allows_link() const
{
    return false;
}

bool turning_door::has_extra_extend(int) const
{
    return false;
}

void turning_door::set_extra_extend(int, bool) {}

bool turning_door::can_extend(int) const
{
    return false;
}

bool turning_door::is_sloped() const
{
    return false;
}

bool turning_door::uses_155_degree_hinges() const
{
    return false;
}

void turning_door::set_155_degree_hinges(bool) {}

bool turning_door::has_165_degree_hinges() const
{
    return false;
}

bool turning_door::has_link() const
{
    return false;
}

int turning_door::get_door_variant() const
{
    return 0;
}

bool turning_door::has_alu_frame() const
{
    return false;
}

refcount_ptr<object_color> turning_door::get_back_color() const
{
    return {};
}

std::vector<turning_door*> turning_door::get_partner_doors() const
{
    return {};
}

// ---- The Torva line: its start-panel rule comes with the line ----

void assign_torva_start_panel_flags(torva_interior*) {}

} // namespace zel

namespace zel::doors {



// ---- The Gandor interior above an object: none yet ----

gandor_interior* find_parent_gandor_interior(const object*)
{
    return nullptr;
}

} // namespace zel::doors
