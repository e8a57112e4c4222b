// zel::stepped_interior: a walled interior of a shelf system whose width
// comes in whole steps of modules and sides and whose height snaps to the
// line's height raster. Placing, layout, sides and heights are the walled
// interior's. The interior framework owns this class and its operation
// names.
#pragma once

#include "catalogue/interiors/walled_interior.h"

namespace zel {

class p_interface;

class stepped_interior : public walled_interior
{
public:
    explicit stepped_interior(translation_repository* repository) : walled_interior(repository) {}

    // Visits as a stepped interior when the visitor handles that class.
    bool accept(visitor& v, bool go_up) override;
    // The placing width of the first step (or one module); while a
    // placement step runs at least that width and the direction turned to
    // whole right angles; else that width, flipped towards the wall's start
    // on the far part of the snap wall, and the line's depth.
    bool adapt_placing_size(sized_object* placed, vector3<int>& size, object* reference) override;
    // The width snapped onto the steps within the room (a step beyond the
    // room is refused and told in the host's status line), the height on the
    // line's raster below the ceiling, the depth on the line's depths.
    bool adapt_interior_size(sized_object* positioned, vector3<int>& size) override;

protected:
    // The host whose status line tells a refused width; the plug-in's host.
    virtual p_interface* status_host() const;
};

} // namespace zel
