// What the sources of the interior fittings share.
#include "catalogue/fittings/fitting_support.h"

#include "catalogue/carcass/carcass_support.h"
#include "catalogue/carcass/carcass_module.h"
#include "catalogue/part_base/interior_object.h"
#include "catalogue/policies/interior_info.h"
#include "graphics/primitives/basic_object.h"

#include <cmath>

namespace zel {

// Small helpers without state of their own read a part's line or parent and leave the empty cases
// to the caller: a part with no line still gets the passed code, and a parent that is absent or no
// walled module gives null.
std::string fitting_group_code(const interior_object& part, const char* code, bool use_line_code)
{
    const interior_info* policy = part.get_interior_info();
    if (policy && !policy->has_article_code()) {
        return {};
    }
    if (use_line_code && policy) {
        const std::string own = policy->get_article_code(&part);
        if (!own.empty()) {
            return own;
        }
    }
    return code;
}

std::string fitting_line_text(const interior_object& part, const std::string& key)
{
    return part.get_interior_info_name() + " " + carcass_text(part, key);
}

bool fitting_is_turned(double rotation)
{
    // The angle is not brought into one turn first: 90.0005 counts as turned, while -90 and 450 do
    // not.
    return std::fabs(rotation - 90.0) < 1e-3;
}

void fitting_paint_grey(primitives::basic_object& p)
{
    p.set_brush(graphics::brush(fitting_grey));
}

carcass_module* fitting_walled_parent(const object& part)
{
    return dynamic_cast<carcass_module*>(part.get_parent());
}

} // namespace zel
