// How a door catalogue frame starts colouring profiles: the collection's
// colouring tool takes a profile colour visitor for the colour (freeing the
// visitor it held) and is installed through the collection's host.
#pragma once

#include "util/refcount_ptr.h"

namespace zel {
class object_color;
}

// Nothing without a colour; a collection without a host is an error (thrown).
void start_profile_coloring(const refcount_ptr<zel::object_color>& color);
