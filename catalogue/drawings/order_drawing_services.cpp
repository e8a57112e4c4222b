// The order drawings' services of the order document builder.
#include "catalogue/drawings/order_drawing_services.h"

#include "catalogue/drawings/object_groups.h"

namespace zel::drawings {

printer::drawing_services add_order_drawing_services(printer::drawing_services services)
{
    services.build_drawing_groups = [](object_space& space) { return build_object_groups(&space); };
    return services;
}

} // namespace zel::drawings
