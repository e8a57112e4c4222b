// The classes of assistants/ in the factories.
#include "catalogue/assistants/assistants_classes.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/base/type_ids.h"
#include "modelbase/assistants/assistant.h"

// Puts three assistant classes into the assistant factory under their type ids in one chained
// call, each add returning something on which the next add is called.
void register_assistants_classes(factory_registrar<zel::assistant>& registrar)
{
    registrar.add<zel::light_accessories_assistant>(zel::qrv_light_accessories_assistant)
        .add<zel::lowboard_assistant_master>(zel::qrv_lowboard_assistant_master)
        .add<zel::lowboard_assistant>(zel::qrv_lowboard_assistant);
}
