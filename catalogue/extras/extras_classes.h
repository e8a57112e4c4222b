// The catalogue classes of extras/ filed in the object factory and the
// extra-object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/eo_type_ids.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/extras/eo_board_object.h"
#include "catalogue/extras/eo_interior_object.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "modelbase/eo/eo_object.h"
#include "modelbase/objects/object.h"

inline void register_extras_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::end_side>(zel::qrv_end_side).add<zel::wall_panel_std>(zel::qrv_wall_panel_std)
        .add<zel::wall_addon_panel>(zel::qrv_wall_addon_panel)
        .add<zel::wall_shelf>(zel::qrv_wall_shelf)
        .add<zel::wall_spot>(zel::qrv_wall_spot)
        .add<zel::wall_audioset>(zel::qrv_wall_audioset)
        .add<zel::wall_plateau>(zel::qrv_wall_plateau)
        .add<zel::wall_drawer>(zel::qrv_wall_drawer);
}

inline void register_extras_classes(factory_registrar<zel::eo_object>& registrar)
{
    registrar.add<zel::eo_interior_object>(zel::qrv_eo_interior_object)
        .add<zel::eo_board_object>(zel::qrv_eo_board_object);
}
