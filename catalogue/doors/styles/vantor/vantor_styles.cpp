// The Vantor door styles' factories.
#include "catalogue/doors/styles/vantor/vantor_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"

namespace zel::doors::vantor {

base_profile* line_style::new_side_profile(const door&)
{
    return new vantor_profile(&catalogue_translations);
}

base_profile* factory::create_side_profile()
{
    return new vantor_profile(&catalogue_translations);
}

base_bottom_profile* factory::create_bottom_profile()
{
    return new vantor_bottom_profile(&catalogue_translations);
}

} // namespace zel::doors::vantor

namespace zel::doors::vantor_b {

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::vantor_b

namespace zel::doors::vantor_h {

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    return new_std_backwall_attachment();
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::vantor_h
