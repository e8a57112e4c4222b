// Colours of the catalogue tests: a colour (with its code) put into the colour
// repository and made a member of the colour groups named (each group made
// when missing); a group of colours in order (sequence 10, 20, ...) replacing
// one of its name.
#pragma once

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

#include <string>
#include <vector>

namespace test_colours {

// Puts the colour into the colour repository and into the groups named.
inline const refcount_ptr<zel::object_color>& in_groups(const refcount_ptr<zel::object_color>& c,
                                                        const std::vector<std::string>& groups)
{
    zel::get_color_repos().insert(c);
    for (const std::string& name : groups) {
        auto& group = zel::get_color_group_repos()[name];
        if (!group) {
            group = refcount_ptr<zel::color_group>(new zel::color_group(name));
        }
        group->add_color(c, 0);
    }
    return c;
}

inline refcount_ptr<zel::object_color> grouped_colour(const std::string& id,
                                                      const std::vector<std::string>& groups = {},
                                                      const std::string& code = "")
{
    return in_groups(
        refcount_ptr<zel::object_color>(new zel::object_color(id, nullptr, 200, 200, 200, 255, 0, 0, 0, code)),
        groups);
}

inline void colour_group(const std::string& name, const std::vector<refcount_ptr<zel::object_color>>& colours)
{
    refcount_ptr<zel::color_group> g(new zel::color_group(name));
    unsigned sequence = 10;
    for (const auto& c : colours) {
        g->add_color(c, sequence);
        sequence += 10;
    }
    zel::get_color_group_repos()[name] = g;
}

} // namespace test_colours
