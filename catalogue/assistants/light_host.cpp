// What the interior lights ask of the design assistants.
#include "catalogue/fittings/light_host.h"

#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/assistants/quorvane_assistant.h"
#include "modelbase/objects/sized_object.h"

namespace zel {

void mark_light_accessories_for_evaluation(object_space* space)
{
    if (light_accessories_assistant* assistant = find_light_accessories_assistant(space, true)) {
        assistant->set_needs_eval(true);
    }
}

void light_left_design(const object& light)
{
    // An ancestor under destruction is a plain object by now: a sized
    // ancestor is one still whole, so the design and its assistants are too.
    bool whole = false;
    for (const object* a = light.get_parent(); a && !whole; a = a->get_parent()) {
        whole = dynamic_cast<const sized_object*>(a) != nullptr;
    }
    if (!whole) {
        return;
    }
    if (light_accessories_assistant* assistant = find_light_accessories_assistant(light.get_object_space(), false)) {
        assistant->set_needs_eval(true);
    }
}

} // namespace zel
