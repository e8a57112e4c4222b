// Stands in for the turning door's hinge side, overlaps, variant, frame,
// back colour, hinges and link until the turning doors are built.
#include "doubles.h"

#include "catalogue/grips/interior_grip.h"
#include "catalogue/lines/line_parts.h"

namespace zel {

int turning_door::get_hinge_side() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->hinge_side : 0;
}

void turning_door::set_hinge_side(int side)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->hinge_side = side;
    }
}

bool turning_door::is_edge_on_side(int side) const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && (side == 0 ? door->left_edge_on_side : door->right_edge_on_side);
}

int turning_door::get_left_overlap() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->left_overlap : 0;
}

int turning_door::get_right_overlap() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->right_overlap : 0;
}

vector3<int> turning_door::get_reference_position() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->reference_position : vector3<int>();
}

void turning_door::set_reference_position(const vector3<int>& position)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->reference_position = position;
    }
}

vector3<int> turning_door::get_reference_size() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->reference_size : vector3<int>();
}

void turning_door::set_reference_size(const vector3<int>& size)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->reference_size = size;
    }
}

bool turning_door::has_lock() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->lock;
}

bool turning_door::uses_155_degree_hinges() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->wide_hinges;
}

void turning_door::set_155_degree_hinges(bool value)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->wide_hinges = value;
    }
}

bool turning_door::has_165_degree_hinges() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->hinges_165;
}

bool turning_door::has_link() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->link;
}

void turning_door::set_lock(bool value)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->lock = value;
    }
}

bool turning_door::allows_lock() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->lock_allowed;
}

void turning_door::set_link(bool value)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->link = value;
    }
}

bool turning_door::allows_link() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->link_allowed;
}

bool turning_door::has_extra_extend(int code) const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && (code == 2 ? door->extend_top : code == 3 && door->extend_bottom);
}

void turning_door::set_extra_extend(int code, bool value)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        (code == 2 ? door->extend_top : door->extend_bottom) = value;
    }
}

bool turning_door::can_extend(int code) const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && (code == 2 || code == 3) && !has_extra_extend(5 - code);
}

bool turning_door::is_sloped() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->sloped;
}

int turning_door::get_door_variant() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->door_variant : 0;
}

void turning_door::set_door_variant(int variant)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->door_variant = variant;
    }
}

bool turning_door::has_alu_frame() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door && door->alu_frame;
}

void turning_door::set_has_alu_frame(bool value)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->alu_frame = value;
    }
}

refcount_ptr<object_color> turning_door::get_back_color() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->back_color : refcount_ptr<object_color>();
}

void turning_door::set_back_color(const refcount_ptr<object_color>& color)
{
    if (auto* door = dynamic_cast<catalogue_doubles::turning_door_double*>(this)) {
        door->back_color = color;
    }
}

} // namespace zel

namespace catalogue_doubles {

bool turning_door_double::place_grip(zel::interior_grip* grip, vector3<int>& position, vector3<int>& size)
{
    ++grips_placed;
    size = grip->get_size();
    position.x = get_width() - size.x - position.x;
    if (!grip->get_flag(zel::flag_place_horizontal)) {
        grip->set_flag(zel::flag_place_vertical);
    }
    return true;
}

} // namespace catalogue_doubles

namespace zel {

std::vector<turning_door*> turning_door::get_partner_doors() const
{
    const auto* door = dynamic_cast<const catalogue_doubles::turning_door_double*>(this);
    return door ? door->partners : std::vector<turning_door*>();
}

} // namespace zel

// ---- The Torva line's start-panel rule: the calls are recorded ----

namespace catalogue_doubles {
std::vector<zel::torva_interior*> torva_start_panel_assignments;
} // namespace catalogue_doubles

void zel::assign_torva_start_panel_flags(torva_interior* interior)
{
    catalogue_doubles::torva_start_panel_assignments.push_back(interior);
}
