// The catalogue classes of carcass/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/carcass/backpanel_base.h"
#include "catalogue/carcass/carcass_parts.h"
#include "modelbase/objects/object.h"

inline void register_carcass_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::shelf>(zel::qrv_shelf)
        .add<zel::sloped_shelf>(zel::qrv_sloped_shelf)
        .add<zel::glass_shelf>(zel::qrv_glass_shelf)
        .add<zel::steel_shelf>(zel::qrv_steel_shelf)
        .add<zel::support_bar>(zel::qrv_support_bar)
        .add<zel::internal_support_bar>(zel::qrv_internal_support_bar)
        .add<zel::pull_shelf>(zel::qrv_pull_shelf)
        .add<zel::plinth>(zel::qrv_plinth)
        .add<zel::backpanel>(zel::qrv_backpanel)
        .add<zel::corner_backpanel>(zel::qrv_corner_backpanel)
        .add<zel::module_internal_side>(zel::qrv_module_internal_side)
        .add<zel::distancing_side>(zel::qrv_distancing_side)
        .add<zel::separation>(zel::qrv_separation);
}
