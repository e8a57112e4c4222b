// zel::doors::lumoplus::door: the common door of the two Lumoplus styles,
// whose filling may be divided by vertical segments. Only the operation that
// the line descriptor reads is declared here, as a pure virtual operation;
// the Lumoplus door styles own the class and its operation names, and the
// step that builds them implements it here.
#pragma once

#include "catalogue/doors/door.h"

namespace zel::doors::lumoplus {

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}

    // The colours allowed for the door's divider profiles:
    // "ALLOWED_PROFILE_COLORS_LUMOPLUS_VERTICAL_SEGMENTS" for a vertically
    // segmented door when the catalogue has it, else
    // "ALLOWED_PROFILE_COLORS_LUMOPLUS"; empty when the catalogue has neither.
    virtual refcount_ptr<color_group> get_allowed_profile_colors() const = 0;
};

} // namespace zel::doors::lumoplus
