// The base of the catalogue's design assistants.
#include "catalogue/assistants/quorvane_assistant.h"

namespace zel {

quorvane_assistant::quorvane_assistant(translation_repository* repository) : assistant(repository)
{
    set_id("quorvane_assistant");
}

quorvane_assistant::~quorvane_assistant() = default;

void scan_design_for_assistants(object_space*) {}

} // namespace zel
