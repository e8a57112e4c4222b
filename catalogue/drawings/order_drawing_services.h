// What the order drawings give the order document builder: the builder
// numbers the object groups after its lettered objects, so it builds them
// with the drawings' own grouping; "ORDER_DRAWINGS" and
// "ORDER_DRAWINGS_CONSTRUCTION" are the order-drawing documents of the design;
// "DOC_PRODUCTION" gives the sloped doors' production print and glass order,
// each only when it holds a drawing.
#pragma once

#include "catalogue/order/dr_document_builder.h"

#include <functional>
#include <string>

namespace printer {
class drawings_section;
}

namespace zel::drawings {

using section_lookup = std::function<refcount_ptr<printer::drawings_section>(const std::string&)>;

// Services with the drawings' parts filled in; the others stay as given.
// The drawing documents find their sections with the lookup (none: every
// section counts as switched off) and draw the design of the host.
printer::drawing_services add_order_drawing_services(printer::drawing_services services = {},
                                                     section_lookup find_section = {});

} // namespace zel::drawings
