// Rules that several line policies answer alike, each in one place: the
// units that take no shelves and no module sides, the inner-side value of a
// side between two modules, the own colour of an object, the height
// allowance by the unit's base type, the colour of wall add-on panels and
// the index of a preselected entry.
#pragma once

#include "catalogue/policies/interior_info.h"

#include <string>
#include <vector>

namespace line_rules {

// False for a shelf and a module side, true for every other part (the
// Sennet bookshelf, the Pellam commode, Velmo).
bool accepts_part_but_shelves_and_sides(const zel::object* part);

// `value` for a module side with a module on its left and on its right; 0
// for an outer side, any other part and none (Velmo, Dalent).
int inner_side_value(const zel::object* side, int value);

// The object's own colour; without an object the line's base answer (Pellam
// commode, Velmo).
refcount_ptr<zel::object_color> own_color(const interior_info& line, const zel::object* object);

// The allowance of a unit of class Unit by its base type; any other part
// and none: that of base type 1 (Vintra variable, Pellam, Pellam commode).
template <class Unit> int allowance_by_base_type(const interior_info& line, const zel::object* part)
{
    const auto* unit = dynamic_cast<const Unit*>(part);
    return line.get_default_height_allowance(unit ? unit->get_base_type() : 1);
}

// The Pellam units: base type 3 stands without allowance, every other 190 (D-376).
int pellam_height_allowance(int base_type);

// A wall add-on panel keeps a colour of "MELAMINE_12MM" and takes the line's
// default colour otherwise; null for other parts, no colour or no group
// (the wall and Brantel lines; the caller then asks the base rules).
refcount_ptr<zel::object_color> wall_addon_panel_color(const interior_info& line,
                                                       const refcount_ptr<zel::object_color>& color,
                                                       const zel::object* part);

// The index of value in the list, 0 when it is not there (the preselected
// entries of the catalogue frames).
int index_or_first(const std::vector<int>& values, int value);

} // namespace line_rules
