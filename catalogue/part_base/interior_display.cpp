// The interior's name in order texts and its default camera place.
#include "catalogue/part_base/interior.h"
#include "modelbase/translation_repository.h"

namespace zel {

// Builds the interior's order name from the cabinet word and the policy's name, and derives the
// default camera's place and target from its size.
std::string interior::get_display_name() const
{
    translation_repository* repository = get_repository();
    const std::string cabinet = repository ? repository->get_string("ODN_CABINET") : std::string("ODN_CABINET");
    return cabinet + " " + get_interior_info_name();
}

vector3<double> interior::get_default_campos_local(int view_position) const
{
    const vector3<int> size = get_size();
    // With a depth of 6000, kind 1 gives z = -600 and another kind 6600.
    const double z = view_position == 1 ? -600.0 : size.z + 600.0;
    return vector3<double>(size.x / 2, size.y / 2, z);
}

vector3<double> interior::get_default_camorientpos_local(int) const
{
    const vector3<int> size = get_size();
    return vector3<double>(size.x / 2, size.y / 2, 0.0);
}

} // namespace zel
