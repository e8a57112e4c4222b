// The Lumo door style's factory and door.
#include "catalogue/doors/styles/lumo/lumo_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/model/find_descendants.h"

namespace zel::doors {

void color_profiles_and_lumo_v3_grips(door& d, const refcount_ptr<object_color>& color)
{
    for (bool right : {false, true}) {
        // A door may lack either side; the other is still coloured.
        if (base_profile* profile = d.get_side_profile(right)) {
            profile->set_color(color);
        }
    }
    // The search goes by type, which is what leaves the onlaying grip out.
    for (lumo_grip_v3* grip : find_descendants<lumo_grip_v3>(&d)) {
        grip->set_color(color);
    }
}

} // namespace zel::doors

namespace zel::doors::lumo_b {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    // The factory's create_side_profile makes the same type; the two must stay in step.
    return new lumo::lumo_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::set_profile_color(const refcount_ptr<object_color>& color)
{
    color_profiles_and_lumo_v3_grips(*this, color);
}

base_profile* d_factory::create_side_profile()
{
    return new lumo::lumo_profile(&catalogue_translations);
}

div_profile* d_factory::create_div_profile()
{
    return new div_profile_std_14mm(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new lumo::lumo_bottom_profile(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    // Made on the first call and kept until the program ends, so the reference may be held.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::lumo_b
