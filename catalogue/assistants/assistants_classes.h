// The catalogue classes of assistants/ filed in the assistant factory.
// Only the class registry (plugin/class_registry.cpp) includes it.
#pragma once

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/base/class_registrar.h"
#include "catalogue/base/type_ids.h"
#include "modelbase/assistants/assistant.h"

inline void register_assistants_classes(factory_registrar<zel::assistant>& registrar)
{
    registrar.add<zel::light_accessories_assistant>(zel::qrv_light_accessories_assistant)
        .add<zel::lowboard_assistant_master>(zel::qrv_lowboard_assistant_master)
        .add<zel::lowboard_assistant>(zel::qrv_lowboard_assistant);
}
