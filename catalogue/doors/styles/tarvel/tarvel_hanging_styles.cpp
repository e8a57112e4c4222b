// The top-hung Tarvel door styles: factories and doors.
#include "catalogue/doors/styles/tarvel/tarvel_hanging_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/hardware/ceiling_attachments.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "catalogue/doors/descriptors/door_lines.h"

namespace zel::doors::tarvel {

sized_object* hanging_factory::create_backwall_attachment(translation_repository* repository)
{
    return new tarvel_backwall_attachment(repository);
}

filling* hanging_factory::create_filling()
{
    const int kind = get_profile_kind();
    return make_tarvel_filling(kind, double_filling_depth(kind), face_depth());
}

base_bottom_profile* hanging_factory::create_bottom_profile()
{
    return new tarvel_bottom_profile(&catalogue_translations);
}

} // namespace zel::doors::tarvel

namespace zel::doors::tarvel_h {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new tarvel::tarvel_std_s_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && tarvel::door::accept(v, go_up));
}

base_profile* d_factory::create_side_profile()
{
    return tarvel::side_profile_of_kind(*this, false);
}

int d_factory::double_filling_depth(int profile_kind) const
{
    const auto* line = dynamic_cast<const tarvel_hanging_info*>(get_doors_info_entry(style::line));
    return line ? line->get_double_filling_depth(profile_kind) : (profile_kind == 4 ? 330 : 404);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::tarvel_h

namespace zel::doors::tarvel_h_frameless {

base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new tarvel::tarvel_frameless_s_profile(&catalogue_translations);
}

bool door::accept(visitor& v, bool go_up)
{
    return visit_as<door>(*this, v) || (go_up && tarvel::door::accept(v, go_up));
}

d_factory::d_factory()
{
    set_default_backside_colors("");
}

base_profile* d_factory::create_side_profile()
{
    return tarvel::side_profile_of_kind(*this, true);
}

int d_factory::double_filling_depth(int profile_kind) const
{
    const auto* line = dynamic_cast<const tarvel_frameless_hanging_info*>(get_doors_info_entry(style::line));
    return line ? line->get_double_filling_depth(profile_kind) : (profile_kind == 4 ? 330 : 404);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::tarvel_h_frameless
