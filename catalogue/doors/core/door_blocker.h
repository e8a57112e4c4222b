// zel::doors::door_blocker: the role of a part fixed to a door that reaches
// into a neighbouring track (a cover with a tube, a bugle grip), by which
// the door group learns how far the doors on that track can slide past it.
// An interface without data; the objects that realise it are found as
// descendants of a door. The sliding-door hardware owns it and its
// operation names.
#pragma once

namespace zel::doors {

class door_blocker
{
public:
    // How far the blocking span lies inside the door from its left edge
    // (side 0) or its right edge (side 1), in the door's coordinates.
    virtual int get_blocking_offset(int side) const = 0;
    // The track the blocking span reaches into; -1 for none.
    virtual int get_blocked_track() const = 0;

protected:
    ~door_blocker() = default;
};

} // namespace zel::doors
