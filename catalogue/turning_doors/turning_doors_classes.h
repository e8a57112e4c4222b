// The catalogue classes of turning_doors/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/turning_doors/back_mirror.h"
#include "catalogue/turning_doors/dalent_door.h"
#include "catalogue/turning_doors/grooves_holder.h"
#include "catalogue/turning_doors/halvo_deluxe_door.h"
#include "catalogue/turning_doors/turning_door.h"
#include "modelbase/objects/object.h"

// Ties the door classes, their back mirror and their grooves objects each to a type id of its own
// in the given object registrar. The calls are chained on what the previous add returns. Being
// inline, the function may be defined in a header that several sources include.
inline void register_turning_doors_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::grooves_holder>(zel::qrv_grooves_holder)
        .add<zel::groove_object>(zel::qrv_groove_object)
        .add<zel::turning_door>(zel::qrv_turning_door)
        .add<zel::turning_door_halvo_deluxe>(zel::qrv_turning_door_halvo_deluxe)
        .add<zel::turning_door_dalent>(zel::qrv_turning_door_dalent)
        .add<zel::turning_door_back_mirror>(zel::qrv_turning_door_back_mirror);
}
