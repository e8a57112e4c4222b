// The Torva section box: its type ids, order text, placing and depths.
#include "catalogue/lines/torva_fittings.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/interiors/carcass_support.h"
#include "catalogue/interiors/walled_module.h"
#include "catalogue/lines/torva_line.h"

namespace zel {

torva_section_box::torva_section_box(translation_repository* repository) : section_box(repository)
{
    set_depth(depth_choices[0]);
}

object* torva_section_box::do_clone() const
{
    return new torva_section_box(*this);
}

std::string torva_section_box::class_id() const
{
    switch (get_variant()) {
    case 1:
        return qrv_torva_section_box_horizontal_2high;
    case 2:
        return qrv_torva_section_box_vertical;
    default:
        return qrv_torva_section_box;
    }
}

std::string torva_section_box::get_display_name() const
{
    std::string name = section_box::get_display_name();
    if (get_flag(FLAG_SHELF_ABOVE_SECTION_BOX)) {
        name += "; " + carcass_text(*this, "ODN_BETWEEN_SHELVES");
    }
    return name;
}

bool torva_section_box::adapt_placing_position(sized_object* placed, vector3<int>& position, object* reference)
{
    const bool result = section_box::adapt_placing_position(placed, position, reference);
    position.z = 0;
    return result;
}

bool torva_section_box::adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference)
{
    const bool result = section_box::adapt_placing_size(placed, size, reference);
    if (const auto* m = dynamic_cast<const walled_module*>(reference)) {
        size.z = m->get_depth();
    }
    return result;
}

bool torva_section_box::change_depth(int depth)
{
    if (depth != depth_choices[0] && depth != depth_choices[1]) {
        return false;
    }
    set_depth(depth);
    return get_depth() == depth;
}

} // namespace zel
