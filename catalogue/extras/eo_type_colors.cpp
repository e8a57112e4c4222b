// The colours of an extra orderable object by its type.
#include "catalogue/extras/eo_type_colors.h"

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/eo/eoo_property.h"

namespace zel {

void offer_type_colors(eo_object& object)
{
    eoo_color_property* colour = object.get_color_property();
    if (!colour || colour->get_display_group() || colour->get_master_group() || object.get_base_id().empty()) {
        return;
    }
    const refcount_ptr<color_group> group = find_color_group(object.get_base_id());
    if (!group) {
        return;
    }
    colour->set_display_group(group);
    colour->set_master_group(group);
    if (!colour->get_color()) {
        const refcount_ptr<object_color> first = get_default_color(object.get_base_id());
        if (first && group->contains_color(first)) {
            colour->set_color(first);
        }
    }
}

} // namespace zel
