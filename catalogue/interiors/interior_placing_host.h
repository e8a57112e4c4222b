// What placing a walled interior asks of the plug-in around the interior
// framework: the design assistants look at a newly placed run, and a run
// that cannot be built sounds the warning beep (catalogue/part_base/refusal_beep.h).
// Defined in catalogue/assistants/interior_placing_host.cpp.
#pragma once

#include "catalogue/part_base/refusal_beep.h"

namespace zel {

class walled_interior;

// The low-interior master of the run's design evaluates the design again;
// it is made first when the design's assistant manager has none and uses
// assistants. Nothing without a design or an assistant manager.
void reevaluate_after_placing(walled_interior* run);

// The warning beep of a refused placing: beep_refused_placing and
// set_refusal_beep (part_base/refusal_beep.h).

} // namespace zel
