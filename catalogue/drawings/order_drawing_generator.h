// The two order-drawing documents of the current design. "ORDER_DRAWINGS"
// holds the drawing sections the user left switched on, in section order:
// "0_FLOORPLAN" (the floor plan), "1_DOORS" (the door-system views),
// "2_INTERIORS" (the interior views, then the object-group views) and
// "3_INTERIORS_CONSTRUCTION" (a second floor plan and the construction views
// of the interiors). "ORDER_DRAWINGS_CONSTRUCTION" always holds the floor plan
// and the construction views. Both clear the design's selection first; a
// section that is missing counts as switched off.
#pragma once

#include "catalogue/drawings/drawing_overlays.h"

#include <functional>
#include <string>
#include <vector>

namespace printer {
class document;
class dr_document_builder;
class drawings_section;
} // namespace printer

namespace zel {
class object_space;
}

namespace zel::drawings {

// Where the documents take their drawings and sections from.
struct order_drawing_sources
{
    std::function<drawing_ptr(object_space&, const printer::dr_document_builder&)> floor_plan;
    std::function<std::vector<drawing_ptr>(const printer::dr_document_builder&, object_space&)> door_systems;
    // construction: the construction views rather than the normal ones.
    std::function<std::vector<drawing_ptr>(object_space&, const printer::dr_document_builder&, bool construction)>
        interiors;
    std::function<std::vector<drawing_ptr>(object_space&)> object_groups;
    // The section of that name, or null.
    std::function<refcount_ptr<printer::drawings_section>(const std::string&)> find_section;
};

// The drawings built in this folder; the sections found by the lookup
// (none: every section missing).
order_drawing_sources make_order_drawing_sources(
    std::function<refcount_ptr<printer::drawings_section>(const std::string&)> find_section);

refcount_ptr<printer::document> create_order_drawings(const printer::dr_document_builder& builder,
                                                      object_space& space, const order_drawing_sources& sources);
refcount_ptr<printer::document> create_construction_drawings(const printer::dr_document_builder& builder,
                                                             object_space& space,
                                                             const order_drawing_sources& sources);
// Appends a floor plan, then the construction interior views with fixed
// scale off and max-scale orientation on.
void add_construction_drawings(printer::document& document, const printer::dr_document_builder& builder,
                               object_space& space, const order_drawing_sources& sources);

} // namespace zel::drawings
