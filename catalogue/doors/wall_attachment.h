// zel::doors::wall_attachment: what closes the gap between a door system's
// end and the wall or wall obstacle beside it (a profile, a side box or
// nothing at all). It knows its wall and its system by id and re-places
// itself when the room or the system changes. The dummy attachment stands
// for an end without attachment. The sliding-door system assembly owns these
// classes and their operation names.
#pragma once

#include "modelbase/objects/sized_object.h"

namespace zel::doors {

class wall_attachment : public sized_object
{
public:
    explicit wall_attachment(translation_repository* repository) : sized_object(repository) {}

    // ---- Virtual operations after sized_object's, in slot order ----

    // Places the attachment again at its system after the system changed.
    virtual void follow_system() = 0;
};

// An end without attachment: no size and nothing drawn.
class dummy_wall_attachment : public wall_attachment
{
public:
    explicit dummy_wall_attachment(translation_repository* repository) : wall_attachment(repository) {}
};

} // namespace zel::doors
