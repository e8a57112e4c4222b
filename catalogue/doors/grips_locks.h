// The door hardware that a user adds to a single sliding door: the grips
// (zel::doors::grip, the base of the fixed and the lever grip) and the locks
// (zel::doors::lock, the base of the swivel and the floor lock), each a child
// of its door that sits against one of its side profiles. Only the bases are
// declared here; the sliding-door hardware owns these classes and their
// operation names, and the step that builds them implements them here (with
// their kinds).
#pragma once

#include "modelbase/objects/sized_object.h"

namespace zel::doors {

class grip : public sized_object
{
public:
    explicit grip(translation_repository* repository) : sized_object(repository) {}

    // ---- Non-virtual operations ----

    // 0 against the left side profile as seen facing the grip, 1 the right one.
    int get_side() const;
    void set_side(int side);
};

class lock : public sized_object
{
public:
    explicit lock(translation_repository* repository) : sized_object(repository) {}

    // ---- Non-virtual operations ----

    // 0 in the left half of the door, 1 in the right half.
    int get_side() const;
    void set_side(int side);
};

} // namespace zel::doors
