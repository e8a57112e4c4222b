// The colour rule the lines apply to their own part kinds: a part of the kind
// keeps a requested colour of the line's group and takes a stated colour
// instead of any other.
#pragma once

#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>

// The requested colour when the group named by the key holds it, else
// `outside`. Null when no colour is requested or the repository has no such
// group: the caller then answers with the base colour rules.
refcount_ptr<zel::object_color> color_in_group(const std::string& key,
                                               const refcount_ptr<zel::object_color>& color,
                                               const refcount_ptr<zel::object_color>& outside);
