#include "catalogue/policies/group_color_rule.h"

#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

refcount_ptr<zel::object_color> color_in_group(const std::string& key,
                                               const refcount_ptr<zel::object_color>& color,
                                               const refcount_ptr<zel::object_color>& outside)
{
    if (!color) {
        return {};
    }
    const refcount_ptr<zel::color_group> group = zel::find_color_group(key);
    if (!group) {
        return {};
    }
    return group->contains_color(color) ? color : outside;
}
