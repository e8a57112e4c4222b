// The catalogue classes of fittings/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/fittings/fittings.h"
#include "modelbase/objects/object.h"

inline void register_fittings_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::glass_shelf_top>(zel::qrv_glass_shelf_top);
}
