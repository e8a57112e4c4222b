// The catalogue classes of brantel/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/brantel/brantel_elements.h"
#include "catalogue/brantel/brantel_fronts.h"
#include "catalogue/brantel/brantel_module.h"
#include "catalogue/brantel/brantel_parts.h"
#include "catalogue/brantel/brantel_turning_door.h"
#include "modelbase/objects/object.h"

// Ties the ten Brantel classes to the type ids under which the object factory files them. Each add
// takes the class as its template argument and the id as its call argument, so the two must be
// kept in step. The registrar belongs to the caller and nothing is kept here. The common bases
// brantel_element_base and brantel_hanging_element are not filed.
inline void register_brantel_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::brantel_hanging_element_open>(zel::qrv_brantel_hanging_element_open)
        .add<zel::brantel_hanging_element_flap>(zel::qrv_brantel_hanging_element_flap)
        .add<zel::brantel_hanging_element_drawer>(zel::qrv_brantel_hanging_element_drawer)
        .add<zel::brantel_top>(zel::qrv_brantel_top)
        .add<zel::brantel_module>(zel::qrv_brantel_module)
        .add<zel::brantel_shelf>(zel::qrv_brantel_shelf)
        .add<zel::brantel_divider>(zel::qrv_brantel_divider)
        .add<zel::brantel_flap>(zel::qrv_brantel_flap)
        .add<zel::brantel_drawer>(zel::qrv_brantel_drawer)
        .add<zel::brantel_turning_door>(zel::qrv_brantel_turning_door);
}
