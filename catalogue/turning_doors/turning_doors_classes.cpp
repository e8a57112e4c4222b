// The classes of turning_doors/ in the factories.
#include "catalogue/turning_doors/turning_doors_classes.h"

#include "catalogue/base/type_ids.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "modelbase/objects/object.h"

// Ties the grooves holder and its groove objects to their type ids in the given registrar, through
// chained add calls.
void register_turning_doors_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::grooves_holder>(zel::qrv_grooves_holder)
        .add<zel::groove_object>(zel::qrv_groove_object);
}
