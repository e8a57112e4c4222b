// zel::doors::ceiling_rail: the top rail of a door system's frame. It runs
// the full width of the frame, bends down along sloped ceilings at its ends,
// carries up to two attachments (front and back face), checks that a rail
// below the ceiling has one, orders its length including the sloped ends and
// hands out the drag handler that moves the system's height. The sliding-door
// system assembly owns this class and its operation names.
#pragma once

#include "catalogue/doors/rail.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors {

class ceiling_rail_attachment;

class ceiling_rail : public rail
{
public:
    explicit ceiling_rail(translation_repository* repository) : rail(repository) {}
    // Visited as its own class by the conflict visitor.
    bool accept(visitor& v, bool go_up) override
    {
        return visit_as<ceiling_rail>(*this, v) || (go_up && rail::accept(v, go_up));
    }

    // ---- Non-virtual operations (the ceiling rail adds no virtual operation) ----

    // The back (true) or front (false) attachment, or null.
    object* get_attachment(bool back) const;
    // Replaces a face's attachment; true when the rail is left in its error state.
    bool set_attachment(bool back, ceiling_rail_attachment* attachment);
    // The width less the horizontal run of each sloped end.
    int get_straight_length() const;
    int get_left_sloped_length() const;
    int get_right_sloped_length() const;
    // While set, the ordered length is the plain width.
    void set_straight_mode(bool value);
};

// 470 x track count + 20: the depth of a ceiling rail with that many tracks.
int get_ceiling_rail_depth(int track_count);
void ceiling_rail_attachment_changed(ceiling_rail* r, ceiling_rail_attachment* attachment, bool back);

} // namespace zel::doors
