// The design's order marks of the rounded corner elements and Brantel tops.
#include "catalogue/lines/order_marks.h"

#include "catalogue/base/flag_names.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/lines/rounded_element/rounded_element.h"
#include "catalogue/part_base/interior.h"
#include "modelbase/space/object_space.h"

#include <vector>

// Rebuilds the marks from scratch on each call: old ones are taken off first, then new ones are
// set from where the parts stand now, so a repeated call does not keep the marks of parts that
// have moved. The marks are written onto the neighbouring or covered objects, not onto the corner
// element or the top plate.
void link_quarter_element_neighbours(zel::object_space* space)
{
    if (!space) {
        return;
    }
    // Elements are just collected during the pass; linking at once would let the pass clear a
    // fresh link when it reaches that neighbour later.
    std::vector<zel::quarter_element*> elements;
    for (const auto& [id, o] : space->get_objects()) {
        if (dynamic_cast<zel::end_side*>(o) || dynamic_cast<zel::interior*>(o)) {
            o->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
            o->remove_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
        }
        if (auto* element = dynamic_cast<zel::quarter_element*>(o); element && element->get_variant() == 0) {
            elements.push_back(element);
        }
    }
    // An element without sides stands at its left neighbour's right end and
    // at its right neighbour's left end.
    for (zel::quarter_element* element : elements) {
        const auto [left, right] = element->find_own_neighbours();
        if (left) {
            left->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_RIGHT);
        }
        if (right) {
            right->set_flag(zel::FLAG_LINKED_TO_QUARTER_ELEMENT_LEFT);
        }
    }
}

void mark_brantel_elements_under_tops(zel::object_space* space)
{
    if (!space) {
        return;
    }
    for (zel::brantel_element_base* element : zel::find_brantel_elements(space)) {
        element->set_under_top(false);
    }
    for (const zel::brantel_top* top : zel::find_brantel_tops(space)) {
        // A top awaiting deletion covers nothing any more; its elements stay unmarked unless
        // another top finds them.
        if (top->is_marked_for_delete()) {
            continue;
        }
        for (zel::brantel_element_base* element : top->find_elements_below()) {
            element->set_under_top(true);
        }
    }
}
