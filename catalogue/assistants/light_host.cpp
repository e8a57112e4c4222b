// What the interior lights ask of the design assistants.
#include "catalogue/interiors/light_host.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/quorvane_assistant.h"

namespace zel {

void mark_light_accessories_for_evaluation(object_space* space)
{
    if (light_accessories_assistant* assistant = find_light_accessories_assistant(space, true)) {
        assistant->set_needs_eval(true);
    }
}

void light_left_design(object_space* space)
{
    if (light_accessories_assistant* assistant = find_light_accessories_assistant(space, false)) {
        assistant->set_needs_eval(true);
    }
}

} // namespace zel
