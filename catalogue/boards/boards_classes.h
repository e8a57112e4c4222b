// The catalogue classes of boards/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/boards/board_panels.h"
#include "modelbase/objects/object.h"

inline void register_boards_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::fitting_panel>(zel::qrv_fitting_panel).add<zel::floor_panel>(zel::qrv_floor_panel);
}
