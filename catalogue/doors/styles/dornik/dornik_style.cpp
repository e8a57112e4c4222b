// The Dornik door style's factory and door.
#include "catalogue/doors/styles/dornik/dornik_style.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/doors/descriptors/door_descriptors.h"
#include "modelbase/colors/color_group.h"
#include "modelbase/colors/color_repository.h"

namespace zel::doors::dornik_b {

// Each call makes a new profile. Kinds are not checked: 0, 2 or a negative number all give the
// reduced profile.
base_profile* new_profile_of_kind(int profile_kind)
{
    if (profile_kind == 1) {
        return new dornik::dornik_profile(&catalogue_translations);
    }
    return new dornik::dornik_reduced_profile(&catalogue_translations);
}

// The door is ignored: the kind is read from the one factory at the moment of the call, so a
// changed factory kind shows in the next profile made for any Dornik door.
base_profile* style::new_side_profile(const zel::doors::door&)
{
    return new_profile_of_kind(d_factory::instance().get_profile_kind());
}

bool door::accept(visitor& v, bool go_up)
{
    // The base needs its full name, as plain door means this class here and the call would recurse
    // without end.
    return visit_as<door>(*this, v) || (go_up && zel::doors::door::accept(v, go_up));
}

refcount_ptr<color_group> door::get_allowed_color_group(const object*) const
{
    const refcount_ptr<color_group> line = find_color_group(style::allowed_colors);
    // The limit itself is still unrestricted: 25000 answers the line's own group, 25001 a reduced
    // copy.
    if (get_width() <= widest_door_of_all_colors || !line) {
        return line;
    }
    // A fresh group on each call; the line's group is left unchanged, as other doors use it too.
    refcount_ptr<color_group> limited(new color_group("DORNIK_LIMITED"));
    const refcount_ptr<color_group> narrow_only = find_color_group("DORNIK_MAXWIDTH_2500");
    for (const auto& [key, color] : line->get_all_colors()) {
        // Without the group of narrow-only colours nothing is left out.
        if (!narrow_only || !narrow_only->contains_color(color)) {
            limited->add_color(color, 0);
        }
    }
    return limited;
}

base_profile* d_factory::create_side_profile()
{
    return new_profile_of_kind(get_profile_kind());
}

div_profile* d_factory::create_div_profile()
{
    return new div_profile_dornik(&catalogue_translations);
}

base_bottom_profile* d_factory::create_bottom_profile()
{
    return new dornik::dornik_bottom_profile(&catalogue_translations);
}

d_factory& d_factory::instance()
{
    static d_factory factory;
    return factory;
}

} // namespace zel::doors::dornik_b
