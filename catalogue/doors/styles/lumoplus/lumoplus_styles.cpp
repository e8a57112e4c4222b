// The Lumoplus door styles' factories and their shared door rules.
#include "catalogue/doors/styles/lumoplus/lumoplus_styles.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/core/base_profile.h"
#include "catalogue/doors/core/door_lookups.h"

namespace zel::doors::lumoplus {

// Makes the parts of the two Lumoplus styles and holds two rules their doors share. A door asks
// takes_divider_orientation before its style's own acceptance rule, and calls color_new_grip once
// the part has been added. Each style has a single factory, built at the first call of its
// instance().
base_profile* line_style::new_side_profile(const zel::doors::door&)
{
    return new lumoplus_profile(&catalogue_translations);
}

bool takes_divider_orientation(const door& d, const div_profile& divider)
{
    for (const div_profile* there : collect_div_profiles(const_cast<door*>(&d))) {
        // The divider itself may already be below the door, so it is not compared with itself. One
        // horizontal divider there is enough to refuse a vertical one, and the reverse.
        if (there != &divider && there->is_vertical() != divider.is_vertical()) {
            return false;
        }
    }
    // A horizontal divider passes without the door's colour rule being asked.
    return !divider.is_vertical() || d.allows_vertical_segments();
}

void color_new_grip(const door& d, object* part)
{
    auto* grip = dynamic_cast<lumo_grip_v3*>(part);
    const base_profile* left = d.get_side_profile(false);
    // The part may be no version 3 grip, and the door may still lack its left profile or that
    // profile a colour; the grip then keeps the colour it came with.
    if (grip && left && left->get_color()) {
        grip->set_color(left->get_color());
    }
}

base_profile* factory::create_side_profile()
{
    return new lumoplus_profile(&catalogue_translations);
}

base_bottom_profile* factory::create_bottom_profile()
{
    return new lumoplus_bottom_profile(&catalogue_translations);
}

} // namespace zel::doors::lumoplus

namespace zel::doors::lumoplus_b {

div_profile* d_factory::create_div_profile()
{
    return new div_profile_std_14mm(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::lumoplus_b

namespace zel::doors::lumoplus_h {

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    return new_std_backwall_attachment();
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::lumoplus_h
