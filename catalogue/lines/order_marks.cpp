// The design's order marks of the rounded corner elements and Brantel tops.
#include "catalogue/lines/order_marks.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/lines/line_parts.h"
#include "catalogue/part_base/interior.h"
#include "modelbase/space/object_space.h"

void link_quarter_element_neighbours(zel::object_space* space)
{
    if (!space) {
        return;
    }
    for (const auto& [id, o] : space->get_objects()) {
        if (dynamic_cast<zel::end_side*>(o) || dynamic_cast<zel::interior*>(o)) {
            o->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
            o->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
        }
    }
    // The rounded corner element sets the flags on its neighbours here once
    // its class is part of the catalogue; until then a design holds none.
}

void mark_brantel_elements_under_tops(zel::object_space* space)
{
    if (!space) {
        return;
    }
    for (const auto& [id, o] : space->get_objects()) {
        if (auto* element = dynamic_cast<zel::brantel_element_base*>(o)) {
            element->set_under_top(false);
        }
    }
    // The Brantel top plate marks the elements below it here once its class
    // is part of the catalogue; until then a design holds none.
}
