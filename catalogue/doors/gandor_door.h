// zel::doors::gandor_h::door: the door of the Gandor line, which may be
// built without side profiles (the door then carries the flag
// "FLAG_OPTION_NO_PROFILE"). Only the class is declared here; the Gandor door
// style owns it and its operation names, and the step that builds the style
// implements it here.
#pragma once

#include "catalogue/doors/door.h"

namespace zel::doors::gandor_h {

class door : public zel::doors::door
{
public:
    explicit door(translation_repository* repository) : zel::doors::door(repository) {}
};

} // namespace zel::doors::gandor_h
