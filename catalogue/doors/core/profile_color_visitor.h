// zel::doors::profile_color_visitor: the colour visitor that a door
// catalogue frame hands to the colouring tool for a profile colour. It
// decides which parts take the colour together: a click on a profile of a
// door colours all the door's profiles (side, bottom, top, dividers and the
// decor strips of its filling), a decor strip all decor strips of its door,
// a rail both rails of its frame, a click on a panel of a door all the
// door's profiles; grips, pull shelves, side-light profiles,
// covers and the small rail parts are coloured one by one. While hovering,
// a part of a door answers with its door's left side profile.
#pragma once

#include "catalogue/doors/core/door_color_visitors.h"

namespace zel::doors {

class profile_color_visitor : public std_color_visitor
{
public:
    explicit profile_color_visitor(const refcount_ptr<object_color>& color);
    ~profile_color_visitor() override;

    using std_color_visitor::visit;
    // Test pass: the answer of allow_color for the colour alone, from the
    // left side profile of the door above the object (for a grip or a decor
    // strip, or outside a door, from the object itself). Apply pass: the
    // parts named above; the undo step is the colouring tool's (D-1116).
    void visit(object& o) override;
    // A panel of a door is a part of the door: the same as above (the plain
    // colour visitor refuses segments, which take the door visitor).
    void visit(segment& s) override;

private:
    void apply(object& o);
};

} // namespace zel::doors
