// The Dalent standard top profile: its dimensions, material rule and box.
#include "catalogue/doors/dalent_top_profile.h"

#include "catalogue/base/door_type_ids.h"
#include "catalogue/doors/door_line_rules.h"
#include "catalogue/doors/door_part_support.h"
#include "catalogue/doors/line_profile_support.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/objects/visitor.h"

namespace zel::doors::dalent_std {

// Draws the profile as one box and works out how much allowance its material needs. The size and
// colour hooks each change their own side of that shared box and flag the primitives for an
// update, and publishing hands over the box as it then stands. The allowance is computed on
// request from the colour passed in, not from the box.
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
    // The base class is tried only if go_up is set and the visit as this class returned false.
    return visit_as<dalent_std_top_profile>(*this, v) || (go_up && base_top_profile::accept(v, go_up));
}

void dalent_std_top_profile::on_set_size(const vector3<int>& old_size, const vector3<int>& new_size)
{
    base_top_profile::on_set_size(old_size, new_size);
    recalc_primitives();
}

void dalent_std_top_profile::on_set_color(const refcount_ptr<object_color>&,
                                          const refcount_ptr<object_color>& new_color)
{
    // A null colour leaves the box with its previous brush and pen.
    if (new_color) {
        m_box.set_brush(graphics::brush(new_color->get_draw_color()));
        // The pen is derived from the box's brush, so the brush must be set first.
        m_box.set_pen(get_normal_pen(m_box.get_brush()));
        set_need_prim_update();
    }
}

void dalent_std_top_profile::recalc_primitives()
{
    // Reads the object's stored size, not a hook argument, so it can be called outside a resize
    // too.
    m_box.set_size(vector3<double>(get_size()));
    set_need_prim_update();
}

void dalent_std_top_profile::do_publish(unsigned flags)
{
    add_primitive(&m_box, 2, flags);
}

int dalent_std_top_profile::get_material_allowance(const refcount_ptr<object_color>& color) const
{
    // Gives 25 for a colour in either thin-material group and 10 for any other.
    return adjust_for_material(25, color);
}

int dalent_std_top_profile::adjust_for_material(int value, const refcount_ptr<object_color>& color) const
{
    const bool thin_material =
        color_group_holds("MATERIAL_4+5MM", color) || color_group_holds("MATERIAL_6MM", color);
    // The result is not clamped: outside the thin groups, a value below 15 comes back negative.
    return thin_material ? value : value - 15;
}

} // namespace zel::doors::dalent_std
