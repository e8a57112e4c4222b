// The Quellin door styles' factories and the divider rule of their doors.
#include "catalogue/doors/styles/quellin/quellin_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"

namespace zel::doors::quellin {

// Makes the parts of the Quellin doors, and chooses the divider a door really puts in. The factory
// hands out the 14 mm divider, which make_quellin_div_profile later swaps for a standard one.
base_profile* line_style::new_side_profile(const door&)
{
    return new quellin_profile(&catalogue_translations);
}

div_profile* make_quellin_div_profile(const div_profile* templ)
{
    if (!templ) {
        return nullptr;
    }
    // The replacement is built from the repository alone, so nothing set on the template is
    // carried over.
    if (dynamic_cast<const div_profile_std_14mm*>(templ)) {
        return new div_profile_std(&catalogue_translations);
    }
    // The cast is unchecked and relies on clone() returning the template's own kind; the template
    // itself stays untouched.
    return static_cast<div_profile*>(templ->clone());
}

base_profile* factory::create_side_profile()
{
    return new quellin_profile(&catalogue_translations);
}

div_profile* factory::create_div_profile()
{
    return new div_profile_std_14mm(&catalogue_translations);
}

base_bottom_profile* factory::create_bottom_profile()
{
    return new quellin_bottom_profile(&catalogue_translations);
}

} // namespace zel::doors::quellin

namespace zel::doors::quellin_b {

d_factory& d_factory::instance()
{
    // Created on first use, then shared by all callers.
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::quellin_b

namespace zel::doors::quellin_h {

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    return new_std_backwall_attachment();
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::quellin_h
