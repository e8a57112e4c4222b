// The Caravo side and bottom profiles.
#include "catalogue/doors/styles/caravo/caravo_profiles.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/core/door.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_lookups.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/frame.h"
#include "catalogue/doors/core/profile_descriptors.h"
#include "catalogue/doors/hardware/door_hardware.h"
#include "catalogue/doors/assembly/system_chain.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::caravo {

// Gives the Caravo line its vertical stile and its box-shaped bottom, each with fixed sizes and
// colour groups. The outline from section_points becomes the extrusion in the caravo_profile
// constructor, which colours it, and mirror_depth later flips that same extrusion. The bumper and
// the chain refit sit in the line base, which only the side profile derives from here. The bottom
// profile goes its own way: its adapt methods overwrite the values they are handed, so a caller
// must use the corrected values afterwards.
std::vector<std::pair<double, double>> section_points()
{
    return {{0, 10},    {3, 3},     {10, 0},    {145, 0},   {145, 28},  {70, 28},   {70, 118},  {145, 118},
            {145, 328}, {70, 328},  {70, 418},  {145, 418}, {145, 446}, {10, 446},  {3, 443},   {0, 436}};
}

// ---- Line base ----

void profile::on_set_color(const refcount_ptr<object_color>& old_color, const refcount_ptr<object_color>& new_color)
{
    base_profile::on_set_color(old_color, new_color);
    if (bumper* b = get_bumper()) {
        b->set_color(new_color);
    }
    // A design being read restores its heights itself.
    if (is_reading_from_xml()) {
        return;
    }
    // Insertion depths such as get_filling_insertion depend on the colour's material, so the
    // unchanged frame height is applied once more. A profile outside a system or without a frame
    // skips this.
    system* s = find_parent_system(this);
    const frame* f = find_parent_frame(this);
    if (s && f) {
        set_system_chain_height(s, f->get_height(), false);
    }
}

bumper* profile::create_bumper(int side)
{
    return new rundvik::rundvik_bumper(get_repository(), side);
}

void profile::set_corner_bumper(bool)
{
    if (!get_bumper()) {
        return;
    }
    // Only a flag is raised, and the argument is ignored, so both values have the same effect. A
    // parent that is not a door is left alone.
    if (auto* d = dynamic_cast<door*>(get_parent())) {
        d->set_flag(FLAG_RECALC_SIZE_AND_POSITION);
    }
}

const base_profile_info* profile::get_profile_info() const
{
    return &profile_info::instance();
}

// ---- Side profile ----

caravo_profile::caravo_profile(translation_repository* repository) : profile(repository)
{
    // The extrusion has to exist before the last line of this constructor paints it. That call
    // also runs when no default colour is found.
    m_extrusion = section_extrusion(section_points());
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
    apply_color_to_primitive(&m_extrusion, get_color(), false);
}

bool caravo_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_CARAVO", color);
}

object* caravo_profile::do_clone() const
{
    return new caravo_profile(*this);
}

bool caravo_profile::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_profile>(*this, v) || (go_up && base_profile::accept(v, go_up));
}

std::string caravo_profile::class_id() const
{
    return qrv_caravo_profile;
}

std::string caravo_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_CARAVO_PROFILE");
}

void caravo_profile::mirror_depth()
{
    // The depth must equal the section's z range, 446. Then z 28 becomes 418 and 118 becomes 328,
    // so the two grooves change places and the outline stays within 0 to 446.
    mirror_section_depth(m_extrusion, get_profile_depth());
}

// ---- Bottom profile ----

caravo_bottom_profile::caravo_bottom_profile(translation_repository* repository) : box_bottom_profile(repository)
{
    start_in_default_color("DEFAULT_PROFILE_COLOR");
}

bool caravo_bottom_profile::adapt_position(vector3<int>& position, int)
{
    // Only x survives: (300, 50, 20) becomes (300, 0, 0), and the answer is true for every input.
    position.y = 0;
    position.z = 0;
    return true;
}

bool caravo_bottom_profile::adapt_size(vector3<int>& size)
{
    // The width in x is left as given, while height and depth are overwritten.
    size.y = 405;
    size.z = 446;
    return true;
}

bool caravo_bottom_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    // Without a reference the position passes through unchanged.
    if (reference) {
        position = vector3<int>(0, 0, 0);
    }
    return true;
}

bool caravo_bottom_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_QUELLIN", color);
}

object* caravo_bottom_profile::do_clone() const
{
    return new caravo_bottom_profile(*this);
}

bool caravo_bottom_profile::accept(visitor& v, bool go_up)
{
    return visit_as<caravo_bottom_profile>(*this, v) || (go_up && base_bottom_profile::accept(v, go_up));
}

std::string caravo_bottom_profile::class_id() const
{
    return qrv_caravo_bottom_profile;
}

int caravo_bottom_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    // door::get_material_allowance tests the same two groups. A value of 10 gives 5 or 10 here,
    // the same numbers as there, so changing the groups in one place makes the two disagree.
    const bool thin = color_group_holds("MATERIAL_4+5MM", color) || color_group_holds("MATERIAL_6MM", color);
    return thin ? value - 5 : value;
}

} // namespace zel::doors::caravo
