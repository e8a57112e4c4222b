// The Dalent standard door style: factory, door and its joint dampers.
#include "catalogue/doors/styles/dalent/dalent_style.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/assembly/door_drag_handler.h"
#include "catalogue/doors/core/door_group.h"
#include "catalogue/doors/core/door_lookups.h"
#include "modelbase/colors/color_repository.h"

namespace doors_dalent_style {

using zel::doors::dalent_std_b::door;
using zel::doors::dalent_std_b::FLAG_JOINT_DAMPER_LEFT;
using zel::doors::dalent_std_b::FLAG_JOINT_DAMPER_RIGHT;

// Switches the damper of the side on at a joint; one that the rule switched
// on goes off when the joint goes.
void follow_joint(door& d, bool right, bool at_joint)
{
    const char* flag = right ? FLAG_JOINT_DAMPER_RIGHT : FLAG_JOINT_DAMPER_LEFT;
    if (at_joint) {
        if (!d.has_damper(right)) {
            d.set_damper(right, true);
            d.set_flag(flag);
        }
    } else if (d.get_flag(flag)) {
        d.remove_flag(flag);
        d.set_damper(right, false);
    }
}

} // namespace doors_dalent_style

namespace zel::doors::dalent_std_b {

template <class T> void binds_top_profile<T>::visit(T& profile)
{
    // A door in no door system takes the profile itself, as it takes a
    // bottom profile: the profile is neither lost nor left unowned.
    if (find_parent_system(target)) {
        distribute_top_profile(target, &profile);
    } else {
        target->set_top_profile(&profile);
    }
}

template struct binds_top_profile<dalent_std::dalent_std_top_profile>;

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new dalent_std::dalent_std_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::calc_env_dependencies()
{
    zel::doors::door::calc_env_dependencies();
    const door_group* group = find_parent_door_group(this);
    if (!group || !group->has_door(this)) {
        return;
    }
    const unsigned i = group->get_door_index(this);
    const unsigned n = group->get_door_count();
    doors_dalent_style::follow_joint(*this, false, get_neighbour_door_group(group, 0) && i == 0);
    doors_dalent_style::follow_joint(*this, true, get_neighbour_door_group(group, 1) && i + 1 == n);
}

int door::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    return dalent_std::is_thin_panel(color) ? 25 : 10;
}

base_profile* d_factory::create_side_profile()
{
    return new dalent_std::dalent_std_profile(&catalogue_translations);
}

div_profile* d_factory::create_div_profile()
{
    return new div_profile_dalent(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new dalent_std::dalent_std_bottom_profile(&catalogue_translations);
}

base_top_profile* d_factory::create_top_profile()
{
    return new dalent_std::dalent_std_top_profile(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::dalent_std_b
