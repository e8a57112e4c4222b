// The catalogue classes of drawers/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/drawers/drawer.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "modelbase/objects/object.h"

inline void register_drawers_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::single_drawer>(zel::qrv_single_drawer)
        .add<zel::variable_size_drawer>(zel::qrv_variable_size_drawer);
}
