// Rules that several line policies answer alike.
#include "catalogue/lines/common/line_rules.h"

#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/policies/group_color_rule.h"
#include "modelbase/objects/object.h"

#include <algorithm>

namespace line_rules {

// A null part is accepted too, because both casts then give null.
bool accepts_part_but_shelves_and_sides(const zel::object* part)
{
    return !dynamic_cast<const zel::shelf*>(part) && !dynamic_cast<const zel::module_side*>(part);
}

int inner_side_value(const zel::object* side, int value)
{
    // The cast gives null for a null side as well as for another type, so the test below covers
    // both. With value 16, a side that has only a left module yields 0.
    const auto* s = dynamic_cast<const zel::module_side*>(side);
    return s && s->get_left_module() && s->get_right_module() ? value : 0;
}

refcount_ptr<zel::object_color> own_color(const interior_info& line, const zel::object* object)
{
    // The qualified call bypasses any override, so a line can call this from its own
    // get_most_used_color without recursing.
    return object ? object->get_color() : line.interior_info::get_most_used_color(nullptr);
}

int pellam_height_allowance(int base_type)
{
    return base_type == 3 ? 0 : 190;
}

refcount_ptr<zel::object_color> wall_addon_panel_color(const interior_info& line,
                                                       const refcount_ptr<zel::object_color>& color,
                                                       const zel::object* part)
{
    if (!dynamic_cast<const zel::wall_addon_panel*>(part)) {
        return {};
    }
    return color_in_group("MELAMINE_12MM", color, line.get_default_color());
}

int index_or_first(const std::vector<int>& values, int value)
{
    // In {300, 450, 600}, 450 gives 1, while 500 gives 0, just as 300 does. An empty list also
    // gives 0, so a caller must check for that before indexing.
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
}

} // namespace line_rules
