// zel::conflict_visitor: the one conflict check between an object being
// placed (or its placing box) and the objects it overlaps. Each overlapped
// object accepts the visitor (falling back to its base classes); the visit of
// its class judges the pair (test mode) or resolves it by cutting, moving or
// deleting parts (resolve mode, 1). Placing tools, drag handlers, the
// exact-position dialogs, the walled module's blocked check and the grip
// check all run it the same way. The interior framework owns this class and
// its operation names.
#pragma once

#include "modelbase/objects/visitor.h"

namespace zel {

class sized_object;

class conflict_visitor : public visitor
{
public:
    // 0 test, 1 resolve.
    void set_mode(int mode);
    int get_mode() const;
    void set_placed_object(sized_object* placed);
    sized_object* get_placed_object() const;
    void set_placing_box(sized_object* box);
    sized_object* get_placing_box() const;
};

} // namespace zel
