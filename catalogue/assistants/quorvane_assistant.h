// The catalogue's design assistants: their common base, and the scan that
// makes sure a design has the assistants its objects call for.
#pragma once

#include "modelbase/assistants/assistant.h"

namespace zel {

class object_space;

// The base of every assistant the plug-in puts into a design's assistant
// manager; the plug-in's assistants are exactly the objects of this class and
// its subclasses. Its id is "quorvane_assistant" until a subclass sets its own.
class quorvane_assistant : public assistant
{
public:
    explicit quorvane_assistant(translation_repository* repository);
    ~quorvane_assistant() override;
};

// Creates the assistants that the objects of the design call for, where the
// manager holds none yet, and asks them to evaluate. The catalogue's
// assistants (light accessories, low interiors) join the scan with their
// classes; until then a design calls for none.
void scan_design_for_assistants(object_space* space);

} // namespace zel
