// The Ostrel door styles' factories.
#include "catalogue/doors/styles/ostrel/ostrel_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"

namespace zel::doors::ostrel {

// Every part made here is a fresh heap object, and the profiles and dividers are bound to the
// shared catalogue_translations, so the door passed in has no say in them.
base_profile* line_style::new_side_profile(const door&)
{
    return new ostrel_profile(&catalogue_translations);
}

base_profile* factory::create_side_profile()
{
    return new ostrel_profile(&catalogue_translations);
}

div_profile* factory::create_div_profile()
{
    return new div_profile_std_14mm(&catalogue_translations);
}

base_bottom_profile* factory::create_bottom_profile()
{
    return new ostrel_bottom_profile(&catalogue_translations);
}

} // namespace zel::doors::ostrel

namespace zel::doors::ostrel_b {

d_factory& d_factory::instance()
{
    // Built on the first call and kept until the program ends; callers share this one object by
    // reference.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::ostrel_b

namespace zel::doors::ostrel_h {

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    // The repository passed in is ignored.
    return new_std_backwall_attachment();
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::ostrel_h
