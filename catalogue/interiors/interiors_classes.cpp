// The classes of interiors/ in the factories.
#include "catalogue/interiors/interiors_classes.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/interiors/corner_parts.h"
#include "modelbase/objects/object.h"

// Pairs four corner part classes, the shelf, its short and long sub-shelves and the side, with
// their type ids in one chain of adds.
void register_interiors_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::corner_shelf>(zel::qrv_corner_shelf)
        .add<zel::corner_sub_shelf_short>(zel::qrv_corner_sub_shelf_short)
        .add<zel::corner_sub_shelf_long>(zel::qrv_corner_sub_shelf_long)
        .add<zel::corner_side>(zel::qrv_corner_side);
}
