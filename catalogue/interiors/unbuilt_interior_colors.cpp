// The colour rules of the line policies until they are built: every colour
// is allowed as it is, and no colour is refused or allowed beyond a group.
// An archive member of its own beside unbuilt_neighbours.cpp: the linker takes
// it only while nothing else defines these operations; the step that builds
// the colour rules deletes this file.
#include "catalogue/policies/interior_info.h"

refcount_ptr<zel::object_color> interior_info::get_allowed_color(const refcount_ptr<zel::object_color>& color,
                                                                 const zel::object*, int) const
{
    return color;
}

refcount_ptr<zel::color_group> interior_info::get_denied_colors(const zel::object*, bool) const
{
    return {};
}

refcount_ptr<zel::color_group> interior_info::get_extra_allowed_colors(const zel::object*, bool) const
{
    return {};
}

refcount_ptr<zel::object_color> interior_info::get_most_used_color(const zel::object*) const
{
    return {};
}

