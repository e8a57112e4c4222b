// The Gandor door style.
#include "catalogue/doors/styles/gandor/gandor_door.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"

namespace zel::doors::gandor_h {

// The door's flag decides, not the factory's profile kind, so two doors of the style can differ in
// their profiles.
base_profile* style::new_side_profile(const zel::doors::door& d)
{
    return d_factory::create_side_profile_of_kind(d.get_flag(gandor::FLAG_OPTION_NO_PROFILE) ? profile_kind_none
                                                                                             : profile_kind_full);
}

void door::on_set_flag(const std::string& name, bool removed)
{
    // A design read keeps the profiles it names (D-1010).
    if (name != gandor::FLAG_OPTION_NO_PROFILE || is_reading_from_xml()) {
        return;
    }
    // Clearing the flag arrives as removed = true and brings the full profiles back.
    const int kind = removed ? profile_kind_full : profile_kind_none;
    for (int side : {1, 2}) {
        base_profile* profile = d_factory::create_side_profile_of_kind(kind);
        // The side is set before the profile is offered, so that the door can already tell left
        // (1) from right (2) when it takes it in.
        profile->set_side(side);
        if (!add_object(profile)) {
            // A refused profile has no owner and is freed here; an accepted one belongs to the
            // door.
            delete profile;
        }
    }
}

bool door::accept_object(object* o)
{
    // This test has to stay ahead of the visitor, which lists the Gandor divider among its parts
    // and would let it in.
    if (!o || dynamic_cast<div_profile*>(o)) {
        return false;
    }
    gandor_h_acceptance_visitor parts;
    return offer_part(o, parts) || zel::doors::door::accept_object(o);
}

d_factory::d_factory()
{
    set_default_door_colors("DEFAULT_GANDOR_DOORS");
}

sized_object* d_factory::create_backwall_attachment(translation_repository*)
{
    return new_std_backwall_attachment();
}

base_profile* d_factory::create_side_profile()
{
    return create_side_profile_of_kind(get_profile_kind());
}

// Any kind other than 2 falls back to the full profile. Being static, it serves doors as well,
// without touching the factory's own kind.
base_profile* d_factory::create_side_profile_of_kind(int kind)
{
    if (kind == profile_kind_none) {
        return new gandor::gandor_profile_none(&catalogue_translations);
    }
    return new gandor::gandor_profile(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::gandor_h
