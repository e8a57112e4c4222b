// The Dalent standard top profile: its dimensions, material rule and box.
#include "catalogue/doors/styles/dalent/dalent_top_profile.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/descriptors/door_line_rules.h"
#include "catalogue/doors/core/door_part_support.h"
#include "catalogue/doors/core/line_profile_support.h"
#include "catalogue/part_base/interior_util.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::dalent_std {

// The default colour is optional; without one the profile keeps whatever the base constructor set.
dalent_std_top_profile::dalent_std_top_profile(translation_repository* repository) : base_top_profile(repository)
{
    if (const refcount_ptr<object_color> color = line_rules::default_color("DEFAULT_PROFILE_COLOR")) {
        set_color(color);
    }
}

object* dalent_std_top_profile::do_clone() const
{
    return new dalent_std_top_profile(*this);
}

std::string dalent_std_top_profile::class_id() const
{
    return qrv_dalent_std_top_profile;
}

std::string dalent_std_top_profile::get_display_name() const
{
    return translate_key(get_repository(), "ODN_DOORS_STANDAARD_TOP_PROFILE");
}

bool dalent_std_top_profile::accept(visitor& v, bool go_up)
{
    return visit_as<dalent_std_top_profile>(*this, v) || (go_up && base_top_profile::accept(v, go_up));
}

// The base handles the change first, then the box is fitted to the new size; it does not follow by
// itself.
void dalent_std_top_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_top_profile::on_set_size(old_size, new_size);
    recalc_primitives();
}

// Marks the outline only, the same for every state, so the colour applied to the box stays
// visible.
void dalent_std_top_profile::do_set_error_state(int)
{
    m_box.set_pen(graphics::pen(graphics::color(255, 0, 0), 2));
    set_need_prim_update();
}

void dalent_std_top_profile::do_reset_error_state()
{
    m_box.set_pen(graphics::pen(graphics::color(0, 0, 0)));
    set_need_prim_update();
}

// Fixes the depth alone; x and y pass through, unlike in the bottom profile, which also forces y
// to 0.
bool dalent_std_top_profile::adapt_position(vector3<int>& position, int)
{
    position.z = 45;
    return true;
}

bool dalent_std_top_profile::adapt_color(refcount_ptr<object_color>& color)
{
    return color_group_holds("ALLOWED_PROFILE_COLORS_DALENT_STD", color);
}

// Forces height and depth and keeps the width, so (2000, 0, 0) becomes (2000, 220, 140). The 220
// equals the door style's get_filling_top_cut_offset.
bool dalent_std_top_profile::adapt_size(vector3<int>& size)
{
    size.y = 220;
    size.z = 140;
    return true;
}

// A reference replaces all three coordinates, so an offset at which the part was dropped is lost.
// Without one the position is accepted unchanged.
bool dalent_std_top_profile::adapt_placing_position(sized_object*, vector3<int>& position, object* reference)
{
    if (reference) {
        position = vector3<int>(0, 0, 135);
    }
    return true;
}

// Height and depth are left to adapt_size; only the width follows the reference, and only if that
// has a size.
bool dalent_std_top_profile::adapt_placing_size(sized_object*, vector3<int>& size, object* reference)
{
    if (const auto* sized = dynamic_cast<const sized_object*>(reference)) {
        size.x = sized->get_width();
    }
    return true;
}

// Goes through the shared colour helper, whereas the bottom profile just sets a brush from the
// draw colour.
void dalent_std_top_profile::on_set_color(const refcount_ptr<object_color>&,
                                          const refcount_ptr<object_color>& new_color)
{
    apply_color_to_primitive(&m_box, new_color, false);
    set_need_prim_update();
}

void dalent_std_top_profile::recalc_primitives()
{
    m_box.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

// The same box is added under two categories. Both refer to one object, so a change of its size,
// pen or colour applies to both.
void dalent_std_top_profile::do_publish(unsigned flags)
{
    add_primitive(&m_box, 34, flags);
    add_primitive(&m_box, 10, flags);
}

// Gives 25 for a thin panel and 25 - 15 = 10 for another colour, the same figures as the door's
// own get_material_allowance.
int dalent_std_top_profile::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    return adjust_for_material(25, color);
}

// Either group is enough to keep the value whole. These are the groups that is_thin_panel tests,
// so a new thin material has to be added in both places.
int dalent_std_top_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    const bool thin_material =
        color_group_holds("MATERIAL_4+5MM", color) || color_group_holds("MATERIAL_6MM", color);
    return thin_material ? value : value - 15;
}

} // namespace zel::doors::dalent_std
