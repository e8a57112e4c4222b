// The Arlen bottom-rolling door style: factory and door.
#include "catalogue/doors/styles/arlen/arlen_style.h"

#include "catalogue/data/col_repos.h"
#include "modelbase/colors/color_repository.h"

namespace zel::doors::arlen_b {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new arlen::arlen_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && arlen::door::accept(v, go_up));
}

refcount_ptr<color_group> door::get_allowed_color_group(const object* part) const
{
    if (dynamic_cast<const arlen::mid_segment*>(part)) {
        return find_color_group("ALLOWED_COLORS_ARLEN_MIDSEG");
    }
    return find_color_group(style::allowed_colors);
}

d_factory::d_factory()
{
    set_default_backside_colors("");
}

base_profile* d_factory::create_side_profile()
{
    return new arlen::arlen_profile(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new arlen::arlen_bottom_profile(&catalogue_translations);
}

filling* d_factory::create_filling()
{
    auto* f = new segmented_filling(&catalogue_translations);
    f->add_segment(new arlen::arlen_segment(&catalogue_translations));
    return f;
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::arlen_b
