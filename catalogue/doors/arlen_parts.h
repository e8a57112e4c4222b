// zel::doors::arlen::mid_segment: a segment of the mid filling that an Arlen
// door carries inside its frame, listed or not on its own. Only the class is
// declared here with its own copy and type identifier; the Arlen door style
// owns it and its operation names, and the step that builds the style
// implements the rest here.
#pragma once

#include "catalogue/doors/segment.h"

namespace zel::doors::arlen {

class mid_segment : public segment
{
public:
    explicit mid_segment(translation_repository* repository) : segment(repository) {}
    object* do_clone() const override;
    std::string class_id() const override;
};

} // namespace zel::doors::arlen
