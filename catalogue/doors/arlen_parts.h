// zel::doors::arlen::mid_segment: a segment of the mid filling that an Arlen
// door carries inside its frame, listed or not on its own. Only the class is
// declared here; the Arlen door style owns it and its operation names, and
// the step that builds the style implements it here.
#pragma once

#include "catalogue/doors/segment.h"

namespace zel::doors::arlen {

class mid_segment : public segment
{
public:
    explicit mid_segment(translation_repository* repository) : segment(repository) {}
};

} // namespace zel::doors::arlen
