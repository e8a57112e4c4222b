// The catalogue classes of roofs/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/objects/object.h"

inline void register_roofs_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::interior_roof>(zel::qrv_interior_roof).add<zel::extended_roof>(zel::qrv_extended_roof);
}
