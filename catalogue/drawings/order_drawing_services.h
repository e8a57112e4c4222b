// What the order drawings give the order document builder: the builder
// numbers the object groups after its lettered objects, so it builds them
// with the drawings' own grouping.
#pragma once

#include "catalogue/order/dr_document_builder.h"

namespace zel::drawings {

// Services with the drawings' parts filled in; the others stay as given.
printer::drawing_services add_order_drawing_services(printer::drawing_services services = {});

} // namespace zel::drawings
