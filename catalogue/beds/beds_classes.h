// The catalogue classes of beds/ filed in the object factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "catalogue/beds/bed_lines.h"
#include "modelbase/objects/object.h"

inline void register_beds_classes(factory_registrar<zel::object>& registrar)
{
    registrar.add<zel::tovan_bed>(zel::qrv_tovan_bed)
        .add<zel::kestrin_bed>(zel::qrv_kestrin_bed)
        .add<zel::ulmora_bed>(zel::qrv_ulmora_bed)
        .add<zel::fenn_bed>(zel::qrv_fenn_bed)
        .add<zel::mirel_bed>(zel::qrv_mirel_bed);
}
