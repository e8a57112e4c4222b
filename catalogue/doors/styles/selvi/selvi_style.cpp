// The Selvi door style's factory and door.
#include "catalogue/doors/styles/selvi/selvi_style.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/base_grip.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/model/find_descendants.h"

namespace zel::doors::selvi_b {

// Sets a Selvi door apart from the shared style template by its profiles, its grips and its
// material allowance. The style and the factory both make the same side profile on the catalogue's
// translations. On a size change the template's rule runs first and the grips are placed again
// afterwards, so that they meet the new size.
base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new selvi::selvi_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

void door::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    style_door<style>::on_set_size(old_size, new_size);
    // A grip that no longer fits keeps the place its rule gave it.
    for (base_grip* grip : find_descendants<base_grip>(this)) {
        grip->readapt_placement();
    }
}

bool door::accept_object(object* o)
{
    if (!o) {
        return false;
    }
    // These three are accepted before the template's rule is asked, so its answer cannot turn them
    // away.
    if (dynamic_cast<tarvel_grip_inlaying_closed*>(o) || dynamic_cast<tarvel_grip_inlaying_open*>(o) ||
        dynamic_cast<grip_inlaying_open_ral*>(o)) {
        return true;
    }
    return style_door<style>::accept_object(o);
}

int door::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    // The colour is tested for null first; no colour therefore gets the larger allowance, 20.
    return color && color_group_holds("MATERIAL_4+5MM", color) ? 15 : 20;
}

base_profile* d_factory::create_side_profile()
{
    return new selvi::selvi_profile(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new selvi::selvi_bottom_profile(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    // Built on the first call and shared by later ones; callers get a reference and must not
    // delete it.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::selvi_b
