// The order drawings' services of the order document builder.
#include "catalogue/drawings/order_drawing_services.h"

#include "catalogue/drawings/object_groups.h"
#include "catalogue/drawings/order_drawing_generator.h"
#include "catalogue/drawings/production_drawings.h"
#include "modelbase/printer/document.h"
#include "modelbase/space/object_space.h"

namespace zel::drawings {

printer::drawing_services add_order_drawing_services(printer::drawing_services services, section_lookup find_section)
{
    services.build_drawing_groups = [](object_space& space) { return build_object_groups(&space); };
    const order_drawing_sources sources = make_order_drawing_sources(std::move(find_section));
    services.build_order_drawing_document = [sources](printer::dr_document_builder& builder) {
        object_space* space = printer::design_space();
        return space ? create_order_drawings(builder, *space, sources) : refcount_ptr<printer::document>();
    };
    services.build_construction_drawing_document = [sources](printer::dr_document_builder& builder) {
        object_space* space = printer::design_space();
        return space ? create_construction_drawings(builder, *space, sources) : refcount_ptr<printer::document>();
    };
    services.build_sloped_door_production_document = [](printer::dr_document_builder& builder, int variant) {
        object_space* space = printer::design_space();
        if (!space) {
            return refcount_ptr<printer::document>();
        }
        production_drawing_generator generator;
        refcount_ptr<printer::document> document = generator.create_document(builder, variant == 1, *space);
        // A variant without a drawing prints no empty document.
        return document->part_count() > 0 ? document : refcount_ptr<printer::document>();
    };
    return services;
}

} // namespace zel::drawings
